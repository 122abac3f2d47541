// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#pragma once

#include "report/PrintJob.h"

#include <memory>

// The system's default printer, on every platform. The windows and the program's start and end
// reach printing only through this and PrintJob; which platform's job stands behind them is the
// build's choice (printing/linux/ or printing/windows/), never theirs.
namespace DefaultPrinter {
// A job on the default printer, started without any dialog. The printer is asked for
// `dotsPerInch`, the density the page was laid out for, so that the same coordinates fill the same
// part of the paper on every printer; the font is chosen so that one line of text is no taller
// than `lineHeight` dots and lines never overlap. Every failure, a printer that cannot take the
// job or a print service that does not answer in time, throws PlatformError with a text for the
// user.
std::unique_ptr<PrintJob> openJob(int dotsPerInch, int lineHeight);

// Called once as the program ends: returns when nothing is asking the print system any more, so
// that nothing is inside it while the program is taken down.
void finish();
} // namespace DefaultPrinter
