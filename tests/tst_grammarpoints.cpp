// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "bank/GrammarPoints.h"
#include "bank/PracticeQuestions.h"
#include "bank/QuestionBank.h"
#include "report/LevelResult.h"
#include "report/Practice.h"
#include "report/WeakPoints.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

// The grammar points of the bank, the new questions written on them, the learner's weak points
// counted from their ticks, and practice that moves from a missed question to a new one on its
// point.
class TestGrammarPoints : public QObject
{
    Q_OBJECT

private:
    QuestionTable bank;

    static int levelOf(int bankIndex) { return bankIndex / kQuestionsPerLevel; }

    AnswerRow keyOf(const TVopros &q) const
    {
        AnswerRow row{};
        for (int k = 0; k < q.Count; ++k)
            row[k] = q.Correct[k];
        return row;
    }

    // A level answered right but for `wrong`, bank indices left unticked.
    LevelResult levelWithMistakes(int level, const QList<int> &wrong) const
    {
        AnswerTable answers{};
        for (int i = 0; i < kBankSize; ++i)
            answers[i] = wrong.contains(i) ? AnswerRow{} : keyOf(*bank[i]);
        const int first = firstQuestionOf(LevelCounts, level);
        return scoreLevel(bank, answers, first, LevelCounts[level], QStringLiteral("L"));
    }

    static std::vector<ReviewedQuestion> missed(const LevelResult &review)
    {
        std::vector<ReviewedQuestion> questions;
        for (const ReviewedQuestion &q : review.questions) {
            if (!q.right)
                questions.push_back(q);
        }
        return questions;
    }

    // Answers the current question of `session`: right, or with every option flipped (wrong for
    // any question, as no question is keyed all wrong), then checks it.
    AnswerRow answerCurrent(PracticeSession &session, bool right) const
    {
        const TVopros &q = *session.current().question;
        for (int k = 0; k < q.Count; ++k) {
            if ((q.Correct[k] != 0) == right)
                session.toggle(k);
        }
        const AnswerRow given = session.ticks();
        session.check();
        return given;
    }

    // The bank questions of `level` on `point`.
    QList<int> questionsOn(int point) const
    {
        QList<int> on;
        for (int i = 0; i < kBankSize; ++i) {
            if (grammarPointOf(i) == point)
                on << i;
        }
        return on;
    }

    static QList<int> newQuestionsOn(int point)
    {
        QList<int> on;
        for (int n = 0; n < kPracticeQuestionCount; ++n) {
            if (practicePointOf(n) == point)
                on << n;
        }
        return on;
    }

private slots:
    void initTestCase() { BuildQuestionBank(bank, LevelCounts); }

    // Every question names a point of its own level, and every point is tested by the bank.
    void everyQuestionNamesAPointOfItsLevel()
    {
        QSet<QString> keys;
        static const QSet<QString> cefr{"A1", "A2", "B1", "B2", "C1", "C2"};
        for (int p = 0; p < kGrammarPointCount; ++p) {
            const GrammarPoint &point = kGrammarPoints[p];
            const QString key = QString::fromLatin1(point.key);
            QVERIFY2(!keys.contains(key), qPrintable(key));
            keys.insert(key);
            QVERIFY2(cefr.contains(QString::fromLatin1(point.cefr)), qPrintable(key));
            const QString name = grammarPointName(p);
            QVERIFY2(!name.isEmpty() && name.size() <= 40 && !name.endsWith(QLatin1Char('.')),
                     qPrintable(key));
            QVERIFY2(!questionsOn(p).isEmpty(), qPrintable(key + QStringLiteral(": no question")));
        }
        for (int i = 0; i < kBankSize; ++i) {
            const int p = grammarPointOf(i);
            QVERIFY2(p >= 0, qPrintable(QStringLiteral("question %1").arg(i + 1)));
            QVERIFY2(kGrammarPoints[p].level == levelOf(i),
                     qPrintable(QStringLiteral("question %1").arg(i + 1)));
        }
        QCOMPARE(grammarPointNamed("no.such.point"), -1);
    }

    // Each question of the bank has at least two new ones written beside it, on its point.
    void everyQuestionHasNewOnesOnItsPoint()
    {
        QStringList short_;
        for (int i = 0; i < kBankSize; ++i) {
            int beside = 0;
            for (int n = 0; n < kPracticeQuestionCount; ++n) {
                if (kPracticeQuestions[n].follows != i + 1)
                    continue;
                ++beside;
                QVERIFY2(
                    practicePointOf(n) == grammarPointOf(i),
                    qPrintable(
                        QStringLiteral("new question %1 beside question %2").arg(n).arg(i + 1)));
            }
            if (beside < 2)
                short_ << QString::number(i + 1);
        }
        QVERIFY2(short_.isEmpty(),
                 qPrintable(QStringLiteral("fewer than two new questions beside ") +
                            short_.join(QStringLiteral(", "))));
    }

    // A new question is an item like the bank's: a stem of its own, two to six different
    // options, at least one right, a reason, and a note on each wrong option and on no right one,
    // each under the name that tells a translator where it stands.
    void newQuestionsAreSoundItems()
    {
        QSet<QString> stems;
        for (const auto &q : bank)
            stems.insert(q->Text);
        QSet<QString> names;
        QStringList faults;
        static const QRegularExpression comment(QStringLiteral("^new question (\\d+)\\.(\\d+)$"));
        for (int n = 0; n < kPracticeQuestionCount; ++n) {
            const PracticeQuestion &item = kPracticeQuestions[n];
            const TVopros &q = practiceQuestion(n);
            const QString where = QString::fromLatin1(item.reason.comment);
            const auto fault = [&](const QString &what) {
                faults << where + QStringLiteral(": ") + what;
            };
            const QRegularExpressionMatch named = comment.match(where);
            if (!named.hasMatch() || named.captured(1).toInt() != item.follows ||
                names.contains(where))
                fault(QStringLiteral("named apart from its place"));
            names.insert(where);
            // An instruction ("Which of these sentences is correct?") may stand above other
            // sentences; a sentence with a gap is asked once.
            QString asked = q.Text;
            for (int k = 0; k < q.Count; ++k)
                asked += QLatin1Char('\n') + q.Options[k];
            const QString sentence = q.Text.contains(QLatin1String("...")) ? q.Text : asked;
            if (stems.contains(sentence))
                fault(QStringLiteral("asked before"));
            stems.insert(sentence);
            if (q.Text.contains(QLatin1Char('\n')) || q.Text.trimmed() != q.Text)
                fault(QStringLiteral("stem not on one line"));
            if (q.Count < 2)
                fault(QStringLiteral("fewer than two options"));
            int right = 0;
            QSet<QString> options;
            for (int k = 0; k < q.Count; ++k) {
                right += q.Correct[k];
                if (options.contains(q.Options[k]))
                    fault(QStringLiteral("option twice: ") + q.Options[k]);
                options.insert(q.Options[k]);
                const QString note = practiceNoteOf(n, k);
                if (q.Correct[k] && !note.isEmpty())
                    fault(QStringLiteral("note on a right option: ") + q.Options[k]);
                if (!q.Correct[k] && (note.size() < 15 || !note.contains(QRegularExpression(
                                                              QStringLiteral("[.!?]\"?$")))))
                    fault(QStringLiteral("no sentence on a wrong option: ") + q.Options[k]);
                if (!q.Correct[k] && QString::fromUtf8(item.options[k].note.comment) !=
                                         where + QStringLiteral(": ") + q.Options[k])
                    fault(QStringLiteral("note named apart from its option: ") + q.Options[k]);
            }
            if (right == 0)
                fault(QStringLiteral("no right option"));
            const QString reason = practiceReasonOf(n);
            if (reason.size() < 30 ||
                !reason.contains(QRegularExpression(QStringLiteral("[.!?]\"?$"))))
                fault(QStringLiteral("no reason"));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The points of the mistakes, counted from the ticks: a point's wrong answers of its
    // questions in the level, the most missed first.
    void weakPointsCountTheLearnersTicks()
    {
        // The points of the first two questions of each level, and their questions there.
        for (int level = 0; level < kLevelCount; ++level) {
            const int first = firstQuestionOf(LevelCounts, level);
            const int a = grammarPointOf(first);
            int b = -1;
            for (int i = first; i < first + kQuestionsPerLevel && b < 0; ++i) {
                if (grammarPointOf(i) != a)
                    b = grammarPointOf(i);
            }
            const QList<int> onA = questionsOn(a), onB = questionsOn(b);
            // One mistake on the first point, all of the second point's wrong.
            QList<int> wrong = onB;
            wrong << onA.first();
            const std::vector<WeakPoint> weak = weakPointsOf(levelWithMistakes(level, wrong));
            QStringList told;
            for (const WeakPoint &w : weak)
                told << weakPointText(w);
            const QString nameA = grammarPointName(a), nameB = grammarPointName(b);
            const QStringList expected =
                onB.size() > 1
                    ? QStringList{QStringLiteral("%1: %2 of %2 wrong").arg(nameB).arg(onB.size()),
                                  QStringLiteral("%1: 1 of %2 wrong").arg(nameA).arg(onA.size())}
                : onA.size() == 1
                    // One each, all of each point's questions: the first asked first.
                    ? QStringList{QStringLiteral("%1: 1 of 1 wrong").arg(nameA),
                                  QStringLiteral("%1: 1 of 1 wrong").arg(nameB)}
                    : QStringList{QStringLiteral("%1: 1 of 1 wrong").arg(nameB),
                                  QStringLiteral("%1: 1 of %2 wrong").arg(nameA).arg(onA.size())};
            QCOMPARE(told, expected);
            // Each way in leads to its mistakes: the questions wrongly answered, in bank order.
            QCOMPARE(int(weak.front().mistakes.size()), weak.front().wrong);
        }
        QVERIFY(weakPointsOf(levelWithMistakes(0, {})).empty());
    }

    // A missed question answered right is followed by a new question on its point, written
    // beside it while one is left; a wrong answer brings none.
    void aNewQuestionFollowsOnTheSamePoint_data()
    {
        QTest::addColumn<int>("bankIndex");
        for (const int i : {0, 13, 29, 30, 47, 60, 77, 90, 104, 119})
            QTest::addRow("question %d", i + 1) << i;
    }

    void aNewQuestionFollowsOnTheSamePoint()
    {
        QFETCH(int, bankIndex);
        const LevelResult review = levelWithMistakes(levelOf(bankIndex), {bankIndex});
        PracticeSession session(missed(review));
        answerCurrent(session, false);
        session.next();
        QVERIFY(session.over());
        QVERIFY(session.hasAnotherRound());
        session.startNextRound();
        QCOMPARE(session.current().bankIndex, bankIndex);
        QVERIFY(!session.current().isNew());
        answerCurrent(session, true);
        session.next();
        QVERIFY(!session.over());
        QVERIFY(session.followsUp());
        const ReviewedQuestion &next = session.current();
        QVERIFY(next.isNew());
        QCOMPARE(next.point(), grammarPointOf(bankIndex));
        QCOMPARE(kPracticeQuestions[next.newQuestion].follows, bankIndex + 1);
        QVERIFY(next.question->Text != bank[bankIndex]->Text);
    }

    // A point is practised by a new question answered right, never by the question already
    // seen and explained; the last new question answered decides.
    void onlyANewQuestionPractisesAPoint()
    {
        const int bankIndex = 3;
        const int point = grammarPointOf(bankIndex);
        PracticeSession session(missed(levelWithMistakes(0, {bankIndex})));
        answerCurrent(session, true);
        QCOMPARE(session.practisedPoints(), std::vector<int>{});
        session.next();
        answerCurrent(session, false);
        session.next();
        QVERIFY(session.over());
        QCOMPARE(session.practisedPoints(), std::vector<int>{});
        QCOMPARE(session.pointsToWorkOn(), std::vector<int>{point});
        QCOMPARE(session.stillWrong().size(), size_t(0));
        // The next round asks a new question on the point, planned, not the one answered wrong.
        const int wrongNew = -1;
        Q_UNUSED(wrongNew);
        QVERIFY(session.hasAnotherRound());
        session.startNextRound();
        QVERIFY(session.current().isNew());
        QVERIFY(!session.followsUp());
        QCOMPARE(session.current().point(), point);
        answerCurrent(session, true);
        session.next();
        QCOMPARE(session.practisedPoints(), std::vector<int>{point});
        QCOMPARE(session.pointsToWorkOn(), std::vector<int>{});
        QVERIFY(!session.hasAnotherRound());
    }

    // Round after round of wrong answers asks each new question on the point once, then says
    // plainly that none is left, and offers no more rounds.
    void newQuestionsAreAskedOnceThenUsedUp()
    {
        const int bankIndex = 40;
        const int point = grammarPointOf(bankIndex);
        PracticeSession session(missed(levelWithMistakes(1, {bankIndex})));
        answerCurrent(session, true);
        session.next();
        QSet<QString> asked;
        int rounds = 0;
        while (rounds < 100) {
            while (!session.over()) {
                if (session.current().isNew()) {
                    QVERIFY2(!asked.contains(session.current().question->Text),
                             qPrintable(session.current().question->Text));
                    asked.insert(session.current().question->Text);
                }
                answerCurrent(session, false);
                session.next();
            }
            if (!session.hasAnotherRound())
                break;
            session.startNextRound();
            ++rounds;
        }
        QCOMPARE(asked.size(), newQuestionsOn(point).size());
        QCOMPARE(session.usedUpPoints(), std::vector<int>{point});
        QCOMPARE(session.pointsToWorkOn(), std::vector<int>{point});
    }

    // The practice works on copies: the review it came from keeps its ticks.
    void practiceLeavesTheReviewAsItWas()
    {
        const LevelResult review = levelWithMistakes(2, {61, 70});
        const LevelResult copy = review;
        PracticeSession session(missed(review));
        answerCurrent(session, true);
        for (size_t i = 0; i < review.questions.size(); ++i)
            QCOMPARE(review.questions[i].ticks, copy.questions[i].ticks);
    }
};

QTEST_GUILESS_MAIN(TestGrammarPoints)
#include "tst_grammarpoints.moc"
