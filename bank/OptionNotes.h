// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#pragma once

#include "bank/TranslatableText.h"

#include <QString>

// Why an option that is not a right answer is wrong in its question: one short sentence for the
// learner who ticked it, beside the explanations of the questions. A note is named by its
// question's number and its option's text, so that it follows the option wherever it stands. Its
// English is marked for the catalogues (context "OptionNotes"), told apart there by the question
// and the option, "question 1: an".
struct OptionNote
{
    int number;
    const char *option;
    TranslatableText note;
};

extern const OptionNote kOptionNotes[];
extern const int kOptionNoteCount;

// The note of option `option` of the question at `bankIndex`, in the language of the interface;
// empty for a right answer, which never has one, and for a place beyond the question's options.
QString optionNoteOf(int bankIndex, int option);
