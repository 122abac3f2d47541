// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QPainter>
#include <QString>

#include <memory>

class QPrinter;
class QTemporaryFile;

// One print job, reduced to what printing a list of text lines needs. Coordinates are the
// device's own units (its dots), unscaled. The window prints through this, so that a test can
// record every page and every text with its point instead of printing.
class PrintJob
{
public:
    virtual ~PrintJob() = default;

    // The name under which the job reaches the spooler; set before begin().
    virtual void setDocumentName(const QString &name) = 0;
    // Starts the job and its first page, or throws PlatformError saying why it cannot.
    virtual void begin() = 0;
    virtual void newPage() = 0;
    // Draws one line of text with the top-left corner of the text at (x, y).
    virtual void drawText(int x, int y, const QString &text) = 0;
    // Ends the last page and hands the job to the spooler.
    virtual void end() = 0;
};

// A job on the system's default printer, started without any dialog. The pages are written as
// PDF in the default printer's page layout and handed to the print service by ourselves, so that
// a printer that refuses the job is reported instead of taken for printed.
class DefaultPrinterJob : public PrintJob
{
public:
    // The printer is asked for `dotsPerInch`, the density the page was laid out for, so that the
    // same coordinates fill the same part of the paper on every printer; the font is chosen so
    // that one line of text is no taller than `lineHeight` dots and lines never overlap.
    DefaultPrinterJob(int dotsPerInch, int lineHeight);
    ~DefaultPrinterJob() override;

    void setDocumentName(const QString &name) override;
    void begin() override;
    void newPage() override;
    void drawText(int x, int y, const QString &text) override;
    void end() override;

private:
    const int dotsPerInch;
    const int lineHeight;
    QString documentName;
    QString printerName;
    std::unique_ptr<QTemporaryFile> pages;
    // Declared before the painter, so that an unfinished job is ended while its printer lives.
    std::unique_ptr<QPrinter> printer;
    QPainter painter;
};
