// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "bank/Explanations.h"
#include "bank/OptionNotes.h"
#include "bank/QuestionBank.h"

#include <QRegularExpression>
#include <QTest>

#include <map>

// A figure of the bank's questions as they stand, pinned so that no edit of a question goes
// unnoticed. It fails only when a question, an option or its layout was changed; when that was
// meant, the failure says which figure to pin anew.
#define QCOMPARE_PINNED(actual, expected)                                                          \
    QVERIFY2((actual) == (expected),                                                               \
             qPrintable(QStringLiteral("%1 is %2, pinned at %3: a question of the bank, an "       \
                                       "option or its layout changed; if that was meant, pin "     \
                                       "the new figure here")                                      \
                            .arg(QStringLiteral(#actual))                                          \
                            .arg(actual)                                                           \
                            .arg(expected)))

class TestQuestionBank : public QObject
{
    Q_OBJECT

private:
    QuestionTable bank;
    const LevelTable &levelCounts = LevelCounts;

    // Items by a property, as "value:count" pairs in ascending order of the value.
    template <typename Property> QString histogram(int level, Property property) const
    {
        std::map<int, int> counts;
        const int first = firstQuestionOf(levelCounts, level);
        for (int i = first; i < first + levelCounts[level]; ++i)
            ++counts[property(*bank[i])];
        QStringList pairs;
        for (const auto &[value, count] : counts)
            pairs << QStringLiteral("%1:%2").arg(value).arg(count);
        return pairs.join(QLatin1Char(' '));
    }

    static int correctCount(const TVopros &q)
    {
        int n = 0;
        for (int k = 0; k < q.Count; ++k)
            n += q.Correct[k];
        return n;
    }

    QList<int> numbersWhere(const std::function<bool(const TVopros &)> &test) const
    {
        QList<int> numbers;
        for (int i = 0; i < kBankSize; ++i) {
            if (test(*bank[i]))
                numbers << i + 1;
        }
        return numbers;
    }

    static bool anyOption(const TVopros &q, const std::function<bool(const QString &)> &test)
    {
        for (int k = 0; k < q.Count; ++k) {
            if (test(q.Options[k]))
                return true;
        }
        return false;
    }

private slots:
    void initTestCase() { BuildQuestionBank(bank, levelCounts); }

    void everyRecordIsComplete()
    {
        for (int i = 0; i < kBankSize; ++i) {
            const TVopros &q = *bank[i];
            QVERIFY2(q.Count >= 2 && q.Count <= 6, qPrintable(QString::number(i + 1)));
            QVERIFY(!q.Text.isEmpty());
            for (int k = 0; k < q.Count; ++k) {
                QVERIFY(!q.Options[k].isEmpty());
                QVERIFY(q.Correct[k] == 0 || q.Correct[k] == 1);
            }
            QVERIFY2(correctCount(q) >= 1, qPrintable(QString::number(i + 1)));
        }
    }

    void levelRuns_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("first");
        QTest::newRow("Basic") << 0 << 0;
        QTest::newRow("Pre-Intermediate") << 1 << 30;
        QTest::newRow("Intermediate") << 2 << 60;
        QTest::newRow("Advanced") << 3 << 90;
    }

    void levelRuns()
    {
        QFETCH(int, level);
        QFETCH(int, first);
        QCOMPARE(firstQuestionOf(levelCounts, level), first);
        QCOMPARE(first + levelCounts[level] - 1, 30 * level + 29);
    }

    void shapeOfEachLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("byOptions");
        QTest::addColumn<QString>("byCorrect");
        QTest::newRow("Basic") << 0 << "3:16 4:11 5:3"
                               << "1:23 2:7";
        QTest::newRow("Pre-Intermediate") << 1 << "4:30"
                                          << "1:28 2:2";
        QTest::newRow("Intermediate") << 2 << "2:2 3:16 4:12"
                                      << "1:21 2:8 3:1";
        QTest::newRow("Advanced") << 3 << "2:8 3:9 4:11 6:2"
                                  << "1:19 2:10 5:1";
    }

    void shapeOfEachLevel()
    {
        QFETCH(int, level);
        QFETCH(QString, byOptions);
        QFETCH(QString, byCorrect);
        QCOMPARE(histogram(level, [](const TVopros &q) { return int(q.Count); }), byOptions);
        QCOMPARE(histogram(level, correctCount), byCorrect);
    }

    void onlyTwoItemsHaveEveryOptionCorrect()
    {
        QCOMPARE(numbersWhere([](const TVopros &q) { return correctCount(q) == q.Count; }),
                 (QList<int>{91, 96}));
        QCOMPARE(bank[95]->Count, quint8(2));
    }

    void gapMarkers()
    {
        int one = 0, two = 0, secondWrittenShort = 0;
        QList<int> none;
        for (int i = 0; i < kBankSize; ++i) {
            const QString &stem = bank[i]->Text;
            QVERIFY2(!stem.contains(QLatin1String("....")), qPrintable(stem));
            const int markers = stem.count(QLatin1String("..."));
            QString rest = stem;
            rest.remove(QLatin1String("..."));
            const bool shortGap = rest.contains(QLatin1String(".."));
            // Two full stops are ordinary text, not a gap marker.
            if (markers == 0)
                none << i + 1;
            else if (markers == 2)
                ++two;
            else if (markers == 1)
                ++one;
            secondWrittenShort += shortGap ? 1 : 0;
            QVERIFY2(!anyOption(*bank[i],
                                [](const QString &o) { return o.contains(QLatin1String("..")); }),
                     qPrintable(stem));
        }
        QCOMPARE_PINNED(one, 108);
        QCOMPARE_PINNED(two, 9);
        QCOMPARE_PINNED(secondWrittenShort, 1);
        QCOMPARE_PINNED(none.size(), 3);
        QVERIFY(none.contains(13) && none.contains(110));
    }

    void lineFeeds()
    {
        int afterComma = 0, afterFullStop = 0, afterFullStopAndBlank = 0, betweenWords = 0;
        int stems = 0;
        for (int i = 0; i < kBankSize; ++i) {
            const QString &stem = bank[i]->Text;
            const int at = stem.indexOf(QLatin1Char('\n'));
            if (at < 0)
                continue;
            ++stems;
            QCOMPARE(stem.count(QLatin1Char('\n')), 1);
            const QChar before = stem.at(at - 1);
            if (before == QLatin1Char(','))
                ++afterComma;
            else if (before == QLatin1Char('.'))
                ++afterFullStop;
            else if (before == QLatin1Char(' ') && stem.at(at - 2) == QLatin1Char('.'))
                ++afterFullStopAndBlank;
            else if (before.isLetter() && stem.at(at + 1).isLetter())
                ++betweenWords;
        }
        QCOMPARE_PINNED(stems, 7);
        QCOMPARE_PINNED(afterComma, 4);
        QCOMPARE_PINNED(afterFullStop + afterFullStopAndBlank, 2);
        QCOMPARE_PINNED(afterFullStopAndBlank, 1);
        QCOMPARE_PINNED(betweenWords, 1);
    }

    void emptyGapOptions()
    {
        const auto having = [this](const char *text) {
            return numbersWhere([text](const TVopros &q) {
                return anyOption(q, [text](const QString &o) { return o == QLatin1String(text); });
            });
        };
        QCOMPARE_PINNED(having("- (=nothing)").size(), 3);
        QCOMPARE_PINNED(having("-(=nothing)").size(), 2);
        QVERIFY(having("- (=nothing)").contains(2));
        QVERIFY(having("-(=nothing)").contains(70));
    }

    // Ticking the same places on every question of a level, without reading a word, must not
    // pass: every set of places scores at most 9 of 30.
    void noFixedTickingBeatsALevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("Basic") << 0;
        QTest::newRow("Pre-Intermediate") << 1;
        QTest::newRow("Intermediate") << 2;
        QTest::newRow("Advanced") << 3;
    }

    void noFixedTickingBeatsALevel()
    {
        QFETCH(int, level);
        const int first = firstQuestionOf(levelCounts, level);
        for (int places = 0; places < (1 << kMaxOptions); ++places) {
            int score = 0;
            for (int i = first; i < first + levelCounts[level]; ++i) {
                const TVopros &q = *bank[i];
                bool right = true;
                for (int k = 0; k < q.Count; ++k)
                    right = right && q.Correct[k] == ((places >> k) & 1);
                score += right ? 1 : 0;
            }
            QStringList ticked;
            for (int k = 0; k < kMaxOptions; ++k) {
                if ((places >> k) & 1)
                    ticked << QString::number(k + 1);
            }
            QVERIFY2(score <= 9, qPrintable(QStringLiteral("ticking places {%1} scores %2")
                                                .arg(ticked.join(QLatin1Char(' ')))
                                                .arg(score)));
        }
    }

    // A form of option that is always right, or always wrong, gives the answer away.
    void noFormOfOptionGivesTheAnswerAway_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::newRow("empty gap, with a blank") << QStringLiteral("^- \\(=nothing\\)$");
        QTest::newRow("empty gap, without a blank") << QStringLiteral("^-\\(=nothing\\)$");
        QTest::newRow("two fillers without a blank") << QStringLiteral(",[^ ]");
    }

    void noFormOfOptionGivesTheAnswerAway()
    {
        QFETCH(QString, pattern);
        const QRegularExpression form(pattern);
        QSet<int> flags;
        for (const auto &q : bank) {
            for (int k = 0; k < q->Count; ++k) {
                if (q->Options[k].contains(form))
                    flags.insert(q->Correct[k]);
            }
        }
        QCOMPARE(flags, (QSet<int>{0, 1}));
    }

    void noOptionRepeatedWithinAQuestion()
    {
        for (int i = 0; i < kBankSize; ++i) {
            const TVopros &q = *bank[i];
            QSet<QString> options;
            for (int k = 0; k < q.Count; ++k)
                options.insert(q.Options[k]);
            QVERIFY2(options.size() == q.Count, qPrintable(QString::number(i + 1)));
        }
    }

    void textConventions()
    {
        static const QRegularExpression questionMarkWithoutBlank(QStringLiteral("[^ ]\\?|^\\?"));
        int quotedStems = 0, stemsEndingInBlankAfterGap = 0, longestStem = 0, longestOption = 0;
        for (int i = 0; i < kBankSize; ++i) {
            const TVopros &q = *bank[i];
            QStringList texts{q.Text};
            for (int k = 0; k < q.Count; ++k) {
                texts << q.Options[k];
                longestOption = std::max(longestOption, int(q.Options[k].size()));
                QVERIFY2(!q.Options[k].contains(QLatin1Char('"')), qPrintable(q.Options[k]));
            }
            for (const QString &text : texts) {
                QVERIFY2(!text.contains(questionMarkWithoutBlank), qPrintable(text));
                for (const QChar c : text)
                    QVERIFY2(c.unicode() < 128, qPrintable(text));
            }
            longestStem = std::max(longestStem, int(q.Text.size()));
            if (q.Text.contains(QLatin1Char('"'))) {
                ++quotedStems;
                QCOMPARE(q.Text.count(QLatin1Char('"')) % 2, 0);
            }
            if (q.Text.endsWith(QLatin1String("... ")))
                ++stemsEndingInBlankAfterGap;
        }
        QCOMPARE_PINNED(quotedStems, 7);
        QCOMPARE_PINNED(stemsEndingInBlankAfterGap, 1);
        QCOMPARE_PINNED(longestStem, 75);
        QCOMPARE_PINNED(longestOption, 35);
    }

    void samplesReadBackExactly_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QList<int>>("flags");
        QTest::newRow("1") << 1 << "She's ... university teacher."
                           << QStringList{"a", "an", "the", "one"} << QList<int>{1, 0, 0, 0};
        QTest::newRow("2") << 2 << "I like ... small animals."
                           << QStringList{"the", "- (=nothing)", "every", "all"}
                           << QList<int>{0, 1, 0, 1};
        QTest::newRow("6") << 6 << "... is your phone number ?"
                           << QStringList{"Which", "What", "How"} << QList<int>{0, 1, 0};
        QTest::newRow("13") << 13
                            << "The plural of car is cars. \nWhich of these are correct plurals ?"
                            << QStringList{"journeys", "ladys", "minuts", "sandwichs", "babies"}
                            << QList<int>{1, 0, 0, 0, 1};
        QTest::newRow("22") << 22 << "I ... she ... you."
                            << QStringList{"think, likes", "am thinking, is liking",
                                           "think, is liking", "am thinking, likes"}
                            << QList<int>{1, 0, 0, 0};
        QTest::newRow("70") << 70 << "I ... smoke."
                            << QStringList{"-(=nothing)", "use to", "used to"}
                            << QList<int>{1, 0, 1};
        QTest::newRow("91") << 91 << "My family ... thinking of moving to Birmingham."
                            << QStringList{"is", "are"} << QList<int>{1, 1};
        QTest::newRow("110") << 110 << "Which of these sentences are correct\nin spoken English ?"
                             << QStringList{"Car's running badly.",      "Seen Peter ?",
                                            "Can't come in here, sorry", "Careful what you say.",
                                            "Lost my glasses.",          "Have heard of her."}
                             << QList<int>{1, 1, 1, 1, 1, 0};
    }

    void samplesReadBackExactly()
    {
        QFETCH(int, number);
        QFETCH(QString, stem);
        QFETCH(QStringList, options);
        QFETCH(QList<int>, flags);
        const TVopros &q = *bank[number - 1];
        QCOMPARE(q.Text, stem);
        QCOMPARE(int(q.Count), options.size());
        for (int k = 0; k < q.Count; ++k) {
            QCOMPARE(q.Options[k], options[k]);
            QCOMPARE(int(q.Correct[k]), flags[k]);
        }
    }

    // Every question has its explanation: a few sentences of plain text, ending as a sentence does.
    void everyQuestionIsExplained()
    {
        for (int i = 0; i < kBankSize; ++i) {
            const QString why = explanationOf(i);
            const QByteArray number = QByteArray::number(i + 1);
            QVERIFY2(why.size() >= 40 && why.size() <= 400, number);
            QVERIFY2(why.endsWith(QLatin1Char('.')) || why.endsWith(QLatin1String(".\"")), number);
            QVERIFY2(!why.contains(QLatin1Char('\n')) && !why.contains(QLatin1Char('\t')), number);
            for (const QChar c : why)
                QVERIFY2(c.unicode() >= 32 && c.unicode() < 127, number);
        }
    }

    // Every wrong option carries one short sentence on why it is wrong, and no right one does:
    // a learner who ticked a right answer must never read that it was wrong.
    void everyWrongOptionHasItsNoteAndNoRightOneHas()
    {
        for (int i = 0; i < kBankSize; ++i) {
            const TVopros &q = *bank[i];
            for (int k = 0; k < kMaxOptions; ++k) {
                const QString note = optionNoteOf(i, k);
                const QByteArray where = "question " + QByteArray::number(i + 1) + " option " +
                                         QByteArray::number(k + 1) + ": \"" + note.toLatin1() +
                                         "\": ";
                if (k >= q.Count || q.Correct[k]) {
                    QVERIFY2(note.isEmpty(), where + "a right option, or none, has no note");
                    continue;
                }
                QVERIFY2(!note.isEmpty(),
                         where + "a wrong option needs its note in bank/OptionNotes.cpp, named by "
                                 "the question's number and the option's exact text");
                QVERIFY2(note.size() >= 15 && note.size() <= 90,
                         where + "a note is 15 to 90 characters long");
                QVERIFY2(note.endsWith(QLatin1Char('.')) || note.endsWith(QLatin1String(".\"")),
                         where + "a note ends with a full stop");
                for (const QChar c : note)
                    QVERIFY2(c.unicode() >= 32 && c.unicode() < 127,
                             where + "a note is plain ASCII");
            }
        }
    }

    // A note is found by its option's text; an entry that names no wrong option of its question
    // (a right one, a typo, a changed option) would never be shown, so none may.
    void everyNoteNamesAWrongOptionOnce()
    {
        QSet<QString> named;
        for (int n = 0; n < kOptionNoteCount; ++n) {
            const OptionNote &note = kOptionNotes[n];
            const QString option = QString::fromLatin1(note.option);
            const QByteArray where = QByteArray::number(note.number) + ": " + note.option;
            QVERIFY2(note.number >= 1 && note.number <= kBankSize, where);
            const TVopros &q = *bank[note.number - 1];
            int k = 0;
            while (k < q.Count && q.Options[k] != option)
                ++k;
            QVERIFY2(k < q.Count && !q.Correct[k], where);
            const QString key = QString::number(note.number) + QLatin1Char('/') + option;
            QVERIFY2(!named.contains(key), where);
            named.insert(key);
        }
    }

    // The catalogues hold each explanation and note under the question (and the option) it
    // belongs to, which tells it apart from the same English elsewhere and shows a translator
    // where it stands: a row copied without its name changed would be translated as another's.
    void everyReasonAndNoteIsNamedForTheCatalogues()
    {
        for (int i = 0; i < kBankSize; ++i)
            QCOMPARE(QString::fromLatin1(kExplanations[i].comment),
                     QStringLiteral("question %1").arg(i + 1));
        for (int n = 0; n < kOptionNoteCount; ++n) {
            const OptionNote &note = kOptionNotes[n];
            QCOMPARE(QString::fromLatin1(note.note.comment),
                     QStringLiteral("question %1: %2").arg(note.number).arg(note.option));
        }
    }

    void noTwoItemsShareAStem()
    {
        QSet<QString> stems;
        for (const auto &q : bank)
            stems.insert(q->Text);
        QCOMPARE(stems.size(), kBankSize);
    }

    void fillKeepsArgumentOrder_data()
    {
        QTest::addColumn<int>("count");
        for (int n = 2; n <= 6; ++n)
            QTest::addRow("%d options", n) << n;
    }

    void fillKeepsArgumentOrder()
    {
        QFETCH(int, count);
        // Flags alternate and differ from their neighbours, so a shift or a swap shows.
        const char *o[] = {"one", "two", "three", "four", "five", "six"};
        const quint8 f[] = {1, 0, 0, 1, 1, 0};
        TVopros q;
        switch (count) {
        case 2:
            FillQuestion(q, "stem ...", o[0], f[0], o[1], f[1]);
            break;
        case 3:
            FillQuestion(q, "stem ...", o[0], f[0], o[1], f[1], o[2], f[2]);
            break;
        case 4:
            FillQuestion(q, "stem ...", o[0], f[0], o[1], f[1], o[2], f[2], o[3], f[3]);
            break;
        case 5:
            FillQuestion(q, "stem ...", o[0], f[0], o[1], f[1], o[2], f[2], o[3], f[3], o[4], f[4]);
            break;
        case 6:
            FillQuestion(q, "stem ...", o[0], f[0], o[1], f[1], o[2], f[2], o[3], f[3], o[4], f[4],
                         o[5], f[5]);
            break;
        }
        QCOMPARE(q.Text, QStringLiteral("stem ..."));
        QCOMPARE(int(q.Count), count);
        for (int j = 0; j < count; ++j) {
            QCOMPARE(q.Options[j], QString::fromLatin1(o[j]));
            QCOMPARE(q.Correct[j], f[j]);
        }
    }
};

QTEST_GUILESS_MAIN(TestQuestionBank)
#include "tst_questionbank.moc"
