// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cups/cups.h>

// libcups and what it loads in turn (TLS, Kerberos, service discovery) take megabytes in every
// process that links them, and most showings of the program never print: the library is loaded
// at the first question to the print server instead.
#define LEXORIN_CUPS_FUNCTIONS(X)                                                                  \
    X(cupsDoFileRequest)                                                                           \
    X(cupsDoRequest)                                                                               \
    X(cupsEncryption)                                                                              \
    X(cupsFreeDests)                                                                               \
    X(cupsGetDest)                                                                                 \
    X(cupsGetDests2)                                                                               \
    X(cupsGetOption)                                                                               \
    X(cupsLastError)                                                                               \
    X(cupsLastErrorString)                                                                         \
    X(cupsServer)                                                                                  \
    X(cupsUser)                                                                                    \
    X(httpAssembleURIf)                                                                            \
    X(httpClose)                                                                                   \
    X(httpConnect2)                                                                                \
    X(httpGetFd)                                                                                   \
    X(httpSetTimeout)                                                                              \
    X(ippAddInteger)                                                                               \
    X(ippAddString)                                                                                \
    X(ippAddStrings)                                                                               \
    X(ippDelete)                                                                                   \
    X(ippFindAttribute)                                                                            \
    X(ippGetCollection)                                                                            \
    X(ippGetCount)                                                                                 \
    X(ippGetInteger)                                                                               \
    X(ippGetString)                                                                                \
    X(ippNewRequest)                                                                               \
    X(ippPort)

// The functions of libcups that the program calls, looked up in the library once it is loaded.
struct Cups
{
#define LEXORIN_CUPS_POINTER(name) decltype(&::name) name = nullptr;
    LEXORIN_CUPS_FUNCTIONS(LEXORIN_CUPS_POINTER)
#undef LEXORIN_CUPS_POINTER
};

// libcups, loaded at the first call; throws PlatformError saying why when it cannot be loaded.
// Safe from any thread; a failed load is tried again at the next call.
const Cups &cups();
