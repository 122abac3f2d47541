// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

// For a panel that takes the keyboard focus as one piece: while it has the focus, a frame in the
// palette's highlight around it, wide enough to be seen. Called at the end of its paintEvent.
void drawFocusFrame(QWidget *panel);
