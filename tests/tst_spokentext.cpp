// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "bank/Explanations.h"
#include "bank/QuestionBank.h"
#include "report/Spoken.h"

#include <QRegularExpression>
#include <QTest>

// What a screen reader is handed to speak: the screen's typography in words, so that at a screen
// reader's default punctuation level nothing is read out as a symbol ("quote", "left paren",
// "semi", "dash", "colon", "slash").
class TestSpokenText : public QObject
{
    Q_OBJECT

    QuestionTable questions;

    // The symbols a screen reader names aloud at its default level, "most", with the colon and
    // the semicolon that end a phrase and the full stop inside a word.
    static QString namedAloud(const QString &spoken)
    {
        static const QRegularExpression symbol(QStringLiteral(
            R"(["()\[\]{}<>\\|`~_#*+/=@^&%;\x{2013}\x{2014}\x{201C}\x{201D}\x{2018}\x{2019}-]|:|\.(?=[A-Za-z])|\.\.\.)"));
        QStringList found;
        auto it = symbol.globalMatch(spoken);
        while (it.hasNext())
            found << it.next().captured();
        return found.join(QLatin1Char(' '));
    }

private slots:
    void initTestCase() { BuildQuestionBank(questions, LevelCounts); }

    void saidAsATeacherSaysIt_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("said");
        QTest::newRow("the empty option") << "- (=nothing)"
                                          << "nothing, leave the gap empty";
        QTest::newRow("the empty option, closed up") << "-(=nothing)"
                                                     << "nothing, leave the gap empty";
        QTest::newRow("quotes") << R"(Use "at" with clock times: "at nine o'clock".)"
                                << "Use at with clock times, at nine o'clock.";
        QTest::newRow("an equals sign in brackets")
            << R"("My parents" is plural (= they), so the verb is "are".)"
            << "My parents is plural, that is, they, so the verb is are.";
        QTest::newRow("a slash and a plus") << "am/is/are + -ing"
                                            << "am or is or are plus ing";
        QTest::newRow("a semicolon") << "He is tired; he worked all night."
                                     << "He is tired, he worked all night.";
        QTest::newRow("a suffix and a hyphen") << "adds -s; a well-known rule"
                                               << "adds s, a well known rule";
        QTest::newRow("a clock time") << "at 6.30 or 6:30"
                                      << "at 6.30 or 6.30";
        QTest::newRow("a space before a question mark") << "What is your phone number ?"
                                                        << "What is your phone number?";
    }

    void saidAsATeacherSaysIt()
    {
        QFETCH(QString, shown);
        QFETCH(QString, said);
        QCOMPARE(spokenOption(shown), said);
    }

    void theGapIsSaidAsBlank()
    {
        QCOMPARE(spokenStem(*questions[0]), QStringLiteral("She's blank university teacher."));
        QCOMPARE(spokenStem(*questions[5]), QStringLiteral("blank is your phone number?"));
    }

    // Over the whole bank: every stem, option and reason as it is handed to a screen reader.
    void nothingOfTheBankIsReadAsASymbol()
    {
        QStringList named;
        for (int q = 0; q < kBankSize; ++q) {
            const TVopros &question = *questions[q];
            QStringList spoken{spokenStem(question), spokenText(explanationOf(q))};
            for (int k = 0; k < question.Count; ++k)
                spoken << spokenOption(question.Options[k]);
            for (const QString &text : spoken) {
                const QString symbols = namedAloud(text);
                if (!symbols.isEmpty())
                    named << QStringLiteral("question %1: %2 in \"%3\"")
                                 .arg(q + 1)
                                 .arg(symbols, text);
            }
        }
        QVERIFY2(named.isEmpty(), qPrintable(named.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestSpokenText)
#include "tst_spokentext.moc"
