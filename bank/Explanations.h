// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#pragma once

#include "bank/QuestionBank.h"

// Why the keyed answers of each question are right, in bank order beside the questions: the rule
// the question tests and why each right option is right, in words a learner of that level can
// read. Why a wrong option is wrong is its own note (bank/OptionNotes), shown only to the learner
// who ticked it, so the explanation does not say it again. The review of a scored level and the
// practice show them.
extern const char *const kExplanations[];

QString explanationOf(int bankIndex);
