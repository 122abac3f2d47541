// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#pragma once

#include "bank/QuestionBank.h"

#include <QString>

// What a screen reader is handed to speak, where the screen's typography would be spoken as
// symbols. Screen readers by default name quotes, brackets, dashes, slashes, colons and
// semicolons aloud ("quote", "left paren", "semi"); a teacher reading the same text aloud says
// none of them. The screen keeps its typography; only the spoken text is written out in words.

// A text with its symbols turned into the words a teacher would say, or into pauses.
QString spokenText(const QString &text);

// A stem on one line, its gap said as "blank".
QString spokenStem(const TVopros &question);

// An option as a teacher says it: "- (=nothing)" is "nothing, leave the gap empty".
QString spokenOption(const QString &option);
