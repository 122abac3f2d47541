// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "WindowFixture.h"

#include "bank/Explanations.h"
#include "forms/ReviewCard.h"
#include "forms/ReviewWindow.h"
#include "report/Spoken.h"
#include "widgets/BarChart.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

// The review of mistakes: what a learner sees and hears of each question (its options marked,
// what went wrong, why), which questions are shown, and that looking changes nothing of the test.
class TestReview : public QObject
{
    Q_OBJECT

private:
    TestWindows windows;

    static AnswerRow ticksFrom(const QString &ticks)
    {
        AnswerRow row{};
        for (int k = 0; k < ticks.size(); ++k)
            row[k] = ticks.at(k) == QLatin1Char('1') ? 1 : 0;
        return row;
    }

    static QList<int> numbersOf(const QList<ReviewCard *> &cards)
    {
        QList<int> numbers;
        for (const ReviewCard *card : cards)
            numbers << card->reviewed().number();
        return numbers;
    }

    // Steps through the selected level from its start, ticking the options of each question that
    // `ticksFor` gives, and stops in the result state.
    void takeLevel(int level, const std::function<QString(int)> &ticksFor)
    {
        QTabBar *tabs = windows.form->TabControl1->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(level).center());
        QTest::mouseClick(windows.form->BitBtn2, Qt::LeftButton);
        const int first = kQuestionsPerLevel * level;
        for (int q = first; q < first + kQuestionsPerLevel; ++q) {
            const QString ticks = ticksFor(q);
            for (int k = 0; k < ticks.size(); ++k) {
                if (ticks.at(k) == QLatin1Char('1'))
                    QTest::mouseClick(OptionBoxes[k], Qt::LeftButton, {}, QPoint(5, 5));
            }
            QTest::mouseClick(windows.form->BitBtn1, Qt::LeftButton);
        }
    }

    static void tick(QCheckBox *box)
    {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    }

    static QString key(int q)
    {
        QString ticks;
        for (int k = 0; k < Questions[q]->Count; ++k)
            ticks += Questions[q]->Correct[k] ? QLatin1Char('1') : QLatin1Char('0');
        return ticks;
    }

    // Presses "Rezult", then "Review mistakes" in the results window, runs `inReview` on the open
    // review and closes both windows again.
    void review(const std::function<void(ReviewWindow *)> &inReview)
    {
        onNextModal([&](QWidget *results) {
            onNextModal(
                [&](QWidget *modal) {
                    auto *reviewWindow = qobject_cast<ReviewWindow *>(modal);
                    if (reviewWindow)
                        inReview(reviewWindow);
                    modal->close();
                },
                results);
            QTest::mouseClick(windows.results->ReviewMistakesButton, Qt::LeftButton);
            QTest::mouseClick(windows.results->BitBtn4, Qt::LeftButton);
        });
        QTest::mouseClick(windows.form->BitBtn1, Qt::LeftButton);
    }

private slots:
    void init() { QVERIFY(windows.open()); }
    void cleanup() { windows.close(); }

    // Real questions with one, two and three right options, every kind of mark among them.
    void marksOfRealQuestions_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("ticks");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("verdict");
        const QString ticked = QStringLiteral("\u2611 "), empty = QStringLiteral("\u2610 ");
        const QString right = QStringLiteral(" \u2713 right, and you ticked it");
        const QString missed = QStringLiteral(" \u2717 right, but you missed it");
        const QString wrong = QStringLiteral(" \u2717 wrong, but you ticked it");
        const QString neither = QStringLiteral(" wrong, not ticked");

        QTest::newRow("one right, ticked")
            << 1 << "1000"
            << QStringList{ticked + "a" + right, empty + "an" + neither, empty + "the" + neither,
                           empty + "one" + neither}
            << "You got it right.";
        QTest::newRow("one right, a wrong one ticked instead")
            << 1 << "0010"
            << QStringList{empty + "a" + missed, empty + "an" + neither, ticked + "the" + wrong,
                           empty + "one" + neither}
            << "You ticked a wrong answer instead of the right one.";
        QTest::newRow("one right, nothing ticked")
            << 1 << "0000"
            << QStringList{empty + "a" + missed, empty + "an" + neither, empty + "the" + neither,
                           empty + "one" + neither}
            << "You left it unanswered.";
        QTest::newRow("two right, one missed")
            << 2 << "0001"
            << QStringList{empty + "the" + neither, empty + "- (=nothing)" + missed,
                           empty + "every" + neither, ticked + "all" + right}
            << "You missed one of the two right answers.";
        QTest::newRow("two right, both and a wrong one")
            << 2 << "1101"
            << QStringList{ticked + "the" + wrong, ticked + "- (=nothing)" + right,
                           empty + "every" + neither, ticked + "all" + right}
            << "You ticked a wrong answer.";
        QTest::newRow("two right, a wrong one and one missed")
            << 2 << "0011"
            << QStringList{empty + "the" + neither, empty + "- (=nothing)" + missed,
                           ticked + "every" + wrong, ticked + "all" + right}
            << "You ticked a wrong answer and missed one of the two right answers.";
        QTest::newRow("three right, one missed")
            << 89 << "1100"
            << QStringList{ticked + "much" + right, ticked + "far" + right,
                           empty + "a lot" + missed, empty + "very" + neither}
            << "You missed one of the three right answers.";
        QTest::newRow("three right, only the wrong one ticked")
            << 89 << "0001"
            << QStringList{empty + "much" + missed, empty + "far" + missed,
                           empty + "a lot" + missed, ticked + "very" + wrong}
            << "You ticked a wrong answer and missed all three right answers.";
    }

    void marksOfRealQuestions()
    {
        QFETCH(int, number);
        QFETCH(QString, ticks);
        QFETCH(QStringList, rows);
        QFETCH(QString, verdict);
        const int index = number - 1;
        AnswerTable answers{};
        answers[index] = ticksFrom(ticks);
        const LevelReview level = reviewLevel(Questions, answers, index, 1, QStringLiteral("L"));
        ReviewCard card(level.questions.front(), nullptr);

        const QStringList shown = card.shownLines();
        const TVopros &q = *Questions[index];
        // Its place in what was reviewed (a level of one question here), and its number in the
        // list of mistakes.
        QCOMPARE(shown.value(0),
                 QStringLiteral("Question 1 of 1 (No. %1 in the list of mistakes)").arg(number));
        QCOMPARE(shown.value(1), q.Text);
        QCOMPARE(shown.mid(2, q.Count), rows);
        QCOMPARE(shown.value(2 + q.Count), verdict);
        QCOMPARE(shown.value(3 + q.Count), QStringLiteral("Why: ") + explanationOf(index));
        QCOMPARE(shown.size(), 4 + q.Count);

        // Heard in the order read: number and stem, then each option with its mark, what went
        // wrong, and why.
        QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(&card);
        QCOMPARE(heard->role(), QAccessible::Grouping);
        QCOMPARE(heard->text(QAccessible::Name),
                 QStringLiteral("Question 1 of 1, number %1 in the list of mistakes. %2")
                     .arg(number)
                     .arg(spokenStem(q)));
        // One piece: nothing inside it to be read out a second time.
        QCOMPARE(heard->childCount(), 0);
        const QString description = heard->text(QAccessible::Description);
        static const QRegularExpression markWords(QStringLiteral("(right|wrong), .*$"));
        int at = 0;
        for (int k = 0; k < q.Count; ++k) {
            const QString spoken =
                QStringLiteral("Option %1, %2, %3.")
                    .arg(k + 1)
                    .arg(spokenOption(q.Options[k]), markWords.match(rows[k]).captured());
            const int found = description.indexOf(spoken, at);
            QVERIFY2(found >= at, qPrintable(spoken + " | " + description));
            at = found + spoken.size();
        }
        QVERIFY2(description.indexOf(verdict, at) > at, qPrintable(description));
        QVERIFY2(description.endsWith(QStringLiteral("Why? ") + spokenText(explanationOf(index))),
                 qPrintable(description));
    }

    // Through the real windows: "Basic Level" right but for 2, 6 and 13; the review shows exactly
    // those, the box adds the others, and nothing of the test changes.
    void reviewShowsTheMistakesAndChangesNothing()
    {
        const QList<int> wrong{2, 6, 13};
        takeLevel(0, [&](int q) {
            if (q == 1)
                return QString(); // nothing ticked
            if (q == 5)
                return QStringLiteral("101"); // "Which" and "How"
            if (q == 12)
                return QStringLiteral("1"); // "journeys" alone
            return key(q);
        });
        // Scored once, so that what the review must leave alone is all there.
        onNextModal([](QWidget *results) { results->close(); });
        QTest::mouseClick(windows.form->BitBtn1, Qt::LeftButton);
        const TestWindows::State before = TestWindows::State::now();
        QCOMPARE(before.errors[0], 3);

        QList<int> shown, shownWithRight, shownAgain;
        QString heading, title;
        bool nothingToReviewShown = true;
        QStringList verdictsOfRight;
        review([&](ReviewWindow *w) {
            heading = w->heading->text();
            title = w->windowTitle();
            nothingToReviewShown = w->nothingToReview->isVisible();
            shown = numbersOf(w->visibleCards());
            tick(w->showRightToo);
            shownWithRight = numbersOf(w->visibleCards());
            for (ReviewCard *card : w->visibleCards()) {
                if (!wrong.contains(card->reviewed().number()))
                    verdictsOfRight
                        << card->shownLines().value(2 + card->reviewed().question->Count);
            }
            tick(w->showRightToo);
            shownAgain = numbersOf(w->visibleCards());
        });

        QCOMPARE(heading, QStringLiteral("Basic Level: 27 of 30 right; 3 to review"));
        QCOMPARE(title, heading);
        QVERIFY(!nothingToReviewShown);
        QCOMPARE(shown, wrong);
        QList<int> all;
        for (int n = 1; n <= 30; ++n)
            all << n;
        QCOMPARE(shownWithRight, all);
        QCOMPARE(verdictsOfRight, QStringList(27, QStringLiteral("You got it right.")));
        QCOMPARE(shownAgain, wrong);

        QVERIFY(TestWindows::State::now() == before);
        // Scoring again gives what it gave before the review.
        QStringList linesAgain;
        QList<double> bars;
        onNextModal([&](QWidget *results) {
            linesAgain = *ReportLines;
            bars = {windows.results->Series1->yValue(0), windows.results->Series1->yValue(1)};
            results->close();
        });
        QTest::mouseClick(windows.form->BitBtn1, Qt::LeftButton);
        QCOMPARE(linesAgain, before.mistakes);
        QCOMPARE(bars, (QList<double>{30, 27}));
    }

    // "Show the questions I got right too", and back, keep the learner at the card they read.
    void showingTheRightOnesKeepsTheCard_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("by a click") << false;
        QTest::newRow("by Space on the box") << true;
    }

    void showingTheRightOnesKeepsTheCard()
    {
        QFETCH(bool, byKey);
        takeLevel(0, [](int q) { return q == 5 || q == 12 || q == 20 ? QString() : key(q); });
        QStringList inView;
        review([&](ReviewWindow *w) {
            QApplication::setActiveWindow(w);
            if (!QTest::qWaitForWindowActive(w))
                return;
            QTest::keyClick(w, Qt::Key_PageDown); // on to question 13
            // Whether question 13 is in view, and the first card of which anything is.
            const auto seen = [&] {
                QTest::qWait(50);
                QString line;
                for (ReviewCard *card : w->visibleCards()) {
                    if (card->reviewed().number() == 13)
                        line += card->visibleRegion().isEmpty() ? "13 out of view" : "13 in view";
                }
                for (ReviewCard *card : w->visibleCards()) {
                    if (!card->visibleRegion().isEmpty()) {
                        line += QStringLiteral(", first in view %1").arg(card->reviewed().number());
                        break;
                    }
                }
                inView << line;
            };
            for (int i = 0; i < 2; ++i) {
                if (byKey) {
                    w->showRightToo->setFocus();
                    QTest::keyClick(w->showRightToo, Qt::Key_Space);
                } else {
                    tick(w->showRightToo);
                }
                seen();
            }
        });
        // With all 30 shown, the view starts at question 13; with the three mistakes alone, all
        // of them fit in the window.
        QCOMPARE(inView,
                 (QStringList{"13 in view, first in view 13", "13 in view, first in view 6"}));
    }

    void levelWithoutMistakesSaysSo()
    {
        takeLevel(1, key);
        bool told = false, focusOnBox = false;
        int cards = -1, cardsWithRight = -1;
        QString heading;
        review([&](ReviewWindow *w) {
            heading = w->heading->text();
            told = w->nothingToReview->isVisible();
            cards = int(w->visibleCards().size());
            QApplication::setActiveWindow(w);
            focusOnBox =
                QTest::qWaitForWindowActive(w) && QApplication::focusWidget() == w->showRightToo;
            QTest::keyClick(w->showRightToo, Qt::Key_Space);
            cardsWithRight = int(w->visibleCards().size());
        });
        QCOMPARE(heading,
                 QStringLiteral("Pre-Intermediate Level: 30 of 30 right; nothing to review"));
        QVERIFY(told);
        QCOMPARE(cards, 0);
        QVERIFY(focusOnBox);
        QCOMPARE(cardsWithRight, 30);
    }

    // Keys alone: Return on the focused button opens the review, Page Down and Page Up move
    // between the questions, Esc closes it.
    void keysReachEveryQuestion()
    {
        takeLevel(2, [](int q) { return q % 3 == 0 ? key(q) : QString(); });
        QList<int> focused;
        bool reviewOpened = false, closedByEsc = false;
        onNextModal([&](QWidget *results) {
            onNextModal(
                [&](QWidget *modal) {
                    auto *w = qobject_cast<ReviewWindow *>(modal);
                    reviewOpened = w != nullptr;
                    // The offscreen platform activates a window only when asked, as a window
                    // manager would on showing it.
                    if (w)
                        QApplication::setActiveWindow(w);
                    if (w && QTest::qWaitForWindowActive(w)) {
                        const auto focusedCard = [&] {
                            auto *card = qobject_cast<ReviewCard *>(QApplication::focusWidget());
                            focused << (card ? card->reviewed().number() : 0);
                        };
                        focusedCard();
                        QTest::keyClick(w, Qt::Key_PageDown);
                        focusedCard();
                        QTest::keyClick(w, Qt::Key_PageDown);
                        focusedCard();
                        QTest::keyClick(w, Qt::Key_PageUp);
                        focusedCard();
                        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                        closedByEsc = !w->isVisible();
                    }
                    if (modal->isVisible())
                        modal->close();
                },
                results);
            windows.results->ReviewMistakesButton->setFocus();
            QTest::keyClick(windows.results->ReviewMistakesButton, Qt::Key_Return);
            results->close();
        });
        QTest::mouseClick(windows.form->BitBtn1, Qt::LeftButton);
        QVERIFY(reviewOpened);
        // Questions 61, 64, ... were answered right; the others are reviewed.
        QCOMPARE(focused, (QList<int>{62, 63, 65, 63}));
        QVERIFY(closedByEsc);
    }
};

QTEST_MAIN(TestReview)
#include "tst_review.moc"
