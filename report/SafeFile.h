// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#ifndef Q_OS_WIN
#include <csignal>
#endif

// Files that a signal ending the program must not leave half done or behind: a save that replaces
// a file whole, and the guard that takes the ending signals over while such a file is at stake.

#ifdef Q_OS_WIN
// A program on Windows is not ended by signals of this kind, so there is nothing to take over.
class EndingSignalGuard
{
public:
    using Action = void (*)(int signal);
    explicit EndingSignalGuard(Action) {}
};
#else
// While it lives, SIGTERM and SIGINT, the signals that ask the program to end, run `action`
// instead. Only a signal whose handler is the default, which ends the program, is taken over: one
// that the program ignores or handles itself (another guard among them) is left as it is. The
// handlers that were there come back when the guard ends.
class EndingSignalGuard
{
public:
    // Runs in a signal handler, so it does only what a signal handler may.
    using Action = void (*)(int signal);

    explicit EndingSignalGuard(Action action);
    ~EndingSignalGuard();
    EndingSignalGuard(const EndingSignalGuard &) = delete;
    EndingSignalGuard &operator=(const EndingSignalGuard &) = delete;

    // Whether any signal was taken over.
    bool tookAny() const;

    // Ends the program as `signal` would have without the guard, by its default action. A signal
    // handler may call it.
    static void endAsTheSignalWould(int signal);

private:
    static constexpr int Count = 2;
    static constexpr int Signals[Count] = {SIGTERM, SIGINT};
    struct sigaction previous[Count] = {};
    bool taken[Count] = {};
};
#endif

// Replaces a file whole or leaves it as it was: the bytes are written beside it under a temporary
// name and are on the disk before they take the file's name. From the start of a save to its end,
// SIGTERM and SIGINT wait for it: taken down part way, the save would leave its temporary file
// beside the one chosen. When the save ends, a signal that came meanwhile takes effect as it would
// have, ending the program.
class SafeSave
{
public:
    enum class Outcome
    {
        Saved,
        NotAnOrdinaryFile,
        Refused
    };

    explicit SafeSave(QString fileName);
    ~SafeSave();
    SafeSave(const SafeSave &) = delete;
    SafeSave &operator=(const SafeSave &) = delete;

    // A named pipe, a device or a folder of that name is left alone (NotAnOrdinaryFile); a file
    // the system refuses to write is left as it was (Refused).
    Outcome replaceWith(const QByteArray &bytes);
    // Why the system refused the file, in the program's own words; empty unless Refused.
    const QString &reason() const { return why; }

private:
    QString fileName;
    QString why;
    std::optional<EndingSignalGuard> waiting;
};
