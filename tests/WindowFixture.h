// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#pragma once

#include "ModalHelpers.h"
#include "ResultFixture.h"
#include "forms/ProgramWindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QStringList>
#include <QTabBar>
#include <QTest>

#include <functional>
#include <memory>

// The bank as the tests know it, built afresh from the built-in questions, apart from the one the
// test window holds.
inline const QuestionTable &referenceBank()
{
    static const QuestionTable bank = [] {
        QuestionTable built;
        BuildQuestionBank(built, LevelCounts);
        return built;
    }();
    return bank;
}

// One row of a question's options as it stands on the tab strip: its box and its label.
struct SeenOption
{
    int row = 0;          // 0 for the row of the first option
    bool box = false;     // the box is on the strip
    bool label = false;   // the label is on the strip
    bool visible = false; // both are visible
    bool ticked = false;
    QString text; // the label's
    QPoint boxAt; // where each stands on the strip
    QPoint labelAt;

    bool whole() const { return box && label && visible; }
};

// What a person sees of the test window, read off its controls alone; each suite formats or
// compares what it needs of it. The state is worked out from what is seen: the intro (the picture
// at full height, nothing asked), a question of the bank (its stem and every option row in its
// place), or the result (the level stepped through, "Rezult" on the main button); anything else
// is unclear.
struct SeenTestWindow
{
    enum class State
    {
        Intro,
        Question,
        Result,
        Unclear
    };

    int level = -1;  // the selected tab
    QString caption; // the main button's
    bool pictureVisible = false;
    int pictureHeight = 0;
    bool instructions = false; // the line above the questions
    bool stemOnStrip = false;  // the question label is on the tab strip
    bool stemVisible = false;
    QString stem;
    QSize stemSize;
    QList<SeenOption> options; // the rows with a box or a label on the strip, in row order
    QString focus;             // "option K", "tabs", or the focused control's object name

    State state = State::Unclear;
    int question = -1; // the bank index of the question whose stem and options are on the strip

    // The texts and ticks of the option rows that are on the strip and visible.
    QStringList optionTexts() const
    {
        QStringList texts;
        for (const SeenOption &option : options) {
            if (option.label && option.visible)
                texts << option.text;
        }
        return texts;
    }
    QList<bool> ticks() const
    {
        QList<bool> ticked;
        for (const SeenOption &option : options) {
            if (option.box && option.visible)
                ticked << option.ticked;
        }
        return ticked;
    }
};

// The main button's two captions, "Next >" and "Rezult", in the language the windows speak.
inline QString nextCaption()
{
    return QCoreApplication::translate("Form1", "Next >");
}

inline QString rezultCaption()
{
    return QCoreApplication::translate("TForm1", "Rezult");
}

inline SeenTestWindow seenOn(const TForm1 &form)
{
    SeenTestWindow seen;
    const TabStrip &strip = *form.TabControl1;
    seen.level = strip.TabIndex();
    seen.caption = form.BitBtn1->text();
    seen.pictureVisible = form.Image1->isVisible();
    seen.pictureHeight = form.Image1->height();
    seen.instructions = form.Label4->isVisible();
    if (QuestionLabel) {
        seen.stemOnStrip = strip.holds(QuestionLabel);
        seen.stemVisible = QuestionLabel->isVisible();
        seen.stem = QuestionLabel->text();
        seen.stemSize = QuestionLabel->size();
    }
    for (int k = 0; k < kMaxOptions; ++k) {
        SeenOption option;
        option.row = k;
        option.box = strip.holds(OptionBoxes[k]);
        option.label = strip.holds(OptionLabels[k]);
        option.visible = OptionBoxes[k]->isVisible() && OptionLabels[k]->isVisible();
        option.ticked = OptionBoxes[k]->isChecked();
        option.text = OptionLabels[k]->text();
        option.boxAt = OptionBoxes[k]->pos();
        option.labelAt = OptionLabels[k]->pos();
        if (option.box || option.label)
            seen.options << option;
    }

    QWidget *focus = QApplication::focusWidget();
    seen.focus = focus ? focus->objectName() : QString();
    for (int k = 0; k < kMaxOptions; ++k) {
        if (focus == OptionBoxes[k])
            seen.focus = QStringLiteral("option %1").arg(k);
    }
    if (focus == strip.tabBar())
        seen.focus = QStringLiteral("tabs");

    const QuestionTable &bank = referenceBank();
    for (int i = 0; i < kBankSize && seen.question < 0; ++i) {
        const TVopros &q = *bank[i];
        bool same = q.Text == seen.stem && seen.options.size() == q.Count;
        for (int k = 0; same && k < q.Count; ++k)
            same = seen.options[k].row == k && seen.options[k].text == q.Options[k];
        if (same)
            seen.question = i;
    }

    const bool asking = seen.caption == nextCaption();
    const bool pictureGone = seen.pictureHeight == 0;
    if (seen.pictureVisible && seen.pictureHeight == 260 && !seen.instructions && asking &&
        seen.stem.isEmpty() && seen.options.isEmpty()) {
        seen.state = SeenTestWindow::State::Intro;
    } else if (pictureGone && seen.instructions && seen.caption == rezultCaption() &&
               !seen.stemOnStrip && seen.options.isEmpty()) {
        seen.state = SeenTestWindow::State::Result;
    } else if (pictureGone && seen.instructions && asking && seen.stemOnStrip && seen.stemVisible &&
               seen.stemSize == QSize(505, 50) && seen.question >= 0) {
        bool inPlace = true;
        for (const SeenOption &option : std::as_const(seen.options)) {
            const int top = 170 + 20 * option.row;
            inPlace = inPlace && option.whole() && option.boxAt == QPoint(180, top) &&
                      option.labelAt == QPoint(220, top);
        }
        if (inPlace)
            seen.state = SeenTestWindow::State::Question;
    }
    return seen;
}

// The program's windows as the program opens them: the test window shown and taking input, the
// results window created hidden. Each suite holds one and opens it afresh for every test.
struct TestWindows
{
    std::unique_ptr<ProgramWindows> program;
    TForm1 *form = nullptr;
    TForm2 *results = nullptr;

    // Returns whether the test window came up on screen; use as QVERIFY(windows.open()).
    [[nodiscard]] bool
    open(const ProgramWindows::ResultsWindowMaker &makeResults = ProgramWindows::makeResultsWindow)
    {
        close();
        program = std::make_unique<ProgramWindows>(makeResults);
        form = program->testWindow();
        results = program->resultsWindow();
        form->show();
        return QTest::qWaitForWindowExposed(form);
    }

    SeenTestWindow seen() const { return seenOn(*form); }

    // Everything of the test that a look at the results, a review or a practice must leave as it
    // was: the ticks, the positions, the scores, the list of mistakes and the state of the window.
    struct State
    {
        AnswerTable ticks;
        std::array<quint32, kLevelCount> positions;
        LevelTable errors;
        QStringList mistakes;
        QString caption;
        quint8 firstShow, asking;

        static State now()
        {
            return {GivenAnswers,           LevelPos,  LevelErrors, LastResult->mistakes,
                    Form1->BitBtn1->text(), FirstShow, Asking};
        }
        bool operator==(const State &o) const
        {
            return ticks == o.ticks && positions == o.positions && errors == o.errors &&
                   mistakes == o.mistakes && caption == o.caption && firstShow == o.firstShow &&
                   asking == o.asking;
        }
    };

    void close()
    {
        program.reset();
        form = nullptr;
        results = nullptr;
    }
};

// Plays a script of user actions on the test window: S Start, N Next (or Rezult, closing the
// results window it opens at once), B Back, 0-3 a click on that level's tab, a-f a click on the
// box of the question's first to sixth option.
inline void play(TForm1 &form, const QString &script)
{
    for (const QChar action : script) {
        const char code = action.toLatin1();
        if (code >= 'a' && code < 'a' + kMaxOptions) {
            QTest::mouseClick(OptionBoxes[code - 'a'], Qt::LeftButton);
            continue;
        }
        switch (code) {
        case 'S':
            QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
            break;
        case 'N':
            if (form.BitBtn1->text() == rezultCaption())
                onNextModal([](QWidget *modal) { modal->close(); });
            QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
            break;
        case 'B':
            QTest::mouseClick(form.BitBtn4, Qt::LeftButton);
            break;
        default: {
            QTabBar *tabs = form.TabControl1->tabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, {},
                              tabs->tabRect(action.digitValue()).center());
        }
        }
    }
}

// The script that picks `level`, starts it and steps past its last question.
inline QString through(int level)
{
    return QString::number(level) + QLatin1Char('S') +
           QString(kQuestionsPerLevel, QLatin1Char('N'));
}

// Lines that say where they stand: "line 1", "line 2", ...
inline QStringList numberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("line %1").arg(i);
    return lines;
}

// Shows `window` through ActivateMy holding `lines`, presses "Print" from inside its modal loop and
// closes it with "Close". Returns the texts of the message boxes that "Print" opened;
// `whilePrinting` runs right before the press and `stayedOpen` tells whether the window was still
// open after it.
inline QStringList pressPrint(TForm2 &window, const QStringList &lines, bool *stayedOpen = nullptr,
                              const std::function<void()> &whilePrinting = {})
{
    QStringList messages;
    onNextModal([&](QWidget *) {
        if (whilePrinting)
            whilePrinting();
        messages = messageBoxesDuring([&] { QTest::mouseClick(window.BitBtn2, Qt::LeftButton); });
        if (stayedOpen)
            *stayedOpen = window.isVisible();
        QTest::mouseClick(window.BitBtn4, Qt::LeftButton);
    });
    const LevelResult result = levelResult(30, 27, QStringLiteral("Basic Level"), lines);
    window.ActivateMy(result);
    return messages;
}
