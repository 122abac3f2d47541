// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#pragma once

// A text of the bank for a learner, written in English and marked for the catalogues with
// QT_TRANSLATE_NOOP3(context, source, comment), which gives the pair: `comment` tells it apart
// from the same English elsewhere and tells a translator which question it belongs to. The text
// is translated where it is shown, with QCoreApplication::translate(context, source, comment).
struct TranslatableText
{
    const char *source;
    const char *comment;
};
