// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "report/ReportOutput.h"

#include "report/PrintJob.h"
#include "report/ReportError.h"
#include "report/SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringEncoder>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace {
#ifdef Q_OS_WIN
// Qt built for Windows has no ICU and so knows no code page 1251 by name, but Windows has it.
constexpr UINT CodePage1251 = 1251;

QByteArray toCodePage1251(const QString &line)
{
    if (line.isEmpty())
        return {};
    const auto *wide = reinterpret_cast<const wchar_t *>(line.utf16());
    const int length =
        WideCharToMultiByte(CodePage1251, 0, wide, int(line.size()), nullptr, 0, nullptr, nullptr);
    QByteArray bytes(length, Qt::Uninitialized);
    WideCharToMultiByte(CodePage1251, 0, wide, int(line.size()), bytes.data(), length, nullptr,
                        nullptr);
    return bytes;
}
#endif

QString cannotSave(const QString &fileName, const QString &why)
{
    return QCoreApplication::translate("ReportOutput",
                                       "The list of mistakes could not be saved as %1: %2")
        .arg(QDir::toNativeSeparators(fileName), why);
}
} // namespace

int printReport(const QStringList &lines, PrintJob &job)
{
    job.setDocumentName(QStringLiteral("Test"));
    job.begin();
    int pages = 1;
    int row = 0;
    for (const QString &line : lines) {
        if (row >= ReportPage::LinesPerPage) {
            job.newPage();
            ++pages;
            row = 0;
        }
        job.drawText(ReportPage::Left, ReportPage::Top + ReportPage::LinePitch * row, line);
        ++row;
    }
    job.end();
    return pages;
}

QByteArray reportFileBytes(const QStringList &lines)
{
#ifdef Q_OS_WIN
    const bool known = IsValidCodePage(CodePage1251);
#else
    QStringEncoder toCodePage("windows-1251");
    const bool known = toCodePage.isValid();
#endif
    // Without the code page the bytes would silently be something else.
    if (!known) {
        throw ReportError(QCoreApplication::translate(
            "ReportOutput", "This system cannot write text in code page 1251."));
    }
    QByteArray bytes;
    for (const QString &line : lines) {
#ifdef Q_OS_WIN
        bytes += toCodePage1251(line);
#else
        bytes += toCodePage.encode(line);
#endif
        bytes += '\n';
    }
    return bytes;
}

qsizetype saveReportFile(const QStringList &lines, const QString &fileName)
{
    // Begun before the bytes are made: a long list takes a while to make, and an ending signal
    // meanwhile waits for the file to be whole all the same.
    SafeSave save(fileName);
    const QByteArray bytes = reportFileBytes(lines);
    switch (save.replaceWith(bytes)) {
    case SafeSave::Outcome::Saved:
        return bytes.count('\n');
    case SafeSave::Outcome::NotAnOrdinaryFile:
        throw ReportError(
            QCoreApplication::translate("ReportOutput",
                                        "The list of mistakes could not be saved as %1: it is "
                                        "not an ordinary file (it is a named pipe, a device or "
                                        "a folder), so it was left as it is.")
                .arg(QDir::toNativeSeparators(fileName)));
    case SafeSave::Outcome::Refused:
        break;
    }
    throw ReportError(cannotSave(fileName, save.reason()));
}
