// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "printing/windows/Spooler.h"

#include <windows.h>
#include <winspool.h>

#include <vector>

Spooler::PrinterStatus Spooler::printerStatus(const std::wstring &printer)
{
    HANDLE handle = nullptr;
    std::wstring name = printer;
    if (!OpenPrinterW(name.data(), &handle, nullptr))
        return {Readiness::Unreachable, GetLastError()};
    DWORD needed = 0;
    GetPrinterW(handle, 2, nullptr, 0, &needed);
    std::vector<BYTE> buffer(needed ? needed : 1);
    const bool known = needed && GetPrinterW(handle, 2, buffer.data(), needed, &needed);
    ClosePrinter(handle);
    if (!known)
        return {Readiness::Unknown, 0};

    const auto *info = reinterpret_cast<const PRINTER_INFO_2W *>(buffer.data());
    const DWORD stopped = PRINTER_STATUS_PAUSED | PRINTER_STATUS_ERROR |
                          PRINTER_STATUS_PENDING_DELETION | PRINTER_STATUS_NOT_AVAILABLE |
                          PRINTER_STATUS_OFFLINE | PRINTER_STATUS_USER_INTERVENTION;
    if ((info->Status & stopped) || (info->Attributes & PRINTER_ATTRIBUTE_WORK_OFFLINE))
        return {Readiness::Stopped, 0};
    return {Readiness::Ready, 0};
}

void Spooler::forgetLastError()
{
    SetLastError(ERROR_SUCCESS);
}

std::wstring Spooler::lastErrorMessage()
{
    const DWORD code = GetLastError();
    if (code == ERROR_SUCCESS)
        return {};
    wchar_t *text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    std::wstring message = length ? std::wstring(text, length) : L"error " + std::to_wstring(code);
    LocalFree(text);
    // The system's texts end in a line break.
    while (!message.empty() &&
           (message.back() == L'\n' || message.back() == L'\r' || message.back() == L' '))
        message.pop_back();
    return message;
}
