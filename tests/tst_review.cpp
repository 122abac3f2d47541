// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "WindowFixture.h"

#include "bank/Explanations.h"
#include "bank/GrammarPoints.h"
#include "bank/OptionNotes.h"
#include "desktop/Language.h"
#include "forms/GrammarLevelPanel.h"
#include "forms/PracticeWindow.h"
#include "forms/ReviewCard.h"
#include "forms/ReviewWindow.h"
#include "forms/WeakPointsPanel.h"
#include "report/Spoken.h"
#include "widgets/BarChart.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

// The review of mistakes: what a learner sees and hears of each question (its options marked,
// what went wrong, why), which questions are shown, and that looking changes nothing of the test.
class TestReview : public QObject
{
    Q_OBJECT

private:
    TestWindows windows;

    // Qt's complaint when a window that is showing modally is asked to show so again.
    static QStringList &recursions()
    {
        static QStringList said;
        return said;
    }
    static void hearRecursions(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        if (message.contains(QLatin1String("Recursive call")))
            recursions() << message;
    }

    // A press whose click comes a moment later, as a shortcut's and a screen reader's do.
    static void pressWithDelayedClick(QPushButton *button, bool byShortcut)
    {
        if (byShortcut)
            QTest::keySequence(button->window(), button->shortcut());
        else
            QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
                QAccessibleActionInterface::pressAction());
    }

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

    // What the learner reads at the head of the review after the next "Rezult", the name a screen
    // reader gives the window as it opens, and what it hears on the head itself.
    struct Head
    {
        bool shown = false;
        QStringList lines;
        QString told;
        QString heard;
        // Shift+Tab from where the focus is on opening reaches the head, through the weak points
        // when there are mistakes: one step each.
        bool reachedBack = false;
    };

    Head headOfNextReview()
    {
        Head head;
        review([&](ReviewWindow *w) {
            QApplication::setActiveWindow(w);
            QVERIFY(QTest::qWaitForWindowActive(w));
            head.shown = w->grammarLevel->isVisible();
            head.lines = w->grammarLevel->shownLines();
            head.heard = w->grammarLevel->accessibleName() + QLatin1Char('\n') +
                         w->grammarLevel->accessibleDescription();
            head.told = QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
            const int steps = w->weakPoints->isVisible() ? 2 : 1;
            for (int i = 0; i < steps; ++i) {
                if (QWidget *focus = QApplication::focusWidget())
                    QTest::keyClick(focus, Qt::Key_Backtab);
                if (i == 0 && steps == 2 && QApplication::focusWidget() != w->weakPoints->list)
                    return;
            }
            head.reachedBack = QApplication::focusWidget() == w->grammarLevel;
        });
        return head;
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
        // 1 where the option's note stands beside its mark: a wrong option that was ticked.
        QTest::addColumn<QString>("noted");
        const QString ticked = QStringLiteral("\u2611 "), empty = QStringLiteral("\u2610 ");
        const QString right = QStringLiteral(" \u2713 right, and you ticked it");
        const QString missed = QStringLiteral(" \u2717 right, but you missed it");
        const QString wrong = QStringLiteral(" \u2717 wrong, but you ticked it");
        const QString neither = QStringLiteral(" wrong, not ticked");

        QTest::newRow("one right, ticked")
            << 1 << "1000"
            << QStringList{ticked + "a" + right, empty + "an" + neither, empty + "the" + neither,
                           empty + "one" + neither}
            << "You got it right."
            << "0000";
        QTest::newRow("one right, a wrong one ticked instead")
            << 1 << "0010"
            << QStringList{empty + "a" + missed, empty + "an" + neither, ticked + "the" + wrong,
                           empty + "one" + neither}
            << "You ticked a wrong answer instead of the right one."
            << "0010";
        QTest::newRow("one right, nothing ticked")
            << 1 << "0000"
            << QStringList{empty + "a" + missed, empty + "an" + neither, empty + "the" + neither,
                           empty + "one" + neither}
            << "You left it unanswered."
            << "0000";
        QTest::newRow("two right, one missed")
            << 2 << "0001"
            << QStringList{empty + "the" + neither, empty + "- (=nothing)" + missed,
                           empty + "every" + neither, ticked + "all" + right}
            << "You missed one of the two right answers."
            << "0000";
        QTest::newRow("two right, both and a wrong one")
            << 2 << "1101"
            << QStringList{ticked + "the" + wrong, ticked + "- (=nothing)" + right,
                           empty + "every" + neither, ticked + "all" + right}
            << "You ticked a wrong answer."
            << "1000";
        QTest::newRow("two right, a wrong one and one missed")
            << 2 << "0011"
            << QStringList{empty + "the" + neither, empty + "- (=nothing)" + missed,
                           ticked + "every" + wrong, ticked + "all" + right}
            << "You ticked a wrong answer and missed one of the two right answers."
            << "0010";
        QTest::newRow("three right, one missed")
            << 89 << "1100"
            << QStringList{ticked + "much" + right, ticked + "far" + right,
                           empty + "a lot" + missed, empty + "very" + neither}
            << "You missed one of the three right answers."
            << "0000";
        QTest::newRow("three right, only the wrong one ticked")
            << 89 << "0001"
            << QStringList{empty + "much" + missed, empty + "far" + missed,
                           empty + "a lot" + missed, ticked + "very" + wrong}
            << "You ticked a wrong answer and missed all three right answers."
            << "0001";
        QTest::newRow("two wrong ones ticked, each with its note")
            << 13 << "01101"
            << QStringList{empty + "journeys" + missed, ticked + "ladys" + wrong,
                           ticked + "minuts" + wrong, empty + "sandwichs" + neither,
                           ticked + "babies" + right}
            << "You ticked two wrong answers and missed one of the two right answers."
            << "01100";
    }

    void marksOfRealQuestions()
    {
        QFETCH(int, number);
        QFETCH(QString, ticks);
        QFETCH(QStringList, rows);
        QFETCH(QString, verdict);
        QFETCH(QString, noted);
        const int index = number - 1;
        const TVopros &q = *Questions[index];
        QStringList notes;
        for (int k = 0; k < q.Count; ++k) {
            notes << (noted.at(k) == QLatin1Char('1') ? optionNoteOf(number - 1, k) : QString());
        }
        QStringList shownRows;
        for (int k = 0; k < q.Count; ++k)
            shownRows << (notes[k].isEmpty() ? rows[k] : rows[k] + QLatin1Char(' ') + notes[k]);
        AnswerTable answers{};
        answers[index] = ticksFrom(ticks);
        const LevelResult level = scoreLevel(Questions, answers, index, 1, QStringLiteral("L"));
        ReviewCard card(level.questions.front(), nullptr);

        const QStringList shown = card.shownLines();
        // Its place in what was reviewed (a level of one question here), and its number in the
        // list of mistakes.
        QCOMPARE(shown.value(0),
                 QStringLiteral("Question 1 of 1 (No. %1 in the list of mistakes)").arg(number));
        QCOMPARE(shown.value(1), q.Text);
        QCOMPARE(shown.mid(2, q.Count), shownRows);
        QCOMPARE(shown.value(2 + q.Count), verdict);
        QCOMPARE(shown.value(3 + q.Count), QStringLiteral("Why: ") + explanationOf(index));
        const QString point =
            QStringLiteral("Grammar point: ") + grammarPointName(grammarPointOf(index));
        QCOMPARE(shown.value(4 + q.Count), point);
        QCOMPARE(shown.size(), 5 + q.Count);

        // Heard in the order read: number and stem, then each option with its mark and the note
        // beside it, what went wrong, and why.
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
            QString spoken =
                QStringLiteral("Option %1, %2, %3.")
                    .arg(k + 1)
                    .arg(spokenOption(q.Options[k]), markWords.match(rows[k]).captured());
            if (!notes[k].isEmpty())
                spoken += QLatin1Char(' ') + spokenText(notes[k]);
            const int found = description.indexOf(spoken, at);
            QVERIFY2(found >= at, qPrintable(spoken + " | " + description));
            at = found + spoken.size();
        }
        QVERIFY2(description.indexOf(verdict, at) > at, qPrintable(description));
        QVERIFY2(description.endsWith(QStringLiteral("Why? ") + spokenText(explanationOf(index)) +
                                      QLatin1Char(' ') + spokenText(point)),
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
            linesAgain = windows.results->shownResult()->mistakes;
            bars = {windows.results->Series1->yValue(0), windows.results->Series1->yValue(1)};
            results->close();
        });
        QTest::mouseClick(windows.form->BitBtn1, Qt::LeftButton);
        QCOMPARE(linesAgain, before.mistakes);
        QCOMPARE(bars, (QList<double>{30, 27}));
    }

    // The head names the grammar points of the mistakes, counted from the learner's ticks, the
    // most missed first; each leads to its first mistake, by Return and by a click. Questions 1,
    // 2 and 15 of "Basic Level" test one point, 3 and 5 another.
    void weakPointsLeadToTheirMistakes()
    {
        takeLevel(0, [](int q) { return q == 0 || q == 1 || q == 2 ? QString() : key(q); });
        QStringList told, focused;
        QString heard;
        review([&](ReviewWindow *w) {
            QApplication::setActiveWindow(w);
            if (!QTest::qWaitForWindowActive(w))
                return;
            for (int row = 0; row < w->weakPoints->list->count(); ++row)
                told << w->weakPoints->list->item(row)->text();
            heard = QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
            const auto focusedCard = [&] {
                auto *card = qobject_cast<ReviewCard *>(QApplication::focusWidget());
                focused << (card ? QStringLiteral("card %1").arg(card->reviewed().number())
                                 : QStringLiteral("no card"));
            };
            w->weakPoints->list->setFocus();
            w->weakPoints->list->setCurrentRow(1);
            QTest::keyClick(w->weakPoints->list, Qt::Key_Return);
            focusedCard();
            QListWidget *list = w->weakPoints->list;
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(0)).center());
            focusedCard();
        });
        const QString first = grammarPointName(grammarPointOf(0));
        const QString second = grammarPointName(grammarPointOf(2));
        QCOMPARE(told, (QStringList{first + QStringLiteral(": 2 of 3 wrong"),
                                    second + QStringLiteral(": 1 of 2 wrong")}));
        QCOMPARE(focused, (QStringList{"card 3", "card 1"}));
        QVERIFY2(heard.endsWith(QStringLiteral("Pre Intermediate Level. 2 weak points, the most "
                                               "missed, ") +
                                spokenText(first) + QLatin1Char('.')),
                 qPrintable(heard));
    }

    // In Russian and Ukrainian the Alt+letter keys work while the Latin layout is active too:
    // Alt+G stands where Alt+П does, Alt+J where Alt+О does, Alt+D where Alt+В does.
    void shortcutsWorkOnEitherLayout_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("showAll");
        QTest::addColumn<int>("practise");
        QTest::newRow("Russian: Alt+П, Alt+О") << "ru" << int(Qt::Key_G) << int(Qt::Key_J);
        QTest::newRow("Ukrainian: Alt+П, Alt+В") << "uk" << int(Qt::Key_G) << int(Qt::Key_D);
    }

    void shortcutsWorkOnEitherLayout()
    {
        QFETCH(QString, language);
        QFETCH(int, showAll);
        QFETCH(int, practise);
        useLanguage(*languageOfCode(language));
        auto english = qScopeGuard([] { useLanguage(Language::English); });
        takeLevel(0, [](int q) { return q == 1 || q == 2 ? QString() : key(q); });
        bool allShown = false, practised = false;
        review([&](ReviewWindow *w) {
            QApplication::setActiveWindow(w);
            if (!QTest::qWaitForWindowActive(w))
                return;
            QTest::keyClick(w, Qt::Key(showAll), Qt::AltModifier);
            allShown = w->showRightToo->isChecked();
            onNextModal(
                [&](QWidget *modal) {
                    practised = qobject_cast<PracticeWindow *>(modal) != nullptr;
                    modal->close();
                },
                w);
            QTest::keyClick(w, Qt::Key(practise), Qt::AltModifier);
        });
        QVERIFY(allShown);
        QVERIFY(practised);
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
        // With all 30 shown, the view starts at question 13; with the three mistakes alone, it is
        // still in view.
        QCOMPARE(inView.size(), 2);
        QCOMPARE(inView[0], QStringLiteral("13 in view, first in view 13"));
        QVERIFY2(inView[1].startsWith(QLatin1String("13 in view")), qPrintable(inView[1]));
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
    // Basic answered all right: A1 at least, the next level named, and what the indication is
    // not; heard in few words as the review opens, all of it on the head.
    void basicAllRightGivesALevel()
    {
        takeLevel(0, key);
        const Head head = headOfNextReview();
        QVERIFY(head.shown);
        const QString shown = head.lines.join(QLatin1Char('\n'));
        QVERIFY2(head.lines.contains(QStringLiteral("Indicative grammar level: A1")),
                 qPrintable(shown));
        QVERIFY2(head.lines.contains(QStringLiteral("Basic Level: 30 of 30 right, reached")),
                 qPrintable(shown));
        QVERIFY2(head.lines.contains(QStringLiteral("Next, take the Pre-Intermediate Level.")),
                 qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("from the 30 questions you answered")) &&
                     shown.contains(QStringLiteral("not a certificate")),
                 qPrintable(shown));
        QCOMPARE(head.told, QStringLiteral("Basic Level, 30 of 30 right, nothing to review. "
                                           "Indicative grammar level, A1. Next, take the "
                                           "Pre Intermediate Level."));
        for (const QString &line : head.lines)
            QVERIFY2(head.heard.contains(line), qPrintable(line));
    }

    // Basic answered all wrong: no level at all, in words a learner understands.
    void basicAllWrongGivesNoLevel()
    {
        takeLevel(0, [](int) { return QString(); });
        const Head head = headOfNextReview();
        const QString shown = head.lines.join(QLatin1Char('\n'));
        QVERIFY2(head.lines.contains(QStringLiteral("No grammar level yet")), qPrintable(shown));
        QVERIFY2(
            head.lines.contains(QStringLiteral("To show A1, at least 21 of the 30 questions of "
                                               "the Basic Level need to be right; you got 0.")),
            qPrintable(shown));
        QVERIFY2(!shown.contains(QRegularExpression(QStringLiteral("\\b[ABC][12]\\b-|level: "))),
                 qPrintable(shown));
        // The first card has the focus on opening; the head is the step before it.
        QVERIFY(head.reachedBack);
        QVERIFY2(head.told.contains(QStringLiteral("No grammar level yet. The Basic Level was not "
                                                   "reached. ")),
                 qPrintable(head.told));
    }

    // Every level scored in the run is on the head, until it is started again; the level taken
    // last counts as scored whatever it scored.
    // A press that reaches a button while the window it opens is already open: the delayed click
    // of a shortcut or of a screen reader's press, with a click on the same button just after it.
    // The window the click opened stays as the learner has left it, and nothing opens inside it.
    void aPressWhileItsWindowIsOpenChangesNothing_data()
    {
        // "Try these again" in the review; otherwise "Review mistakes" in the results window.
        QTest::addColumn<bool>("practice");
        // Its shortcut; otherwise a screen reader's press.
        QTest::addColumn<bool>("byShortcut");
        QTest::newRow("Review mistakes, a screen reader's press") << false << false;
        QTest::newRow("Try these again, its shortcut") << true << true;
        QTest::newRow("Try these again, a screen reader's press") << true << false;
    }

    void aPressWhileItsWindowIsOpenChangesNothing()
    {
        QFETCH(bool, practice);
        QFETCH(bool, byShortcut);
        takeLevel(0, [](int) { return QString(); });
        recursions().clear();
        const QtMessageHandler previous = qInstallMessageHandler(hearRecursions);
        QString before, after;
        bool stillOnTop = false;
        // In the window opened: the learner moves on in it, then the delayed click comes.
        const auto inOpened = [&](QWidget *opened) {
            QApplication::setActiveWindow(opened);
            QVERIFY(QTest::qWaitForWindowActive(opened));
            const auto state = [&] {
                if (auto *w = qobject_cast<PracticeWindow *>(opened))
                    return QString::number(w->optionBoxes[0]->isChecked());
                auto *card = qobject_cast<ReviewCard *>(QApplication::focusWidget());
                return card ? QString::number(card->reviewed().number()) : QString();
            };
            if (auto *w = qobject_cast<PracticeWindow *>(opened))
                QTest::mouseClick(w->optionBoxes[0], Qt::LeftButton, {}, QPoint(5, 5));
            else
                QTest::keyClick(opened, Qt::Key_PageDown);
            before = state();
            QTest::qWait(400);
            after = state();
            stillOnTop = QApplication::activeModalWidget() == opened;
            opened->close();
        };
        onNextModal([&](QWidget *results) {
            QApplication::setActiveWindow(results);
            QPushButton *reviewButton = windows.results->ReviewMistakesButton;
            if (practice) {
                onNextModal(
                    [&](QWidget *reviewModal) {
                        auto *w = qobject_cast<ReviewWindow *>(reviewModal);
                        QApplication::setActiveWindow(w);
                        QVERIFY(QTest::qWaitForWindowActive(w));
                        onNextModal(inOpened, w);
                        pressWithDelayedClick(w->tryAgainButton, byShortcut);
                        QTest::mouseClick(w->tryAgainButton, Qt::LeftButton);
                        reviewModal->close();
                    },
                    results);
                QTest::mouseClick(reviewButton, Qt::LeftButton);
            } else {
                onNextModal(inOpened, results);
                pressWithDelayedClick(reviewButton, byShortcut);
                QTest::mouseClick(reviewButton, Qt::LeftButton);
            }
            results->close();
        });
        QTest::mouseClick(windows.form->BitBtn1, Qt::LeftButton);
        qInstallMessageHandler(previous);
        QVERIFY(!before.isEmpty());
        QCOMPARE(after, before);
        QVERIFY(stillOnTop);
        QCOMPARE(recursions(), QStringList());
    }

    void headTellsTheLevelsScoredSoFar()
    {
        takeLevel(0, key);
        Head head = headOfNextReview();
        takeLevel(1, [](int q) { return q % 5 == 0 ? QString() : key(q); });
        head = headOfNextReview();
        QCOMPARE(
            head.lines.mid(0, 3),
            (QStringList{"Indicative grammar level: A2", "Basic Level: 30 of 30 right, reached",
                         "Pre-Intermediate Level: 24 of 30 right, reached"}));
        takeLevel(3, [](int) { return QString(); });
        head = headOfNextReview();
        QCOMPARE(
            head.lines.mid(0, 4),
            (QStringList{"Indicative grammar level: A2", "Basic Level: 30 of 30 right, reached",
                         "Pre-Intermediate Level: 24 of 30 right, reached",
                         "Advanced Level: 0 of 30 right, not reached"}));
        QVERIFY2(head.lines.contains(QStringLiteral(
                     "Take the Intermediate Level first: a level counts only once every level "
                     "below it is reached.")),
                 qPrintable(head.lines.join(QLatin1Char('\n'))));
        // Started again, Basic is no longer scored, and the indication falls with it.
        QTabBar *tabs = windows.form->TabControl1->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
        QTest::mouseClick(windows.form->BitBtn2, Qt::LeftButton);
        takeLevel(1, key);
        head = headOfNextReview();
        QCOMPARE(
            head.lines.mid(0, 3),
            (QStringList{"No grammar level yet", "Pre-Intermediate Level: 30 of 30 right, reached",
                         "Advanced Level: 0 of 30 right, not reached"}));
    }
};

QTEST_MAIN(TestReview)
#include "tst_review.moc"
