// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

// The print job of Windows on the real default printer. scripts/windows.sh runs it under Wine,
// whose default printer is the PDF printer of the tests' own print server, and then reads back
// the pages that reached that printer.

#include "desktop/ErrorDisplay.h"
#include "printing/DefaultPrinter.h"
#include "report/ReportOutput.h"

#include <QPrinterInfo>
#include <QTest>

class TestWindowsPrinting : public QObject
{
    Q_OBJECT

private slots:
    // 57 numbered lines: a full page of 56, and the last line alone on a second page.
    void printsOnTheDefaultPrinter()
    {
        const QString expected = qEnvironmentVariable("LEXORIN_PRINTER");
        if (expected.isEmpty())
            QSKIP("LEXORIN_PRINTER names no printer of the tests' own print server.");
        QCOMPARE(QPrinterInfo::defaultPrinter().printerName(), expected);

        QStringList lines;
        for (int i = 1; i <= 57; ++i)
            lines << QStringLiteral("Line %1").arg(i);
        const std::unique_ptr<PrintJob> job =
            DefaultPrinter::openJob(ReportPage::DotsPerInch, ReportPage::LinePitch);
        try {
            printReport(lines, *job);
        } catch (const std::exception &error) {
            QFAIL(error.what());
        }
    }

    // Run with LEXORIN_NO_PRINTER set where Windows knows no printer at all (under Wine: its
    // print server is not there).
    void reportsThatNoPrinterIsInstalled()
    {
        if (qEnvironmentVariableIsEmpty("LEXORIN_NO_PRINTER"))
            QSKIP("LEXORIN_NO_PRINTER is not set: this system may have printers.");
        QVERIFY(QPrinterInfo::availablePrinterNames().isEmpty());

        const std::unique_ptr<PrintJob> job =
            DefaultPrinter::openJob(ReportPage::DotsPerInch, ReportPage::LinePitch);
        QString message;
        try {
            printReport({QStringLiteral("a line")}, *job);
        } catch (const std::exception &error) {
            message = QString::fromStdString(error.what());
        }
        QCOMPARE(message, QStringLiteral("No printer is installed."));
    }
};

QTEST_MAIN(TestWindowsPrinting)
#include "tst_windowsprinting.moc"
