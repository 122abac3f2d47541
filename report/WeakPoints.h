// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#pragma once

#include "report/LevelResult.h"

#include <QString>

#include <vector>

// A learner's mistakes in a scored level, told back by grammar point: three wrong answers about
// articles are one weak point, not three separate questions.
struct WeakPoint
{
    // An index into kGrammarPoints.
    int point = 0;
    int wrong = 0;
    // The level's questions on the point.
    int asked = 0;
    // The wrongly answered ones, as indices into LevelResult::questions, in bank order.
    std::vector<int> mistakes;
};

// The points of the level's wrong answers, counted from the ticks the level was scored from: the
// most missed first, then the larger share of its questions missed, then in bank order.
std::vector<WeakPoint> weakPointsOf(const LevelResult &result);

// "Articles: 3 of 4 wrong", in the language of the interface.
QString weakPointText(const WeakPoint &weak);
