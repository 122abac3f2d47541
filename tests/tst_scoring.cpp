// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "ExpectedReport.h"

#include "report/LevelResult.h"
#include "report/MistakeList.h"

#include <QRegularExpression>
#include <QTest>

#include <memory>

// Scoring a level and its list of mistakes, line for line.
class TestScoring : public QObject
{
    Q_OBJECT

private:
    const LevelTable &levelCounts = LevelCounts;

    static AnswerRow keyOf(const TVopros &q)
    {
        AnswerRow row{};
        for (int k = 0; k < q.Count; ++k)
            row[k] = q.Correct[k];
        return row;
    }

    // Every question of the bank answered right.
    static AnswerTable allRight(const QuestionTable &bank)
    {
        AnswerTable answers{};
        for (int i = 0; i < kBankSize; ++i)
            answers[i] = keyOf(*bank[i]);
        return answers;
    }

    static std::unique_ptr<TVopros> fixture(const char *stem)
    {
        auto q = std::make_unique<TVopros>();
        FillQuestion(*q, stem, "cat", 1, "run", 0, "dog", 1);
        return q;
    }

private slots:
    void headerAndFooter()
    {
        QCOMPARE(mistakesHeader(), expectedHeader());
        QCOMPARE(mistakesFooter(), expectedFooter());
    }

    void entryOfAWrongQuestion_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QByteArray>("fixtureStem"); // empty: the built-in question
        QTest::addColumn<QList<int>>("ticks");
        QTest::addColumn<QStringList>("entry");

        QTest::newRow("2, nothing ticked")
            << 2 << QByteArray() << QList<int>{0, 0, 0, 0}
            << QStringList{"2.  C.A.:  I like    /- (=nothing)/    small animals.",
                           "2.  C.A.:  I like    /all/    small animals.", "     G.A.:  ", " "};
        QTest::newRow("2, every correct option and a wrong one ticked")
            << 2 << QByteArray() << QList<int>{1, 1, 0, 1}
            << QStringList{"2.  C.A.:  I like    /- (=nothing)/    small animals.",
                           "2.  C.A.:  I like    /all/    small animals.",
                           "     G.A.:  /the/   /- (=nothing)/   /all/   ", " "};
        QTest::newRow("6, stem starting with the gap")
            << 6 << QByteArray() << QList<int>{1, 0, 1}
            << QStringList{"6.  C.A.:     /What/    is your phone number ?",
                           "     G.A.:  /Which/   /How/   ", " "};
        QTest::newRow("13, no gap and a line feed")
            << 13 << QByteArray() << QList<int>{1, 0, 0, 0, 0}
            << QStringList{"13.  C.A.:    /journeys/    The plural of car is cars. \n"
                           "Which of these are correct plurals ?",
                           "13.  C.A.:    /babies/    The plural of car is cars. \n"
                           "Which of these are correct plurals ?",
                           "      G.A.:  /journeys/   ", " "};
        QTest::newRow("22, two gaps")
            << 22 << QByteArray() << QList<int>{0, 0, 0, 1}
            << QStringList{"22.  C.A.:  I    /think, likes/    she ... you.",
                           "      G.A.:  /am thinking, likes/   ", " "};
        QStringList spoken;
        for (const char *option :
             {"Car's running badly.", "Seen Peter ?", "Can't come in here, sorry",
              "Careful what you say.", "Lost my glasses."})
            spoken << QStringLiteral("110.  C.A.:   /%1/     Which of these sentences are correct\n"
                                     "in spoken English ?")
                          .arg(QString::fromLatin1(option));
        QTest::newRow("110, five correct options")
            << 110 << QByteArray() << QList<int>{0, 0, 0, 0, 0, 1}
            << spoken + QStringList{"      G.A.:  /Have heard of her./   ", " "};

        // Without a gap the option goes in front of the stem, one place later from number 11 on;
        // the given answers' label gains a blank at the same number.
        QTest::newRow("10, no gap")
            << 10 << QByteArray("Which are animals ?") << QList<int>{1, 1, 0}
            << QStringList{"10.  C.A.:   /cat/     Which are animals ?",
                           "10.  C.A.:   /dog/     Which are animals ?",
                           "     G.A.:  /cat/   /run/   ", " "};
        QTest::newRow("11, no gap")
            << 11 << QByteArray("Which are animals ?") << QList<int>{0, 0, 1}
            << QStringList{"11.  C.A.:    /cat/    Which are animals ?",
                           "11.  C.A.:    /dog/    Which are animals ?", "      G.A.:  /dog/   ",
                           " "};
        QTest::newRow("100, no gap")
            << 100 << QByteArray("Which are animals ?") << QList<int>{1, 0, 0}
            << QStringList{"100.  C.A.:   /cat/     Which are animals ?",
                           "100.  C.A.:   /dog/     Which are animals ?", "      G.A.:  /cat/   ",
                           " "};
        QTest::newRow("stem ending with the gap")
            << 1 << QByteArray("My pet is a ...") << QList<int>{0, 1, 0}
            << QStringList{"1.  C.A.:  My pet is a    /cat/   ",
                           "1.  C.A.:  My pet is a    /dog/   ", "     G.A.:  /run/   ", " "};
    }

    void entryOfAWrongQuestion()
    {
        QFETCH(int, number);
        QFETCH(QByteArray, fixtureStem);
        QFETCH(QList<int>, ticks);
        QFETCH(QStringList, entry);

        QuestionTable bank;
        BuildQuestionBank(bank, levelCounts);
        const int index = number - 1;
        if (!fixtureStem.isEmpty())
            bank[index] = fixture(fixtureStem.constData());
        AnswerTable answers = allRight(bank);
        answers[index].fill(0);
        for (int k = 0; k < ticks.size(); ++k)
            answers[index][k] = quint8(ticks[k]);

        const int level = index / 30;
        const LevelResult result =
            scoreLevel(bank, answers, firstQuestionOf(levelCounts, level), 30, QStringLiteral("L"));
        QCOMPARE(result.mistakeCount(), 1);
        QCOMPARE(result.mistakes, expectedHeader() + entry + expectedFooter());
    }

    void levelAllRight()
    {
        QuestionTable bank;
        BuildQuestionBank(bank, levelCounts);
        const LevelResult result = scoreLevel(bank, allRight(bank), 60, 30, QStringLiteral("L"));
        QCOMPARE(result.mistakeCount(), 0);
        QCOMPARE(result.mistakes, expectedHeader() + expectedFooter());
    }

    void levelWithNothingTicked()
    {
        QuestionTable bank;
        BuildQuestionBank(bank, levelCounts);
        const AnswerTable nothing{};
        const LevelResult result = scoreLevel(bank, nothing, 90, 30, QStringLiteral("L"));
        QCOMPARE(result.mistakeCount(), 30);
        const QStringList &mistakes = result.mistakes;
        const QStringList given = mistakes.filter(QStringLiteral("G.A.:  "));
        QCOMPARE(given.size(), 30);
        for (const QString &line : given)
            QCOMPARE(line, QStringLiteral("      G.A.:  "));
        QVERIFY(mistakes.at(5).startsWith(QStringLiteral("91.  C.A.:  ")));
        int correctLines = 0;
        for (int i = 90; i < 120; ++i) {
            for (int k = 0; k < bank[i]->Count; ++k)
                correctLines += bank[i]->Correct[k];
        }
        QCOMPARE(mistakes.size(), 5 + correctLines + 2 * 30 + 6);
    }

    void onlyTheFirstOptionsOfARowCount()
    {
        // Bytes beyond the option count play no part, whatever they hold.
        QuestionTable bank;
        BuildQuestionBank(bank, levelCounts);
        AnswerTable answers = allRight(bank);
        for (int i = 0; i < 30; ++i) {
            for (int k = bank[i]->Count; k < kMaxOptions; ++k)
                answers[i][k] = 1;
        }
        QCOMPARE(scoreLevel(bank, answers, 0, 30, QStringLiteral("L")).mistakeCount(), 0);
    }

    // One judgement serves the list and the review: the questions the list names are exactly
    // those that the result marks wrong, and every question of the level is there in bank order,
    // in its place, with the ticks it was scored from.
    void listAndQuestionsAgree_data()
    {
        QTest::addColumn<int>("level");
        // Bank numbers, answered with every option flipped (wrong whatever the key).
        QTest::addColumn<QList<int>>("wrong");
        QTest::newRow("none wrong") << 1 << QList<int>{};
        QTest::newRow("two of the Basic Level") << 0 << QList<int>{2, 6};
        QTest::newRow("the first and the last of the Advanced Level") << 3 << QList<int>{91, 120};
    }

    void listAndQuestionsAgree()
    {
        QFETCH(int, level);
        QFETCH(QList<int>, wrong);
        QuestionTable bank;
        BuildQuestionBank(bank, levelCounts);
        AnswerTable answers = allRight(bank);
        for (const int number : wrong) {
            for (int k = 0; k < bank[number - 1]->Count; ++k)
                answers[number - 1][k] = 1 - bank[number - 1]->Correct[k];
        }
        const int first = firstQuestionOf(levelCounts, level);
        const LevelResult result = scoreLevel(bank, answers, first, 30, QStringLiteral("A Level"));

        static const QRegularExpression correctAnswer(QStringLiteral("^(\\d+)\\.  C\\.A\\.:"));
        QList<int> named;
        for (const QString &line : result.mistakes) {
            const QRegularExpressionMatch match = correctAnswer.match(line);
            if (match.hasMatch() && (named.isEmpty() || named.last() != match.captured(1).toInt()))
                named << match.captured(1).toInt();
        }
        QList<int> judgedWrong;
        for (int i = 0; i < int(result.questions.size()); ++i) {
            const ReviewedQuestion &q = result.questions[i];
            QCOMPARE(q.bankIndex, first + i);
            QCOMPARE(q.question, bank[first + i].get());
            QCOMPARE(q.place, i + 1);
            QCOMPARE(q.levelCount, 30);
            QCOMPARE(q.ticks, answers[first + i]);
            if (!q.right)
                judgedWrong << q.number();
        }
        QCOMPARE(named, wrong);
        QCOMPARE(judgedWrong, wrong);
        QCOMPARE(result.questionCount(), 30);
        QCOMPARE(result.rightCount(), 30 - int(wrong.size()));
        QCOMPARE(result.levelName, QStringLiteral("A Level"));
    }
};

QTEST_MAIN(TestScoring)
#include "tst_scoring.moc"
