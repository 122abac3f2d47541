// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>

// The built-in content of the question bank, in bank order. An item has as many options as it
// has entries with a text; the rest of its six places stay empty.
struct BuiltInOption
{
    const char *text;
    quint8 correct;
};

struct BuiltInQuestion
{
    const char *stem;
    BuiltInOption options[6];
};

extern const BuiltInQuestion kBuiltInQuestions[];
