// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

// The floor that Lexorin's start-up is measured against: a bare window of the test window's size
// in a program that links the same Qt modules and builds one chart view, and does nothing else.

#include <QApplication>
#include <QChartView>
#include <QPrintDialog>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // Referenced so that the linker keeps Qt Print Support among the libraries loaded at start.
    const void *volatile printSupport = &QPrintDialog::staticMetaObject;
    (void)printSupport;

    QWidget window;
    window.resize(554, 401);
    QChartView chartView;
    window.show();
    return QApplication::exec();
}
