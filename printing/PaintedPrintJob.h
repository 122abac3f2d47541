// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#pragma once

#include "report/PrintJob.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QString>

#include <memory>

// What every platform's print job does alike: the pages are painted, in the font the lines fit
// in, on a paged device that the platform's job chooses and hands over at begin(): a PDF file for
// the print server on Linux, the printer itself on Windows.
class PaintedPrintJob : public PrintJob
{
public:
    void setDocumentName(const QString &name) override { documentName = name; }
    void drawText(int x, int y, const QString &text) override;

protected:
    PaintedPrintJob(int dotsPerInch, int lineHeight);

    // Makes `pages` the job's device and starts painting on it; false when the device cannot be
    // painted on.
    bool startPainting(std::unique_ptr<QPagedPaintDevice> pages);
    // Ends the last page; false when the device could not finish it.
    bool finishPainting() { return painter.end(); }
    bool painting() const { return painter.isActive(); }
    QPagedPaintDevice *pages() const { return device.get(); }

    const int dotsPerInch;
    const int lineHeight;
    QString documentName;

private:
    // Declared before the painter, so that an unfinished job is ended while its device lives.
    std::unique_ptr<QPagedPaintDevice> device;
    QPainter painter;
    // The page's printable area in dots, and how much the rows are shrunk to fit it.
    QSize printable;
    double scale = 1.0;
};
