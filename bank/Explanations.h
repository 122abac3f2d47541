// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#pragma once

#include "bank/QuestionBank.h"
#include "bank/TranslatableText.h"

// Why the keyed answers of each question are right, in bank order beside the questions: the rule
// the question tests and why each right option is right, in words a learner of that level can
// read. Why a wrong option is wrong is its own note (bank/OptionNotes), shown only to the learner
// who ticked it, so the explanation does not say it again. The review of a scored level and the
// practice show them. Each is marked for the catalogues (context "Explanations"), told apart there
// by its question, "question 1".
extern const TranslatableText kExplanations[];

// The explanation of the question at `bankIndex`, in the language of the interface.
QString explanationOf(int bankIndex);
