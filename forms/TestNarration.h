// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QCoreApplication>
#include <QString>

class TForm1;

// What a screen reader is told in the test window (Unit1) as the learner moves through the test:
// the window, its tabs, buttons and option boxes named as a teacher says them, each question told
// once where the focus lands, and the notices of what happens away from the focus (a level chosen,
// a level's end). The window calls it at each step, at the point where the words must be in place
// or be said; it reads the test state and changes nothing of it, and nothing that is seen.
class TestNarration
{
    // The words are the test window's, and so are their translations.
    Q_DECLARE_TR_FUNCTIONS(TForm1)

public:
    // Names the window, its tabs and buttons, and ties each option box to its label; the window's
    // controls, the question's included, must exist.
    explicit TestNarration(TForm1 &window);

    // The question at the level's position has just been put on the tab strip: the first option
    // carries its place, its level and its stem, the other options only themselves, so that
    // stepping through the options is short. Call it before the focus lands on the first option.
    void describeShownQuestion();
    // The same question said as a notice, for when the focus was on the first option already and
    // a screen reader would take its landing there as no news.
    void tellShownQuestion();

    // The main button's name as it is said: "Next" while questions are asked, "Result" past the
    // level's last one. Call it before the focus may land on the button.
    void mainButtonAsks();
    void mainButtonScores();

    // Past the level's last question: how many were answered, and what Result does.
    void tellEndOfLevel();
    // A level's tab chosen, once the window shows what the level has.
    void tellLevelChosen();

private:
    TForm1 &window;
    // What the first option carries for the question on the strip, said again by
    // tellShownQuestion.
    QString questionHeard;
};
