// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "forms/TestNarration.h"

#include "desktop/Accessibility.h"
#include "desktop/Announcer.h"
#include "forms/Unit1.h"
#include "report/Spoken.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QTabBar>

#include <algorithm>

namespace {

int tickedQuestions(int level)
{
    const int first = firstQuestionOf(LevelCounts, level);
    int ticked = 0;
    for (int q = first; q < first + LevelCounts[level]; ++q)
        ticked += std::any_of(GivenAnswers[q].begin(), GivenAnswers[q].end(),
                              [](quint8 tick) { return tick == 1; });
    return ticked;
}

} // namespace

TestNarration::TestNarration(TForm1 &window) : window(window)
{
    // The caption's brackets and leading blanks are for the eye.
    window.setAccessibleName(spokenText(window.windowTitle()));
    describeAsTabBar(window.TabControl1->tabBar());
    for (int k = 0; k < kMaxOptions; ++k)
        labelControl(OptionBoxes[k], OptionLabels[k]);
    // Said as a teacher says them; the captions keep their arrows.
    window.BitBtn1->setAccessibleName(tr("Next"));
    window.BitBtn4->setAccessibleName(tr("Back"));
    window.BitBtn2->setAccessibleDescription(
        tr("Clears the ticks of this level and begins it again."));
}

// Names are said as words ("nothing, leave the gap empty"), never as the screen's symbols.
void TestNarration::describeShownQuestion()
{
    QuestionLabel->setAccessibleDescription(tr("Question %1 of %2, %3")
                                                .arg(LevelPos[CurrentLevel] + 1)
                                                .arg(LevelCounts[CurrentLevel])
                                                .arg(LevelNames->at(CurrentLevel)));
    QAccessibleEvent changed(QuestionLabel.data(), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
    const TVopros &question = *Questions[ShownQuestion];
    // The sentence around the level's name is said as words too (a translation may quote the
    // name); the stem, already in words, goes in last.
    //: Heard on the first option of each question: its place, the level and the stem.
    questionHeard = spokenText(tr("Question %1 of %2, %3. %4")
                                   .arg(LevelPos[CurrentLevel] + 1)
                                   .arg(LevelCounts[CurrentLevel])
                                   .arg(LevelNames->at(CurrentLevel)))
                        .arg(spokenStem(question));
    for (int k = 0; k < question.Count; ++k) {
        OptionBoxes[k]->setAccessibleName(spokenOption(question.Options[k]));
        OptionBoxes[k]->setAccessibleDescription(k == 0 ? questionHeard : QString());
    }
}

void TestNarration::tellShownQuestion()
{
    announce(questionHeard);
}

void TestNarration::mainButtonAsks()
{
    window.BitBtn1->setAccessibleName(tr("Next"));
}

void TestNarration::mainButtonScores()
{
    window.BitBtn1->setAccessibleName(tr("Result"));
}

void TestNarration::tellEndOfLevel()
{
    const int L = CurrentLevel;
    //: Said when the learner steps past a level's last question; "Result" is the button that
    //: reads "Rezult".
    announce(tr("End of the %1. You answered %n of %2 questions. Result shows your score.", nullptr,
                tickedQuestions(L))
                 .arg(LevelNames->at(L))
                 .arg(LevelCounts[L]));
}

// A new question has told of itself; otherwise the level is told, as nothing else changes.
void TestNarration::tellLevelChosen()
{
    if (FirstShow == 1)
        announce(tr("%1. Start begins it.").arg(LevelNames->at(CurrentLevel)));
    else if (Asking == 0)
        tellEndOfLevel();
}
