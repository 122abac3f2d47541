// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "report/SafeFile.h"

#include "report/SystemReason.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <csignal>
#include <utility>

#ifndef Q_OS_WIN
#include <QTemporaryFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
volatile std::sig_atomic_t deferredSignal = 0;

extern "C" void deferSignal(int signal)
{
    deferredSignal = signal;
}

#ifndef Q_OS_WIN
// QSaveFile writes beside the file under the file's own name and seven characters more, for which
// a name close to the longest that the folder takes has no room: saving over such a file would
// fail with an error that names nothing.
bool noRoomBesideFor(const QFileInfo &target)
{
    const long longest =
        ::pathconf(QFile::encodeName(target.absolutePath()).constData(), _PC_NAME_MAX);
    return longest > 0 && QFile::encodeName(target.fileName()).size() + 7 > longest;
}

// What QSaveFile does, under a short temporary name: the bytes are written whole and on the disk
// before the file takes the chosen name, so a failure leaves the old file as it was. Returns why
// the system refused, or nothing once saved.
std::optional<QString> saveUnderShortName(const QByteArray &bytes, const QString &fileName)
{
    const QFileInfo target(fileName);
    QTemporaryFile file(target.absolutePath() + QStringLiteral("/lexorin-save.XXXXXX"));
    if (!file.open())
        return systemReasonOf(file.errorString());
    const int handle = file.handle();
    // The file keeps the permissions it had, or gets those of a new file.
    struct stat old = {};
    mode_t mode = 0;
    if (::stat(QFile::encodeName(fileName).constData(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    bool written = ::fchmod(handle, mode) == 0;
    for (qint64 done = 0; written && done < bytes.size();) {
        const ssize_t now = ::write(handle, bytes.constData() + done, size_t(bytes.size() - done));
        written = now > 0 || (now < 0 && errno == EINTR);
        if (now > 0)
            done += now;
    }
    written = written && ::fsync(handle) == 0 &&
              ::rename(QFile::encodeName(file.fileName()).constData(),
                       QFile::encodeName(fileName).constData()) == 0;
    if (!written)
        return systemReason(errno);
    // Renamed: there is nothing of ours left to remove.
    file.setAutoRemove(false);
    return std::nullopt;
}
#endif
} // namespace

#ifndef Q_OS_WIN
EndingSignalGuard::EndingSignalGuard(Action action)
{
    for (int i = 0; i < Count; ++i) {
        struct sigaction taking = {};
        taking.sa_handler = action;
        sigemptyset(&taking.sa_mask);
        taken[i] = ::sigaction(Signals[i], nullptr, &previous[i]) == 0 &&
                   previous[i].sa_handler == SIG_DFL &&
                   ::sigaction(Signals[i], &taking, nullptr) == 0;
    }
}

EndingSignalGuard::~EndingSignalGuard()
{
    for (int i = 0; i < Count; ++i) {
        if (taken[i])
            ::sigaction(Signals[i], &previous[i], nullptr);
    }
}

bool EndingSignalGuard::tookAny() const
{
    for (const bool took : taken) {
        if (took)
            return true;
    }
    return false;
}

void EndingSignalGuard::endAsTheSignalWould(int signal)
{
    struct sigaction standard = {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    ::sigaction(signal, &standard, nullptr);
    ::raise(signal);
}
#endif

SafeSave::SafeSave(QString name) : fileName(std::move(name))
{
    waiting.emplace(deferSignal);
}

SafeSave::~SafeSave()
{
#ifndef Q_OS_WIN
    // A save that took no signal over leaves one that came meanwhile to the save that did.
    const bool tookAny = waiting->tookAny();
    waiting.reset();
    if (const int signal = deferredSignal; tookAny && signal != 0) {
        deferredSignal = 0;
        EndingSignalGuard::endAsTheSignalWould(signal);
    }
#endif
}

SafeSave::Outcome SafeSave::replaceWith(const QByteArray &bytes)
{
    // A named pipe, a device or a folder would be replaced by a plain file: it is left alone.
    const QFileInfo target(fileName);
    if (target.exists() && !target.isFile())
        return Outcome::NotAnOrdinaryFile;
#ifndef Q_OS_WIN
    if (noRoomBesideFor(target)) {
        const std::optional<QString> refused = saveUnderShortName(bytes, fileName);
        if (!refused)
            return Outcome::Saved;
        why = *refused;
        return Outcome::Refused;
    }
#endif
    // QSaveFile writes beside the old file and only replaces it once everything is written, so a
    // failure leaves the old file as it was.
    QSaveFile file(fileName);
    // Unbuffered: a buffered QFileDevice drops what a short write leaves over and still commits,
    // so each write here goes straight to the disk and the rest is written again until it is all
    // there or the disk says why not.
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    for (qint64 done = 0; written && done < bytes.size();) {
        const qint64 now = file.write(bytes.constData() + done, bytes.size() - done);
        written = now > 0;
        done += now;
    }
    if (!written || !file.commit()) {
        why = systemReasonOf(file.errorString());
        return Outcome::Refused;
    }
    return Outcome::Saved;
}
