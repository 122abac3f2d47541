// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "printing/PaintedPrintJob.h"

#include "printing/PrintFont.h"

PaintedPrintJob::PaintedPrintJob(int dotsPerInch, int lineHeight)
    : dotsPerInch(dotsPerInch), lineHeight(lineHeight)
{}

bool PaintedPrintJob::startPainting(std::unique_ptr<QPagedPaintDevice> pages)
{
    device = std::move(pages);
    if (!painter.begin(device.get()))
        return false;
    painter.setFont(printFontFitting(device.get(), lineHeight));
    return true;
}

void PaintedPrintJob::drawText(int x, int y, const QString &text)
{
    // Drawn as it is, a line feed would show as a box: it prints as the blank it stands for.
    QString line = text;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    // The painter places text by its baseline; the point given is the text's top-left corner.
    painter.drawText(QPointF(x, y + painter.fontMetrics().ascent()), line);
}
