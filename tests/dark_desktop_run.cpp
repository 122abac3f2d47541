// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

// The program's two windows as a desktop with a dark theme shows them: Qt's Fusion style with a
// dark palette, which Qt on this platform cannot take from the desktop by itself. Used by
// scripts/screenshots.sh; the windows and their handlers are the program's own.
#include "DarkPalette.h"
#include "desktop/Language.h"
#include "forms/ProgramWindows.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(darkPalette());
    // In the desktop's language, as the program itself starts.
    useLanguage(systemLanguage());
    const ProgramWindows windows;
    windows.testWindow()->show();
    return QApplication::exec();
}
