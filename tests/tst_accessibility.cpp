// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "FileDialogHelpers.h"
#include "RecordingPrintJob.h"
#include "WindowFixture.h"
#include "desktop/Language.h"
#include "report/Spoken.h"
#include "widgets/BarChart.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Qt's own active window, which the focus follows. An X server without a window manager
// confirms an activation when it gets round to it, which under load (a sanitizer build, other
// builds on the machine) can take longer than a test waits; Qt's side is set at once.
static bool isActive(QWidget *window)
{
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

// What a screen reader finds in both windows, read through Qt's accessibility interfaces while the
// windows are driven with real clicks.
class TestAccessibility : public QObject
{
    Q_OBJECT

private:
    TestWindows windows;

    struct Heard
    {
        QObject *object;
        QAccessible::Event type;
        // What a reader is told of the object as it happens: its role, name and window then.
        QAccessible::Role role = QAccessible::NoRole;
        QString name;
        const QWidget *window = nullptr;
    };
    static inline QList<Heard> heard;

    static void listen(QAccessibleEvent *event)
    {
        Heard h{event->object(), event->type(), QAccessible::NoRole, {}, nullptr};
        if (QAccessibleInterface *iface = event->accessibleInterface()) {
            h.role = iface->role();
            h.name = iface->text(QAccessible::Name);
        }
        if (auto *widget = qobject_cast<QWidget *>(event->object()))
            h.window = widget->window();
        heard << h;
    }

    // The notices shown in `window` while `heard` was kept: what a screen reader speaks of them.
    static QStringList noticesIn(QWidget *window)
    {
        QStringList notices;
        for (const Heard &h : std::as_const(heard)) {
            if (h.type == QAccessible::ObjectShow && h.role == QAccessible::Notification &&
                h.window == window)
                notices << h.name;
        }
        return notices;
    }

    static QAccessibleInterface *reader(QObject *object)
    {
        return QAccessible::queryAccessibleInterface(object);
    }

    // Every control of `window` that the keyboard can reach, as a reader sees it: role, name.
    // A tab bar stands for its tabs.
    static QStringList unnamedControls(QWidget *window, QStringList *seen)
    {
        QStringList unnamed;
        for (QWidget *w : window->findChildren<QWidget *>()) {
            if (!w->isVisibleTo(window) || !(w->focusPolicy() & Qt::TabFocus) ||
                w->window() != window)
                continue;
            // Inside a control that a reader takes as one whole (the chart), nothing is reached.
            bool inWhole = false;
            for (QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
                inWhole |= reader(p) && reader(p)->childCount() == 0;
            if (inWhole)
                continue;
            QAccessibleInterface *iface = reader(w);
            if (!iface) {
                unnamed << w->objectName() + " (no interface)";
                continue;
            }
            if (auto *tabs = qobject_cast<QTabBar *>(w)) {
                for (int i = 0; i < iface->childCount(); ++i) {
                    QAccessibleInterface *tab = iface->child(i);
                    if (tab->role() == QAccessible::PageTab) {
                        *seen << "tab " + tab->text(QAccessible::Name);
                        if (tab->text(QAccessible::Name).trimmed().isEmpty())
                            unnamed << QStringLiteral("tab %1").arg(i);
                    }
                }
                Q_UNUSED(tabs);
            }
            *seen << w->objectName();
            if (iface->text(QAccessible::Name).trimmed().isEmpty())
                unnamed << QStringLiteral("%1 (%2 in %3)")
                               .arg(w->objectName(), w->parentWidget()->metaObject()->className(),
                                    w->metaObject()->className());
        }
        return unnamed;
    }

private slots:
    void initTestCase()
    {
        // As the program does at its start: English takes the plural forms of its texts ("1 line",
        // "2 lines") from its catalogue.
        useLanguage(Language::English);
        // Qt tells of changes only while a screen reader's bridge is active; this waits for it.
        QAccessible::installUpdateHandler(&TestAccessibility::listen);
        if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000))
            qInfo("No screen reader bridge became active.");
    }

    void init()
    {
        QVERIFY(windows.open());
        heard.clear();
    }

    void cleanup() { windows.close(); }

    void controlsOfTheTestWindow_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");

        const int button = QAccessible::PushButton;
        QTest::newRow("Start") << ""
                               << "BitBtn2" << button << "Start";
        // Said as a teacher says them; the captions keep their arrows and spelling.
        QTest::newRow("< Back") << "S"
                                << "BitBtn4" << button << "Back";
        QTest::newRow("Next >") << "S"
                                << "BitBtn1" << button << "Next";
        QTest::newRow("Rezult") << through(0) << "BitBtn1" << button << "Result";
        QTest::newRow("Next > again after Rezult") << through(0) + "B"
                                                   << "BitBtn1" << button << "Next";
        QTest::newRow("Exit") << ""
                              << "BitBtn3" << button << "Exit";
        QTest::newRow("link") << ""
                              << "Label1" << int(QAccessible::Link) << "Quillmere";
        // Question 109 has six options, question 3 three: names follow the question shown.
        for (int k = 0; k < 6; ++k)
            QTest::newRow(qPrintable(QStringLiteral("option %1 of question 109").arg(k + 1)))
                << "3S" + QString(18, QLatin1Char('N')) << QStringLiteral("option %1").arg(k)
                << int(QAccessible::CheckBox) << QString();
        for (int k = 0; k < 3; ++k)
            QTest::newRow(qPrintable(QStringLiteral("option %1 of question 3").arg(k + 1)))
                << "SNN" << QStringLiteral("option %1").arg(k) << int(QAccessible::CheckBox)
                << QString();
        QTest::newRow("option 1 of the Advanced Level's first question")
            << "3S"
            << "option 0" << int(QAccessible::CheckBox) << QString();
    }

    void controlsOfTheTestWindow()
    {
        QFETCH(QString, script);
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(QString, name);

        play(*windows.form, script);
        QWidget *widget = nullptr;
        int option = -1;
        if (control.startsWith(QLatin1String("option "))) {
            option = control.mid(7).toInt();
            widget = OptionBoxes[option];
            QVERIFY(windows.form->TabControl1->holds(widget));
            QVERIFY(option < Questions[ShownQuestion]->Count);
            // A box's name is the text of its option, as the bank has it.
            name = Questions[ShownQuestion]->Options[option];
        } else {
            widget = windows.form->findChild<QWidget *>(control);
        }
        QVERIFY(widget);
        QAccessibleInterface *iface = reader(widget);
        QVERIFY(iface);
        QCOMPARE(int(iface->role()), role);
        QCOMPARE(iface->text(QAccessible::Name), name);
        QVERIFY(iface->state().focusable);

        if (option >= 0) {
            // Labelled by the option's text, and that text says what it labels.
            const auto labels = iface->relations(QAccessible::Label);
            QCOMPARE(labels.size(), 1);
            QCOMPARE(labels.first().first->object(), OptionLabels[option]);
            const auto labelled = reader(OptionLabels[option])->relations(QAccessible::Labelled);
            QCOMPARE(labelled.size(), 1);
            QCOMPARE(labelled.first().first->object(), widget);
            // Ticking the box shows in what the reader is told.
            QVERIFY(iface->state().checkable);
            QVERIFY(!iface->state().checked);
            QTest::mouseClick(OptionBoxes[option], Qt::LeftButton, {},
                              QPoint(5, OptionBoxes[option]->height() / 2));
            QVERIFY(iface->state().checked);
        }
    }

    void everyControlHasAName_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("inResults");
        QTest::addColumn<QStringList>("expected");
        const QStringList buttons{"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4"};
        const QStringList tabs{"tab Basic Level", "tab Pre Intermediate Level",
                               "tab Intermediate Level", "tab Advanced Level"};
        QTest::newRow("intro") << "" << false << buttons + tabs + QStringList{"Label1"};
        QTest::newRow("question") << "3S" + QString(18, QLatin1Char('N')) << false
                                  << buttons + tabs + QStringList{"Label1", "option 0", "option 5"};
        QTest::newRow("result") << through(2) << false << buttons + tabs;
        QTest::newRow("results window") << through(1) << true << buttons + QStringList{"Chart1"};
    }

    void everyControlHasAName()
    {
        QFETCH(QString, script);
        QFETCH(bool, inResults);
        QFETCH(QStringList, expected);

        for (int k = 0; k < kMaxOptions; ++k)
            OptionBoxes[k]->setObjectName(QStringLiteral("option %1").arg(k));
        play(*windows.form, script);
        QStringList seen;
        QStringList unnamed;
        if (inResults) {
            onNextModal([&](QWidget *modal) {
                unnamed = unnamedControls(modal, &seen);
                modal->close();
            });
            QTest::mouseClick(windows.form->BitBtn1, Qt::LeftButton);
        } else {
            unnamed = unnamedControls(windows.form, &seen);
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
        for (const QString &control : expected)
            QVERIFY2(seen.contains(control), qPrintable(control + " not reached"));
    }

    void chartSaysTheScore_data()
    {
        QTest::addColumn<int>("all");
        QTest::addColumn<int>("correct");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("name");
        QTest::newRow("some right") << 30 << 4 << "Basic Level"
                                    << "Basic Level, 4 of 30 correct";
        QTest::newRow("none right") << 30 << 0 << "Advanced Level"
                                    << "Advanced Level, 0 of 30 correct";
        QTest::newRow("all right") << 30 << 30 << "Pre-Intermediate Level"
                                   << "Pre Intermediate Level, 30 of 30 correct";
    }

    void chartSaysTheScore()
    {
        QFETCH(int, all);
        QFETCH(int, correct);
        QFETCH(QString, level);
        QFETCH(QString, name);

        QString heardName;
        QString heardDescription;
        int role = -1;
        int parts = -1;
        onNextModal([&](QWidget *modal) {
            QAccessibleInterface *chart = reader(windows.results->Chart1);
            role = chart->role();
            heardName = chart->text(QAccessible::Name);
            heardDescription = chart->text(QAccessible::Description);
            parts = chart->childCount();
            modal->close();
        });
        const LevelResult result = levelResult(all, correct, level, QStringList());
        windows.results->ActivateMy(result);
        QCOMPARE(role, int(QAccessible::Chart));
        QCOMPARE(heardName, name);
        QVERIFY2(heardDescription.contains(QStringLiteral("All %1").arg(all)) &&
                     heardDescription.contains(QStringLiteral("Correct %1").arg(correct)),
                 qPrintable(heardDescription));
        QCOMPARE(parts, 0);
    }

    void questionLabelSaysWhereTheLearnerIs_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("description");
        QTest::newRow("Start") << "S"
                               << "Question 1 of 30, Basic Level";
        QTest::newRow("Next before Start") << "N"
                                           << "Question 1 of 30, Basic Level";
        QTest::newRow("Next twice") << "SNN"
                                    << "Question 3 of 30, Basic Level";
        QTest::newRow("Back") << "SNNB"
                              << "Question 2 of 30, Basic Level";
        QTest::newRow("tab to a new level") << "SNN2"
                                            << "Question 1 of 30, Intermediate Level";
        QTest::newRow("tab back") << "SNN2N0"
                                  << "Question 3 of 30, Basic Level";
        QTest::newRow("level picked before Start") << "1S"
                                                   << "Question 1 of 30, Pre-Intermediate Level";
        QTest::newRow("Back from the result") << through(3) + "B"
                                              << "Question 30 of 30, Advanced Level";
    }

    void questionLabelSaysWhereTheLearnerIs()
    {
        QFETCH(QString, script);
        QFETCH(QString, description);
        play(*windows.form, script);
        QCOMPARE(reader(QuestionLabel)->text(QAccessible::Description), description);
        QCOMPARE(reader(QuestionLabel)->text(QAccessible::Name), QuestionLabel->text());
    }

    void everyQuestionChangeIsAnnounced_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("announced");
        QTest::newRow("Start") << ""
                               << "S" << true;
        QTest::newRow("Next") << "S"
                              << "N" << true;
        QTest::newRow("Back") << "SN"
                              << "B" << true;
        QTest::newRow("Start again") << "SNN"
                                     << "S" << true;
        QTest::newRow("tab") << "S"
                             << "1" << true;
        QTest::newRow("Back from the result") << through(0) << "B" << true;
        QTest::newRow("Back at the first question") << "S"
                                                    << "B" << false;
        QTest::newRow("tab in the intro") << ""
                                          << "2" << false;
        QTest::newRow("into the result") << "S" + QString(29, QLatin1Char('N')) << "N" << false;
    }

    void everyQuestionChangeIsAnnounced()
    {
        QFETCH(QString, before);
        QFETCH(QString, action);
        QFETCH(bool, announced);
        if (!QAccessible::isActive())
            QSKIP("No screen reader bridge is active: run under a session bus with the "
                  "accessibility bus (see tests/CMakeLists.txt).");
        play(*windows.form, before);
        heard.clear();
        play(*windows.form, action);
        bool aboutTheQuestion = false;
        for (const Heard &h : std::as_const(heard))
            aboutTheQuestion |=
                h.object == QuestionLabel.data() &&
                (h.type == QAccessible::NameChanged || h.type == QAccessible::DescriptionChanged);
        QCOMPARE(aboutTheQuestion, announced);
    }

    // What changes away from the focus is told as a notice of the test window, in words: a level
    // picked before Start, and a level's end, stepped into or picked again. A question shown where
    // the focus lands is heard on the focus, not as a notice.
    void testWindowNoticesSayWhatChanged_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("notices");
        QTest::newRow("level picked before Start")
            << ""
            << "2" << QStringList{"Intermediate Level. Start begins it."};
        QTest::newRow("past the last question")
            << "Sa" + QString(29, QLatin1Char('N')) << "N"
            << QStringList{"End of the Basic Level. You answered 1 of 30 questions. Result shows "
                           "your score."};
        QTest::newRow("a level stepped through picked again")
            << through(0) + through(1) << "0"
            << QStringList{"End of the Basic Level. You answered 0 of 30 questions. Result shows "
                           "your score."};
        QTest::newRow("Start") << ""
                               << "S" << QStringList{};
    }

    void testWindowNoticesSayWhatChanged()
    {
        QFETCH(QString, before);
        QFETCH(QString, action);
        QFETCH(QStringList, notices);
        if (!QAccessible::isActive())
            QSKIP("No screen reader bridge is active: run under a session bus with the "
                  "accessibility bus (see tests/CMakeLists.txt).");
        play(*windows.form, before);
        heard.clear();
        play(*windows.form, action);
        QCOMPARE(noticesIn(windows.form), notices);
    }

    // After every move that shows a question, the focus is on its first option, which alone
    // carries the place and the stem: the stem is heard once, not on every option and button.
    void focusLandsOnTheFirstOptionWithTheStem_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("heard");
        const QString q1 =
            QStringLiteral("Question 1 of 30, Basic Level. She's blank university teacher.");
        const QString q2 =
            QStringLiteral("Question 2 of 30, Basic Level. I like blank small animals.");
        QTest::newRow("Start") << "S" << q1;
        QTest::newRow("Next before Start") << "N" << q1;
        QTest::newRow("Next") << "SN" << q2;
        QTest::newRow("Back") << "SNNB" << q2;
        QTest::newRow("Start again") << "SNNS" << q1;
        QTest::newRow("level changed") << "SN1"
                                       << "Question 1 of 30, Pre Intermediate Level. "
                                          "I have two brothers, but blank of them is married.";
        QTest::newRow("Back from the result")
            << through(0) + "B"
            << "Question 30 of 30, Basic Level. I like blank in the sea in summer.";
    }

    void focusLandsOnTheFirstOptionWithTheStem()
    {
        QFETCH(QString, script);
        QFETCH(QString, heard);
        QApplication::setActiveWindow(windows.form);
        QVERIFY(isActive(windows.form));
        play(*windows.form, script);
        QCOMPARE(QApplication::focusWidget(), OptionBoxes[0]);
        QCOMPARE(reader(OptionBoxes[0])->text(QAccessible::Description), heard);
        const QString stem = heard.section(QStringLiteral(". "), 1);
        for (int k = 1; k < Questions[ShownQuestion]->Count; ++k)
            QVERIFY2(reader(OptionBoxes[k])->text(QAccessible::Description).isEmpty(),
                     qPrintable(reader(OptionBoxes[k])->text(QAccessible::Description)));
        for (QWidget *button : {static_cast<QWidget *>(windows.form->BitBtn1),
                                static_cast<QWidget *>(windows.form->BitBtn2),
                                static_cast<QWidget *>(windows.form->BitBtn3),
                                static_cast<QWidget *>(windows.form->BitBtn4)})
            QVERIFY2(!reader(button)->text(QAccessible::Description).contains(stem),
                     qPrintable(button->objectName()));
    }

    // "- (=nothing)" is heard as a teacher says it; the screen keeps its text.
    void theEmptyOptionIsSaidInWords()
    {
        play(*windows.form, "SN");
        QCOMPARE(OptionLabels[1]->text(), QStringLiteral("- (=nothing)"));
        QCOMPARE(reader(OptionBoxes[1])->text(QAccessible::Name),
                 QStringLiteral("nothing, leave the gap empty"));
    }

    // Tab goes the layout's way: the tabs, the options of the question, Next, Start, Exit, Back,
    // then the link, and round again.
    void tabGoesTheLayoutsWay()
    {
        QApplication::setActiveWindow(windows.form);
        QVERIFY(isActive(windows.form));
        play(*windows.form, "SN");
        windows.form->TabControl1->tabBar()->setFocus();
        QStringList order;
        for (int i = 0; i < 11; ++i) {
            order << seenOn(*windows.form).focus;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(order,
                 (QStringList{"tabs", "option 0", "option 1", "option 2", "option 3", "BitBtn1",
                              "BitBtn2", "BitBtn3", "BitBtn4", "Label1", "tabs"}));
    }

    // One object at a time is focused: the current tab only while its bar has the focus.
    void onlyTheFocusedTabIsFocused()
    {
        QApplication::setActiveWindow(windows.form);
        QVERIFY(isActive(windows.form));
        QTabBar *tabs = windows.form->TabControl1->tabBar();
        const auto focusedTabs = [&] {
            QStringList focused;
            QAccessibleInterface *bar = reader(tabs);
            for (int i = 0; i < bar->childCount(); ++i) {
                if (bar->child(i)->state().focused)
                    focused << bar->child(i)->text(QAccessible::Name);
            }
            return focused;
        };
        tabs->setFocus();
        QTest::keyClick(tabs, Qt::Key_Right);
        QCOMPARE(focusedTabs(), QStringList{"Pre Intermediate Level"});
        windows.form->BitBtn2->setFocus();
        QCOMPARE(focusedTabs(), QStringList());
        QVERIFY(reader(windows.form->BitBtn2)->state().focused);
    }

    // A print is confirmed where a screen reader hears it without a box to dismiss: the status
    // line's name changes, and so does the description of Print, which keeps the focus.
    void printIsConfirmedToAScreenReader()
    {
        if (!QAccessible::isActive())
            QSKIP("No screen reader bridge is active: run under a session bus with the "
                  "accessibility bus (see tests/CMakeLists.txt).");
        QVERIFY(windows.open([] { return std::make_unique<RecordingResultsWindow>(); }));
        TForm2 *results = windows.results;
        QString description;
        bool focused = false;
        onNextModal([&](QWidget *) {
            heard.clear();
            QTest::mouseClick(results->BitBtn2, Qt::LeftButton);
            // The button the press left the focus on, in the window, active or not yet.
            focused = results->focusWidget() == results->BitBtn2;
            description = results->BitBtn2->accessibleDescription();
            QTest::mouseClick(results->BitBtn4, Qt::LeftButton);
        });
        const LevelResult result =
            levelResult(30, 27, QStringLiteral("Basic Level"), numberedLines(3));
        results->ActivateMy(result);

        const QString sent = QStringLiteral("Sent 1 page to Recorder.");
        QVERIFY(focused);
        QVERIFY2(description.contains(sent), qPrintable(description));
        bool statusTold = false;
        bool buttonTold = false;
        for (const Heard &h : std::as_const(heard)) {
            statusTold |= h.object == results->StatusLine && h.type == QAccessible::NameChanged;
            buttonTold |= h.object == results->BitBtn2 && h.type == QAccessible::DescriptionChanged;
        }
        QVERIFY(statusTold);
        QVERIFY(buttonTold);
    }

    // A save is confirmed aloud as it happens, although the file dialog that asked for the name
    // has just gone and no window is active yet: the status line a sighted learner reads is heard
    // as a notice of the results window.
    void saveIsHeardAfterTheFileDialog()
    {
        if (!QAccessible::isActive())
            QSKIP("No screen reader bridge is active: run under a session bus with the "
                  "accessibility bus (see tests/CMakeLists.txt).");
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("mistakes.txt"));
        TForm2 *results = windows.results;
        QString status;
        QStringList notices;
        onNextModal([&](QWidget *) {
            onNextModal(
                [&](QWidget *modal) {
                    auto *dialog = qobject_cast<QFileDialog *>(modal);
                    typeName(dialog, path);
                    // As the window system leaves it as the dialog goes: no window active, so no
                    // widget with the focus, until it hands the activation back.
                    QApplication::setActiveWindow(nullptr);
                    QTest::mouseClick(
                        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save),
                        Qt::LeftButton);
                },
                results);
            heard.clear();
            QTest::mouseClick(results->BitBtn3, Qt::LeftButton);
            status = results->StatusLine->accessibleName();
            notices = noticesIn(results);
            QTest::mouseClick(results->BitBtn4, Qt::LeftButton);
        });
        const LevelResult result =
            levelResult(30, 27, QStringLiteral("Basic Level"), numberedLines(3));
        results->ActivateMy(result);

        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        QCOMPARE(status,
                 QStringLiteral("Saved 3 lines as %1.").arg(QDir::toNativeSeparators(path)));
        // The file's name and its folder's, not the path separator by separator.
        QCOMPARE(notices, QStringList{spokenText(
                              QStringLiteral("Saved 3 lines as mistakes.txt, in the folder %1.")
                                  .arg(QDir(folder.path()).dirName()))});
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
