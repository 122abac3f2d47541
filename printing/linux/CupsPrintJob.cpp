// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "printing/linux/CupsPrintJob.h"

#include "printing/DefaultPrinter.h"
#include "report/PlatformError.h"
#include "report/SafeFile.h"
#include "report/SystemReason.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QTemporaryFile>

#include <climits>
#include <csignal>
#include <cstring>
#include <mutex>
#include <optional>

#include <unistd.h>

namespace {
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(PrintJob)
};

// While a job's file exists, SIGTERM and SIGINT remove it before they end the program as they
// would have: the file may wait seconds on a print server that does not answer, and nothing else
// would remove it. A signal that the program ignores or handles itself, such as during a save, is
// left as it is (EndingSignalGuard).
class FilesRemovedOnSignal
{
public:
    // The slot that `path` is kept in, or -1 when every slot is taken.
    int add(const QString &path)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        const QByteArray name = QFile::encodeName(path);
        for (int slot = 0; slot < Slots; ++slot) {
            if (used[slot] || name.size() >= PATH_MAX)
                continue;
            std::memcpy(paths[slot], name.constData(), size_t(name.size()) + 1);
            used[slot] = true;
            if (++count == 1)
                guard.emplace(removeAll);
            return slot;
        }
        return -1;
    }

    void remove(int slot)
    {
        if (slot < 0)
            return;
        const std::lock_guard<std::mutex> lock(mutex);
        used[slot] = false;
        if (--count == 0)
            guard.reset();
    }

private:
    static void removeAll(int signal)
    {
        for (int slot = 0; slot < Slots; ++slot) {
            if (used[slot])
                ::unlink(paths[slot]);
        }
        EndingSignalGuard::endAsTheSignalWould(signal);
    }

    static constexpr int Slots = 8;
    // Read by the signal handler, so plain memory that is never freed.
    static inline char paths[Slots][PATH_MAX] = {};
    static inline volatile std::sig_atomic_t used[Slots] = {};
    std::mutex mutex;
    int count = 0;
    std::optional<EndingSignalGuard> guard;
};

FilesRemovedOnSignal &filesRemovedOnSignal()
{
    // Never taken down: a hand-over may let go of its file while the program's statics are being
    // destroyed, and until then a signal must still find the file to remove.
    static FilesRemovedOnSignal &files = *new FilesRemovedOnSignal;
    return files;
}
} // namespace

std::unique_ptr<PrintJob> DefaultPrinter::openJob(int dotsPerInch, int lineHeight)
{
    return std::make_unique<CupsPrintJob>(dotsPerInch, lineHeight);
}

CupsPrintJob::CupsPrintJob(int dotsPerInch, int lineHeight)
    : PaintedPrintJob(dotsPerInch, lineHeight)
{}

CupsPrintJob::~CupsPrintJob()
{
    // A job given up part way ends its pages while the memory they go to is still there.
    if (painting())
        finishPainting();
}

void CupsPrintJob::begin()
{
    // Everything the job needs to know of the printer, its page included, is asked of the print
    // server here, off this thread and under the job's deadline: Qt's own printer lookup and
    // page set-up would ask the server again on this thread, and wait on a hung one for minutes.
    service.emplace();
    ready = service->readyDefaultPrinter();

    QTemporaryFile temporary(QDir::tempPath() + QStringLiteral("/lexorin-print-XXXXXX.pdf"));
    if (!temporary.open()) {
        throw PlatformError(Texts::tr("The print job could not be prepared: %1")
                                .arg(systemReasonOf(temporary.errorString())));
    }
    // Removed when the last of its users lets go of it: the job, or a hand-over that is still
    // running after the job gave up waiting for it.
    temporary.setAutoRemove(false);
    const int slot = filesRemovedOnSignal().add(temporary.fileName());
    file = SharedFile(new QString(temporary.fileName()), [slot](const QString *name) {
        QFile::remove(*name);
        filesRemovedOnSignal().remove(slot);
        delete name;
    });
    temporary.close();

    // The page is the printer's own, margins included, so the rows land where they would if the
    // printer drew them itself. The pages are written by a PDF writer, not by a QPrinter, which
    // would ask the print server again, on this thread, for its default printer.
    // The pages are made in memory and written to the file at the end: a PDF writer says nothing
    // of a disk that took only part of them.
    pdfBytes.open(QIODevice::WriteOnly);
    auto pdf = std::make_unique<QPdfWriter>(&pdfBytes);
    pdf->setPageLayout(ready.layout);
    pdf->setResolution(dotsPerInch);
    pdf->setTitle(documentName);
    if (!startPainting(std::move(pdf))) {
        throw PlatformError(
            Texts::tr("The printer \"%1\" could not start the print job.").arg(ready.name));
    }
}

void CupsPrintJob::newPage()
{
    if (!pages()->newPage())
        throw PlatformError(
            Texts::tr("The printer \"%1\" could not start a new page.").arg(ready.name));
}

void CupsPrintJob::end()
{
    if (!finishPainting()) {
        throw PlatformError(
            Texts::tr("The printer \"%1\" could not finish the print job.").arg(ready.name));
    }
    // A cut file is never sent: a printer that does not look into it would print garbage.
    QFile out(*file);
    const QByteArray &bytes = pdfBytes.data();
    qint64 written = 0;
    if (out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // A write that the disk takes only in part is followed by one that says why it stopped.
        for (qint64 last = 0; written < bytes.size(); written += last) {
            last = out.write(bytes.constData() + written, bytes.size() - written);
            if (last <= 0)
                break;
        }
    }
    if (written < bytes.size() || !out.flush()) {
        const QString folder = QDir::toNativeSeparators(QFileInfo(*file).absolutePath());
        throw PlatformError(
            Texts::tr("The pages could not be written whole to the folder %1 (%2), so "
                      "nothing was sent to the printer.")
                .arg(folder, systemReasonOf(out.errorString())));
    }
    out.close();
    pdfBytes.close();
    pdfBytes.setData(QByteArray());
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
