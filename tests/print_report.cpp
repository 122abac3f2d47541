// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "printing/DefaultPrinter.h"
#include "report/ReportOutput.h"

#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <exception>

// Not a test: prints three lines on the default printer through the program's own print job, as
// "Print" does, so that a test can end it part way with a signal; says "printed" or why not.
int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList lines{QStringLiteral("line 1"), QStringLiteral("line 2"),
                            QStringLiteral("line 3")};
    int status = 0;
    try {
        const std::unique_ptr<PrintJob> job =
            DefaultPrinter::openJob(ReportPage::DotsPerInch, ReportPage::LinePitch);
        printReport(lines, *job);
        std::puts("printed");
    } catch (const std::exception &error) {
        std::puts(error.what());
        status = 1;
    }
    DefaultPrinter::finish();
    return status;
}
