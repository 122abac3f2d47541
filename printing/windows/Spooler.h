// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

// What only the Windows print spooler's own API tells, kept apart from Qt so that the rest of the
// Windows print job is compiled and checked on every platform.
namespace Spooler {
enum class Readiness
{
    Unreachable, // the spooler could not open the printer; `error` says why
    Unknown,     // the spooler keeps the printer's status to itself; the job itself will tell
    Ready,
    Stopped, // paused, failing, offline or waiting for a person
};

struct PrinterStatus
{
    Readiness readiness = Readiness::Unknown;
    unsigned long error = 0;
};

// The spooler's word on `printer`: its status bits and whether it is set to work offline. Qt's
// printer state folds these into one value and takes any bit it does not know for an error.
PrinterStatus printerStatus(const std::wstring &printer);

// Forgets the calling thread's last system error, so that a failure after it is told apart from
// an older one.
void forgetLastError();

// The system's own text for the calling thread's last error; empty when there is none.
std::wstring lastErrorMessage();
} // namespace Spooler
