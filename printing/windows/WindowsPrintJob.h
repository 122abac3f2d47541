// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#pragma once

#include "printing/PaintedPrintJob.h"

#include <QString>

class QPrinter;

// The default printer's job on Windows: the pages are drawn through Qt's native print engine
// straight onto the default printer, and the spooler is asked first whether that printer can take
// a job at all, so that a paused, failing or offline printer is reported instead of taken for
// printed.
class WindowsPrintJob : public PaintedPrintJob
{
public:
    WindowsPrintJob(int dotsPerInch, int lineHeight);

    void begin() override;
    void newPage() override;
    void end() override;
    QString destination() const override { return printerName; }

private:
    QString printerName;
    // The job's pages, owned by the painting.
    QPrinter *printer = nullptr;
};
