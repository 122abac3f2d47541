// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <functional>
#include <future>

// One print job, reduced to what printing a list of text lines needs. Coordinates are the
// device's own units (its dots), unscaled. The list of mistakes is printed through this, so that
// the printer stays on the window's side and a test can record every page and every text with its
// point instead of printing.
class PrintJob
{
public:
    virtual ~PrintJob() = default;

    // The name under which the job reaches the spooler; set before begin().
    virtual void setDocumentName(const QString &name) = 0;
    // Starts the job and its first page, or throws saying why it cannot.
    virtual void begin() = 0;
    virtual void newPage() = 0;
    // Draws one line of text with the top-left corner of the text at (x, y).
    virtual void drawText(int x, int y, const QString &text) = 0;
    // Ends the last page and hands the job to the spooler.
    virtual void end() = 0;
    // Where an ended job went, in words for the user: the printer's name.
    virtual QString destination() const = 0;

    // Asks, without waiting for the answer, what became of the job since end() handed it over.
    // The answer to come is a text for the user when the printer stopped, aborted or cancelled the
    // job, and empty when it is on its way or printed, or when nobody can say.
    using FollowUp = std::function<std::shared_future<QString>()>;
    // How to ask that later, once the job itself is gone; empty where the job cannot be asked.
    virtual FollowUp followUp() const { return {}; }
};
