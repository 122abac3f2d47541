// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#pragma once

class QAbstractButton;

// Gives a check box an outline that stands out from the face around it by at least 3:1 in any
// palette, light or dark, so that an unticked box is seen as a box. The styles draw it in a shade
// of the face itself, which on a dark desktop all but vanishes. The rest of the box is drawn by
// the application's style, as before.
void outlineBox(QAbstractButton *box);
