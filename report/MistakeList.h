// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#pragma once

#include "bank/QuestionBank.h"

#include <QStringList>

// The list of mistakes of one scored level, the program's one text format: a header, an entry for
// each wrongly answered question quoting its correct and given answers, and a footer.

// Right only when the ticks equal the correct flags exactly over the question's options.
bool isAnsweredWrong(const TVopros &question, const AnswerRow &ticks);

// The stem with the correct option put in its first gap (or, without a gap, in front of the stem),
// numbered by bank index plus 1.
QString correctAnswerLine(int bankIndex, const TVopros &question, int option);

// Every ticked option in option order, after a label whose indent depends on the bank index.
QString givenAnswerLine(int bankIndex, const TVopros &question, const AnswerRow &ticks);

QStringList mistakesHeader();
QStringList mistakesFooter();

// The entry of a question answered wrong: a C.A. line for each correct option in option order, the
// G.A. line and a line holding a single blank. Scoring a level (LevelResult) writes the list.
QStringList mistakeEntry(int bankIndex, const TVopros &question, const AnswerRow &ticks);
