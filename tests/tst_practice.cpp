// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "WindowFixture.h"

#include "bank/Explanations.h"
#include "bank/GrammarPoints.h"
#include "bank/OptionNotes.h"
#include "bank/PracticeQuestions.h"
#include "desktop/Language.h"
#include "forms/MarkedAnswers.h"
#include "forms/PracticeWindow.h"
#include "forms/ReviewWindow.h"
#include "report/Spoken.h"
#include "widgets/BarChart.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

// Practising the missed questions: asked again unticked, marked on "Check", each answered right
// followed by a new question on its grammar point, counted in a summary by point, asked again while
// wrong, and never a change to the test itself.
class TestPractice : public QObject
{
    Q_OBJECT

private:
    TestWindows windows;

    static QString key(int q)
    {
        QString ticks;
        for (int k = 0; k < Questions[q]->Count; ++k)
            ticks += Questions[q]->Correct[k] ? QLatin1Char('1') : QLatin1Char('0');
        return ticks;
    }

    // The new question whose stem is `stem`, as an index into kPracticeQuestions; -1 for none.
    static int newQuestionWithStem(const QString &stem)
    {
        for (int n = 0; n < kPracticeQuestionCount; ++n) {
            if (QString::fromUtf8(kPracticeQuestions[n].stem) == stem)
                return n;
        }
        return -1;
    }

    // The right ticks of a new question, read from the table as written.
    static QString newKey(int n)
    {
        QString ticks;
        for (const PracticeOption &o : kPracticeQuestions[n].options) {
            if (o.text)
                ticks += o.correct ? QLatin1Char('1') : QLatin1Char('0');
        }
        return ticks;
    }

    static QString pointOf(int bankIndex) { return grammarPointName(grammarPointOf(bankIndex)); }

    // Ticks by the digit keys, as the learner does, then presses the focused "Check" and "Next".
    static void answer(PracticeWindow *w, const QString &ticks)
    {
        for (int k = 0; k < ticks.size(); ++k) {
            if (ticks.at(k) == QLatin1Char('1'))
                QTest::keyClick(w, Qt::Key(Qt::Key_1 + k));
        }
        w->checkButton->setFocus();
        QTest::keyClick(w->checkButton, Qt::Key_Return);
    }

    static QStringList marksShown(const PracticeWindow *w)
    {
        QStringList marks;
        for (const QLabel *mark : w->markLabels) {
            if (mark->isVisibleTo(w))
                marks << mark->text();
        }
        return marks;
    }

    // The notes shown, one place per option: empty where none stands beside the mark.
    static QStringList notesShown(const PracticeWindow *w)
    {
        QStringList notes;
        for (int k = 0; k < kMaxOptions; ++k) {
            if (w->markLabels[k]->isVisibleTo(w))
                notes << (w->noteLabels[k]->isVisibleTo(w) ? w->noteLabels[k]->text() : QString());
        }
        return notes;
    }

private slots:
    void init() { QVERIFY(windows.open()); }
    void cleanup()
    {
        windows.close();
        useLanguage(Language::English);
    }

    // "Basic Level" right but for 2, 6 and 13. The first round gets 2 right and then the new
    // question on its point wrong, 6 wrong, and 13 right and then its new question right. The
    // second asks 6 again and a new question on the point of 2; all of them right.
    void roundsPractiseEachPointAndChangeNothing()
    {
        QTest::mouseClick(windows.form->BitBtn2, Qt::LeftButton);
        for (int q = 0; q < kQuestionsPerLevel; ++q) {
            const QString ticks = q == 1    ? QString()
                                  : q == 5  ? QStringLiteral("101")
                                  : q == 12 ? QStringLiteral("1")
                                            : key(q);
            for (int k = 0; k < ticks.size(); ++k) {
                if (ticks.at(k) == QLatin1Char('1'))
                    QTest::mouseClick(OptionBoxes[k], Qt::LeftButton, {}, QPoint(5, 5));
            }
            QTest::mouseClick(windows.form->BitBtn1, Qt::LeftButton);
        }
        onNextModal([](QWidget *results) { results->close(); });
        QTest::mouseClick(windows.form->BitBtn1, Qt::LeftButton);
        const TestWindows::State before = TestWindows::State::now();

        QStringList seen;
        QList<int> newAsked;
        onNextModal([&](QWidget *results) {
            onNextModal(
                [&](QWidget *reviewModal) {
                    auto *review = qobject_cast<ReviewWindow *>(reviewModal);
                    onNextModal(
                        [&](QWidget *modal) {
                            auto *w = qobject_cast<PracticeWindow *>(modal);
                            if (!w) {
                                modal->close();
                                return;
                            }
                            QApplication::setActiveWindow(w);
                            if (!QTest::qWaitForWindowActive(w)) {
                                w->close();
                                return;
                            }
                            // What is asked, by what a learner sees: a question of the test by its
                            // number, a new one by the point it is written on.
                            const auto look = [&] {
                                QString what = QStringLiteral("another question");
                                for (int i = 0; i < kQuestionsPerLevel; ++i) {
                                    if (Questions[i]->Text == w->stem->text())
                                        what = QStringLiteral("question %1").arg(i + 1);
                                }
                                const int n = newQuestionWithStem(w->stem->text());
                                if (n >= 0) {
                                    what = QStringLiteral("new on ") +
                                           grammarPointName(
                                               grammarPointNamed(kPracticeQuestions[n].point));
                                    newAsked << n;
                                }
                                QString ticked;
                                for (const QCheckBox *box : w->optionBoxes) {
                                    if (box->isVisibleTo(w) && box->isChecked())
                                        ticked += QLatin1Char('x');
                                }
                                seen << QStringLiteral("%1 | %2 | ticked %3 | marks %4")
                                            .arg(w->place->text(), what)
                                            .arg(ticked.size())
                                            .arg(marksShown(w).size());
                                return n;
                            };
                            const auto step = [&](const QString &ticks, int bankIndex) {
                                answer(w, ticks);
                                seen << w->verdict->text();
                                if (bankIndex >= 0 &&
                                    !w->why->text().endsWith(explanationOf(bankIndex)))
                                    seen << QStringLiteral("a reason not of question %1")
                                                .arg(bankIndex + 1);
                                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                            };
                            look();
                            step(key(1), 1);
                            int n = look();
                            step(QString(), -1);
                            look();
                            step(QStringLiteral("100"), 5);
                            look();
                            step(key(12), 12);
                            n = look();
                            step(n >= 0 ? newKey(n) : QString(), -1);
                            seen << w->summary->text() << w->practised->text()
                                 << w->toWorkOn->text() << w->stillWrong->text()
                                 << w->againButton->text();
                            // Room around its long text, as the short buttons have around theirs,
                            // once the summary is laid out.
                            QCoreApplication::processEvents();
                            const QFontMetrics metrics = w->againButton->fontMetrics();
                            if (w->againButton->width() -
                                    metrics.horizontalAdvance(w->againButton->text()) <
                                metrics.height())
                                seen << QStringLiteral("again button tight");
                            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                            look();
                            step(key(5), 5);
                            n = look();
                            step(n >= 0 ? newKey(n) : QString(), -1);
                            n = look();
                            step(n >= 0 ? newKey(n) : QString(), -1);
                            seen << w->summary->text() << w->practised->text()
                                 << (w->toWorkOn->isVisible()
                                         ? w->toWorkOn->text()
                                         : QStringLiteral("nothing to work on"))
                                 << (w->againButton->isVisible() ? QStringLiteral("again offered")
                                                                 : QStringLiteral("no again"));
                            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                            seen << (w->isVisible() ? QStringLiteral("open")
                                                    : QStringLiteral("closed by Done"));
                            // Whatever went wrong above, the window closes, so that the test
                            // reports it instead of waiting.
                            if (w->isVisible())
                                w->close();
                        },
                        reviewModal);
                    QTest::mouseClick(review->tryAgainButton, Qt::LeftButton);
                    reviewModal->close();
                },
                results);
            QTest::mouseClick(windows.results->ReviewMistakesButton, Qt::LeftButton);
            results->close();
        });
        QTest::mouseClick(windows.form->BitBtn1, Qt::LeftButton);

        const QString p2 = pointOf(1), p6 = pointOf(5), p13 = pointOf(12);
        QCOMPARE(seen,
                 (QStringList{
                     "Question 1 of 3 to practise | question 2 | ticked 0 | marks 0",
                     "You got it right.",
                     "A new question on " + p2 + " | new on " + p2 + " | ticked 0 | marks 0",
                     "You left it unanswered.",
                     "Question 2 of 3 to practise | question 6 | ticked 0 | marks 0",
                     "You ticked a wrong answer instead of the right one.",
                     "Question 3 of 3 to practise | question 13 | ticked 0 | marks 0",
                     "You got it right.",
                     "A new question on " + p13 + " | new on " + p13 + " | ticked 0 | marks 0",
                     "You got it right.",
                     "3 of 5 now right",
                     "Practised: " + p13 + ".",
                     "Needs more work: " + p2 + ", " + p6 + ".",
                     "Still wrong: Question 6 of 30.",
                     "Try another round",
                     "Question 1 of 2 to practise | question 6 | ticked 0 | marks 0",
                     "You got it right.",
                     "A new question on " + p6 + " | new on " + p6 + " | ticked 0 | marks 0",
                     "You got it right.",
                     "Question 2 of 2 to practise: a new one on " + p2 + " | new on " + p2 +
                         " | ticked 0 | marks 0",
                     "You got it right.",
                     "3 of 3 now right",
                     "Practised: " + p2 + ", " + p6 + ", " + p13 + ".",
                     "nothing to work on",
                     "no again",
                     "closed by Done",
                 }));
        // Each new question is written beside the missed question it follows, and none is asked
        // twice.
        QCOMPARE(newAsked.size(), 4);
        QCOMPARE(kPracticeQuestions[newAsked[0]].follows, 2);
        QCOMPARE(kPracticeQuestions[newAsked[1]].follows, 13);
        QCOMPARE(kPracticeQuestions[newAsked[2]].follows, 6);
        QCOMPARE(QSet<int>(newAsked.begin(), newAsked.end()).size(), newAsked.size());

        QVERIFY(TestWindows::State::now() == before);
        QStringList linesAgain;
        onNextModal([&](QWidget *results) {
            linesAgain = windows.results->shownResult()->mistakes;
            results->close();
        });
        QTest::mouseClick(windows.form->BitBtn1, Qt::LeftButton);
        QCOMPARE(linesAgain, before.mistakes);
        QCOMPARE(LevelErrors[0], 3);
    }

    // "Check" marks as the review does, on real questions with one, two and three right options.
    void checkMarks_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("ticks");
        QTest::addColumn<QStringList>("marks");
        QTest::addColumn<QString>("verdict");
        // 1 where the option's note stands beside its mark: a wrong option that was ticked.
        QTest::addColumn<QString>("noted");
        const QString right = QStringLiteral("\u2713 right, and you ticked it");
        const QString missed = QStringLiteral("\u2717 right, but you missed it");
        const QString wrong = QStringLiteral("\u2717 wrong, but you ticked it");
        const QString neither = QStringLiteral("wrong, not ticked");
        QTest::newRow("one right, a wrong one ticked")
            << 1 << "0100" << QStringList{missed, wrong, neither, neither}
            << "You ticked a wrong answer instead of the right one."
            << "0100";
        QTest::newRow("two right, both")
            << 2 << "0101" << QStringList{neither, right, neither, right} << "You got it right."
            << "0000";
        QTest::newRow("three right, nothing")
            << 89 << "0000" << QStringList{missed, missed, missed, neither}
            << "You left it unanswered."
            << "0000";
        QTest::newRow("two wrong ones ticked and a right one")
            << 13 << "01101" << QStringList{missed, wrong, wrong, neither, right}
            << "You ticked two wrong answers and missed one of the two right answers."
            << "01100";
    }

    void checkMarks()
    {
        QFETCH(int, number);
        QFETCH(QString, ticks);
        QFETCH(QStringList, marks);
        QFETCH(QString, verdict);
        QFETCH(QString, noted);
        const TVopros &q = *Questions[number - 1];
        QStringList notes;
        for (int k = 0; k < q.Count; ++k) {
            notes << (noted.at(k) == QLatin1Char('1') ? optionNoteOf(number - 1, k) : QString());
        }
        AnswerTable none{};
        const LevelResult level = scoreLevel(Questions, none, number - 1, 1, QStringLiteral("L"));
        PracticeWindow w(windows.form);
        QStringList shown, notesBeside, unlike;
        QString said, heard;
        onNextModal([&](QWidget *modal) {
            for (int k = 0; k < ticks.size(); ++k) {
                if (ticks.at(k) == QLatin1Char('1'))
                    QTest::mouseClick(w.optionBoxes[k], Qt::LeftButton, {}, QPoint(5, 5));
            }
            QTest::mouseClick(w.checkButton, Qt::LeftButton);
            shown = marksShown(&w);
            // Each mark looks as the review's for the same mark: its colour and its weight.
            for (int k = 0; k < kMaxOptions; ++k) {
                if (!w.markLabels[k]->isVisibleTo(&w))
                    continue;
                QLabel asReviewed(&w);
                showMark(&asReviewed, markOf(Questions[number - 1]->Correct[k],
                                             ticks.at(k) == QLatin1Char('1')));
                if (w.markLabels[k]->palette().color(QPalette::WindowText) !=
                        asReviewed.palette().color(QPalette::WindowText) ||
                    w.markLabels[k]->font().bold() != asReviewed.font().bold())
                    unlike << w.markLabels[k]->text();
            }
            notesBeside = notesShown(&w);
            said = w.verdict->text();
            heard = w.nextButton->accessibleDescription();
            modal->close();
        });
        w.practise(level.questions);
        QCOMPARE(shown, marks);
        QCOMPARE(unlike, QStringList());
        QCOMPARE(notesBeside, notes);
        QCOMPARE(said, verdict);
        // Heard where the focus goes: every mark with the note beside it, then what went wrong
        // and why. Heard in words; the signs are for the eye.
        for (int k = 0; k < q.Count; ++k) {
            QString mark = marks[k];
            mark.remove(QRegularExpression(QStringLiteral("^\\W+ ")));
            const QString spoken =
                QStringLiteral("Option %1, %2, %3.")
                    .arg(k + 1)
                    .arg(spokenOption(q.Options[k]), mark) +
                (notes[k].isEmpty() ? QString() : QLatin1Char(' ') + spokenText(notes[k]));
            QVERIFY2(heard.contains(spoken + QLatin1Char(' ')), qPrintable(heard));
        }
        QVERIFY2(heard.contains(verdict + QStringLiteral(" Why? ") +
                                spokenText(explanationOf(number - 1))),
                 qPrintable(heard));
    }

    // The summary names the questions still wrong by their places in the test, in the language
    // shown: inside the Russian sentence each place is in lower case, as a list after a colon is.
    void summaryNamesWhatIsStillWrong_data()
    {
        QTest::addColumn<QString>("language");
        // One letter per practised question (places 3, 7 and 14 of "Basic Level"): 1 where it is
        // answered right this time.
        QTest::addColumn<QString>("rightNow");
        QTest::addColumn<QString>("stillWrong");
        QTest::newRow("English, one") << "en"
                                      << "110"
                                      << "Still wrong: Question 14 of 30.";
        QTest::newRow("English, two") << "en"
                                      << "010"
                                      << "Still wrong: Question 3 of 30, Question 14 of 30.";
        QTest::newRow("Russian, one") << "ru"
                                      << "110" << QStringLiteral("Пока неверно: вопрос 14 из 30.");
        QTest::newRow("Russian, two")
            << "ru"
            << "010" << QStringLiteral("Пока неверно: вопрос 3 из 30, вопрос 14 из 30.");
    }

    void summaryNamesWhatIsStillWrong()
    {
        QFETCH(QString, language);
        QFETCH(QString, rightNow);
        QFETCH(QString, stillWrong);
        useLanguage(*languageOfCode(language));
        AnswerTable none{};
        const LevelResult level =
            scoreLevel(Questions, none, 0, kQuestionsPerLevel, QStringLiteral("L"));
        std::vector<ReviewedQuestion> practised;
        for (const int place : {3, 7, 14})
            practised.push_back(level.questions[place - 1]);
        PracticeWindow w(windows.form);
        QString shown;
        onNextModal([&](QWidget *modal) {
            // The new questions that follow the ones answered right are left unanswered.
            for (int i = 0; !w.session().over();) {
                const bool newOne = w.session().current().isNew();
                const QString ticks = !newOne && rightNow.at(i) == QLatin1Char('1')
                                          ? key(practised[i].bankIndex)
                                          : QString();
                i += newOne ? 0 : 1;
                for (int k = 0; k < ticks.size(); ++k) {
                    if (ticks.at(k) == QLatin1Char('1'))
                        QTest::mouseClick(w.optionBoxes[k], Qt::LeftButton, {}, QPoint(5, 5));
                }
                QTest::mouseClick(w.checkButton, Qt::LeftButton);
                QTest::mouseClick(w.nextButton, Qt::LeftButton);
            }
            if (w.stillWrong->isVisibleTo(&w))
                shown = w.stillWrong->text();
            modal->close();
        });
        w.practise(practised);
        QCOMPARE(shown, stillWrong);
    }
};

QTEST_MAIN(TestPractice)
#include "tst_practice.moc"
