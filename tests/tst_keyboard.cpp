// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "StandInOpener.h"
#include "WindowFixture.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QUrl>

#include <memory>

// Both windows driven by real key events alone: (state, focused control, key) -> what changes.
class TestKeyboard : public QObject
{
    Q_OBJECT

public slots:
    // Windows has no xdg-open: there the link goes through the desktop's services, for which this
    // stands in.
    void openPage(const QUrl &url) { openedThroughServices << url.fileName(); }

private:
    // Opened by init() and closed by cleanup(), which Qt Test calls around each data row, so no
    // row inherits the level, ticks or focus of the one before.
    TestWindows windows;
    // Stands in for the desktop's opener, whatever this machine has: what the link asked to open.
    StandInOpener opener;
    // Filled by openPage() with the file name alone, so expected texts need no folder. screen()
    // reads it only on Windows; elsewhere the names come from `opener`.
    QStringList openedThroughServices;

    // Turns a name from the data tables into a widget. "option 2" is cut after its seven leading
    // characters and gives OptionBoxes[2], the third box, as the index counts from 0; it must lie
    // within OptionBoxes. Any other name but "tabs" is looked up as an object name, and one that
    // matches nothing gives null, which testWindowKeys() checks.
    QWidget *named(const QString &name) const
    {
        if (name.startsWith(QLatin1String("option ")))
            return OptionBoxes[name.mid(7).toInt()];
        if (name == QLatin1String("tabs"))
            return windows.form->TabControl1->tabBar();
        return windows.form->findChild<QWidget *>(name);
    }

    // What a person sees: the level, the question on the strip (or intro / result) with the ticks
    // of its boxes, the control with the focus, and the pages opened.
    QString screen() const
    {
        // One snapshot serves the whole text, so level, question, ticks and focus belong to the
        // same moment.
        const SeenTestWindow seen = windows.seen();
        QString shown;
        switch (seen.state) {
        case SeenTestWindow::State::Intro:
            shown = QStringLiteral("intro");
            break;
        case SeenTestWindow::State::Question:
            // The snapshot counts questions from 0 and the text from 1, while the level stays
            // counted from 0: question 30 of the snapshot reads "level 1, question 31".
            shown = QStringLiteral("question %1").arg(seen.question + 1);
            break;
        case SeenTestWindow::State::Result:
            shown = QStringLiteral("result");
            break;
        case SeenTestWindow::State::Unclear:
            shown = QStringLiteral("unclear");
            break;
        }
        QString ticks;
        // One character for each option that has a box, in order: four options with the last
        // ticked give "---x". The length therefore also checks how many options are offered.
        for (const SeenOption &option : seen.options) {
            if (option.box)
                ticks += option.ticked ? QLatin1Char('x') : QLatin1Char('-');
        }
#ifdef Q_OS_WIN
        const QStringList opened = openedThroughServices;
#else
        const QStringList opened = opener.openedNames();
#endif
        // The level is filled in first, then the four strings take %2 to %5 together. With no
        // boxes the ticks are empty but the space before them stays, hence "intro ," and "result
        // ," in the expected texts. With no page opened the last part is empty, so a row that
        // expects none simply ends at the focus.
        return QStringLiteral("level %1, %2 %3, focus %4%5")
            .arg(seen.level)
            .arg(shown, ticks, seen.focus,
                 opened.isEmpty() ? QString() : ", opened " + opened.join(QLatin1Char(' ')));
    }

private slots:
    void initTestCase()
    {
#ifdef Q_OS_WIN
        // The handler is called by its name through the meta-object system, so openPage must
        // remain a slot taking a QUrl; renaming it breaks this string without a compile error.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openPage");
#else
        // A failure here stops the run before any test function.
        QVERIFY(opener.isValid());
        opener.use();
#endif
    }

    void cleanupTestCase()
    {
#ifdef Q_OS_WIN
        // The registration is process-wide and holds a pointer to this object, so it must not
        // outlive it.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
#endif
    }

    void init()
    {
        // Without this a page opened in one row would still show as "opened index.html" in the
        // next.
        opener.forget();
        openedThroughServices.clear();
        QVERIFY(windows.open());
        // QApplication::focusWidget() gives null while no window of the program is active, and
        // activation arrives asynchronously, so each row waits for it before touching the focus.
        QApplication::setActiveWindow(windows.form);
        QVERIFY(QTest::qWaitForWindowActive(windows.form));
    }

    void cleanup()
    {
        windows.close();
    }

    void testWindowKeys_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("after");

        // Plain ints, because the type of each value streamed into a row must match its column's
        // type; testWindowKeys() casts them back to Qt's enums.
        const int none = Qt::NoModifier;
        const int ctrl = Qt::ControlModifier;
        const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
        const int keypad = Qt::KeypadModifier;
        // Buttons: Return and Enter press the focused one, as Space does. A question shown takes
        // the focus to its first option, so that a second press cannot start the level again.
        QTest::newRow("Return on Start") << ""
                                         << "BitBtn2" << int(Qt::Key_Return) << none
                                         << "level 0, question 1 ----, focus option 0";
        QTest::newRow("Enter on Next in the intro") << ""
                                                    << "BitBtn1" << int(Qt::Key_Enter) << keypad
                                                    << "level 0, question 1 ----, focus option 0";
        QTest::newRow("Return on Next") << "S"
                                        << "BitBtn1" << int(Qt::Key_Return) << none
                                        << "level 0, question 2 ----, focus option 0";
        QTest::newRow("Return on Back") << "SN"
                                        << "BitBtn4" << int(Qt::Key_Return) << none
                                        << "level 0, question 1 ----, focus option 0";
        QTest::newRow("Space on Next") << "S"
                                       << "BitBtn1" << int(Qt::Key_Space) << none
                                       << "level 0, question 2 ----, focus option 0";
        // Back from the result returns to the last question of the level, the 30th, which has five
        // options and so five dashes.
        QTest::newRow("Return on Back in the result")
            << through(0) << "BitBtn4" << int(Qt::Key_Return) << none
            << "level 0, question 30 -----, focus option 0";
        QTest::newRow("Return on a box does nothing") << "S"
                                                      << "option 0" << int(Qt::Key_Return) << none
                                                      << "level 0, question 1 ----, focus option 0";
        // Digits tick and untick the options of the question on screen, wherever the focus is.
        QTest::newRow("1 on Next")
            << "S"
            << "BitBtn1" << int(Qt::Key_1) << none << "level 0, question 1 x---, focus BitBtn1";
        QTest::newRow("4 on a box")
            << "S"
            << "option 0" << int(Qt::Key_4) << none << "level 0, question 1 ---x, focus option 0";
        QTest::newRow("keypad 2 on the tabs")
            << "S"
            << "tabs" << int(Qt::Key_2) << keypad << "level 0, question 1 -x--, focus tabs";
        // Level 3 begins at question 91, and eighteen steps on from there reach 91 + 18 = 109, a
        // question with six options.
        QTest::newRow("6 of six options")
            << "3S" + QString(18, QLatin1Char('N')) << "BitBtn1" << int(Qt::Key_6) << none
            << "level 3, question 109 -----x, focus BitBtn1";
        // The third question has no fourth box, so the key must change neither ticks nor focus.
        QTest::newRow("4 of three options")
            << "SNN"
            << "BitBtn1" << int(Qt::Key_4) << none << "level 0, question 3 ---, focus BitBtn1";
        QTest::newRow("7") << "S"
                           << "BitBtn1" << int(Qt::Key_7) << none
                           << "level 0, question 1 ----, focus BitBtn1";
        QTest::newRow("1 in the intro")
            << ""
            << "BitBtn2" << int(Qt::Key_1) << none << "level 0, intro , focus BitBtn2";
        QTest::newRow("1 in the result") << through(1) << "BitBtn1" << int(Qt::Key_1) << none
                                         << "level 1, result , focus BitBtn1";
        // Levels: as a click on the next or previous tab, round the ends.
        QTest::newRow("Ctrl+Tab") << "S"
                                  << "BitBtn1" << int(Qt::Key_Tab) << ctrl
                                  << "level 1, question 31 ----, focus option 0";
        // The box with the focus leaves with its question; the focus goes to the new first one.
        QTest::newRow("Ctrl+PgDown on a box") << "S"
                                              << "option 1" << int(Qt::Key_PageDown) << ctrl
                                              << "level 1, question 31 ----, focus option 0";
        // Qt reports Shift+Tab as Key_Backtab with Shift still held. Going back from level 0 leads
        // to level 3, whose first question is 3 * 30 + 1 = 91.
        QTest::newRow("Ctrl+Shift+Tab round the start")
            << "S"
            << "tabs" << int(Qt::Key_Backtab) << ctrlShift
            << "level 3, question 91 --, focus option 0";
        QTest::newRow("Ctrl+PgUp") << "2S"
                                   << "BitBtn2" << int(Qt::Key_PageUp) << ctrl
                                   << "level 1, question 31 ----, focus option 0";
        QTest::newRow("Ctrl+Tab round the end")
            << "3SN"
            << "BitBtn1" << int(Qt::Key_Tab) << ctrl << "level 0, question 1 ----, focus option 0";
        // Into a level stepped through, the box with the focus leaves: the focus goes to Rezult.
        QTest::newRow("Ctrl+Tab from a box to a level stepped through")
            << through(1) + "0S"
            << "option 2" << int(Qt::Key_Tab) << ctrl << "level 1, result , focus BitBtn1";
        // Changing level in the intro keeps to the intro, whereas from a question it leads to the
        // first question of a level not yet stepped through.
        QTest::newRow("Ctrl+Tab in the intro")
            << ""
            << "BitBtn2" << int(Qt::Key_Tab) << ctrl << "level 1, intro , focus BitBtn2";
        // Level 1 is finished before level 0 is started again, so coming back to it shows its
        // result, not question 31.
        QTest::newRow("Ctrl+Tab to a level stepped through")
            << through(1) + "0S"
            << "BitBtn1" << int(Qt::Key_Tab) << ctrl << "level 1, result , focus BitBtn1";
        // The link: after the buttons, and pressed by Return, Enter or Space as by a click.
        QTest::newRow("Tab from the last button")
            << ""
            << "BitBtn4" << int(Qt::Key_Tab) << none << "level 0, intro , focus Label1";
        QTest::newRow("Return on the link") << ""
                                            << "Label1" << int(Qt::Key_Return) << none
                                            << "level 0, intro , focus Label1, opened index.html";
        QTest::newRow("Enter on the link") << "S"
                                           << "Label1" << int(Qt::Key_Enter) << keypad
                                           << "level 0, question 1 ----, focus Label1, opened "
                                              "index.html";
        QTest::newRow("Space on the link") << ""
                                           << "Label1" << int(Qt::Key_Space) << none
                                           << "level 0, intro , focus Label1, opened index.html";
        QTest::newRow("a letter on the link")
            << ""
            << "Label1" << int(Qt::Key_A) << none << "level 0, intro , focus Label1";
    }

    // Plays the script to reach the state, puts the focus on the control, sends one key and
    // compares the whole of screen(), so an unwanted side effect fails the row as well as a
    // missing change.
    void testWindowKeys()
    {
        QFETCH(QString, script);
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, after);

        play(*windows.form, script);
        QWidget *target = named(focus);
        // QVERIFY leaves the function on failure, so a null target is not used below; a hidden
        // control could not take the focus.
        QVERIFY(target && target->isVisible());
        target->setFocus(Qt::OtherFocusReason);
        QCOMPARE(QApplication::focusWidget(), target);
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // The opener records the page once it has started.
        QTRY_COMPARE(screen(), after);
    }

    // Here `after` is "open" or "closed", the state of the results window right after the key,
    // with ", save dialog" added if one appeared.
    void resultsWindowKeys_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("after");
        QTest::newRow("Return on Close") << "BitBtn4" << int(Qt::Key_Return) << "closed";
        QTest::newRow("Enter on Back") << "BitBtn1" << int(Qt::Key_Enter) << "closed";
        QTest::newRow("Space on Close") << "BitBtn4" << int(Qt::Key_Space) << "closed";
        QTest::newRow("Return on Save") << "BitBtn3" << int(Qt::Key_Return) << "open, save dialog";
        QTest::newRow("Return on the chart") << "Chart1" << int(Qt::Key_Return) << "open";
        QTest::newRow("Esc on Close") << "BitBtn4" << int(Qt::Key_Escape) << "open";
    }

    // The results window is modal, so the click that opens it returns only once it is closed. The
    // work on it must be registered beforehand and runs while that click is still waiting.
    void resultsWindowKeys()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(QString, after);

        play(*windows.form, through(0));
        // Stays empty if no modal window comes up, which matches no row.
        QString seen;
        onNextModal([&](QWidget *modal) {
            QWidget *target = modal->findChild<QWidget *>(focus);
            target->setFocus(Qt::OtherFocusReason);
            bool dialog = false;
            // The save dialog blocks the key press in the same way, so its handler must also be in
            // place before the key is sent.
            if (focus == QLatin1String("BitBtn3"))
                onNextModal(
                    [&](QWidget *save) {
                        // Another kind of modal window is closed too but leaves `dialog` false, so
                        // the row then reads "open" and fails.
                        dialog = qobject_cast<QFileDialog *>(save) != nullptr;
                        save->close();
                    },
                    modal);
            QTest::keyClick(target, Qt::Key(key));
            // Read before the close below, which would otherwise make each row read "closed".
            seen = modal->isVisible() ? QStringLiteral("open") : QStringLiteral("closed");
            if (dialog)
                seen += QStringLiteral(", save dialog");
            // Rows that leave the window open need this, or the click that opened it would not
            // return.
            if (modal->isVisible())
                modal->close();
        });
        QTest::mouseClick(windows.form->BitBtn1, Qt::LeftButton);
        QCOMPARE(seen, after);
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
