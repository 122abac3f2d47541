// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "printing/linux/CupsPrintJob.h"

#include "desktop/ErrorDisplay.h"
#include "printing/DefaultPrinter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QTemporaryFile>

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("PrintJob", text);
}

} // namespace

std::unique_ptr<PrintJob> DefaultPrinter::openJob(int dotsPerInch, int lineHeight)
{
    return std::make_unique<CupsPrintJob>(dotsPerInch, lineHeight);
}

CupsPrintJob::CupsPrintJob(int dotsPerInch, int lineHeight)
    : PaintedPrintJob(dotsPerInch, lineHeight)
{}

void CupsPrintJob::begin()
{
    // Everything the job needs to know of the printer, its page included, is asked of the print
    // server here, off this thread and under the job's deadline: Qt's own printer lookup and
    // page set-up would ask the server again on this thread, and wait on a hung one for minutes.
    service.emplace();
    ready = service->readyDefaultPrinter();

    QTemporaryFile temporary(QDir::tempPath() + QStringLiteral("/lexorin-print-XXXXXX.pdf"));
    if (!temporary.open()) {
        throw PlatformError(
            tr("The print job could not be prepared: %1").arg(temporary.errorString()));
    }
    // Removed when the last of its users lets go of it: the job, or a hand-over that is still
    // running after the job gave up waiting for it.
    temporary.setAutoRemove(false);
    file = SharedFile(new QString(temporary.fileName()), [](const QString *name) {
        QFile::remove(*name);
        delete name;
    });
    temporary.close();

    // The page is the printer's own, margins included, so the rows land where they would if the
    // printer drew them itself. The pages are written by a PDF writer, not by a QPrinter, which
    // would ask the print server again, on this thread, for its default printer.
    auto pdf = std::make_unique<QPdfWriter>(*file);
    pdf->setPageLayout(ready.layout);
    pdf->setResolution(dotsPerInch);
    pdf->setTitle(documentName);
    if (!startPainting(std::move(pdf))) {
        throw PlatformError(
            tr("The printer \"%1\" could not start the print job.").arg(ready.name));
    }
}

void CupsPrintJob::newPage()
{
    if (!pages()->newPage())
        throw PlatformError(tr("The printer \"%1\" could not start a new page.").arg(ready.name));
}

void CupsPrintJob::end()
{
    if (!finishPainting()) {
        throw PlatformError(
            tr("The printer \"%1\" could not finish the print job.").arg(ready.name));
    }
    submitted = service->submitPdf(ready.name, file, documentName, ready.media);
}

PrintJob::FollowUp CupsPrintJob::followUp() const
{
    if (submitted <= 0)
        return {};
    return [printer = ready.name, job = submitted] {
        return PrintService::jobProblem(printer, job);
    };
}
