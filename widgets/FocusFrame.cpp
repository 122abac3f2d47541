// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "widgets/FocusFrame.h"

#include <QPainter>
#include <QWidget>

void drawFocusFrame(QWidget *panel)
{
    if (!panel->hasFocus())
        return;
    QPainter painter(panel);
    painter.setPen(QPen(panel->palette().color(QPalette::Highlight), 3));
    painter.drawRect(panel->rect().adjusted(1, 1, -2, -2));
}
