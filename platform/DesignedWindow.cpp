// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "platform/DesignedWindow.h"

#include "platform/DesignFont.h"

#include <QIcon>
#include <QWidget>

void applyDesignedWindow(QWidget *window)
{
    // The layouts are drawn for "MS Sans Serif" at pixel heights; where that face is missing the
    // platform's fallback stands in at the same heights.
    QFont formFont(QStringLiteral("MS Sans Serif"));
    setDesignHeight(formFont, -11);
    window->setFont(formFont);
    window->setFixedSize(window->size());
    window->setWindowIcon(QIcon(QStringLiteral(":/assets/lexorin.ico")));
}
