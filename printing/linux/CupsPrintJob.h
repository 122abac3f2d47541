// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#pragma once

#include "printing/PaintedPrintJob.h"
#include "printing/linux/PrintService.h"

#include <QBuffer>
#include <QString>

#include <optional>

// The default printer's job on Linux: the pages are written as PDF in the default printer's page
// layout and handed to the print server by ourselves, so that a printer that refuses the job is
// reported instead of taken for printed, and what became of the job can be asked later.
class CupsPrintJob : public PaintedPrintJob
{
public:
    CupsPrintJob(int dotsPerInch, int lineHeight);
    ~CupsPrintJob() override;

    void begin() override;
    void newPage() override;
    void end() override;
    QString destination() const override { return ready.name; }
    FollowUp followUp() const override;

private:
    // Every question of the job, from the first to the hand-over, shares its one deadline.
    std::optional<PrintService> service;
    ReadyPrinter ready;
    SharedFile file;
    // The pages as they are made, written to `file` whole at the end.
    QBuffer pdfBytes;
    // The server's id of the job once end() has handed it over, 0 before.
    int submitted = 0;
};
