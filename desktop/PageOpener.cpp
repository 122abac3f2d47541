// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "desktop/PageOpener.h"

#include "desktop/ErrorDisplay.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrl>

#include <memory>

namespace {
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(PageOpener)
};
} // namespace

QStringList localPageCandidates(const QString &executableFolder)
{
    const QDir folder(executableFolder);
    const QString name = QStringLiteral("index.html");
    return {folder.filePath(name),
            QDir::cleanPath(folder.filePath(QStringLiteral("../share/lexorin/") + name))};
}

QString findLocalPage(const QString &executableFolder)
{
    const QStringList candidates = localPageCandidates(executableFolder);
    for (const QString &candidate : candidates) {
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    QStringList shown;
    for (const QString &candidate : candidates)
        shown << QDir::toNativeSeparators(candidate);
    throw PlatformError(Texts::tr("The page could not be opened because it is missing. It was "
                                  "looked for here:\n%1")
                            .arg(shown.join(QLatin1Char('\n'))));
}

void openLocalPage(const QString &path)
{
    const QUrl page = QUrl::fromLocalFile(path);
    // The desktop's own opener, run by ourselves, so that an opener that fails is heard of; Qt's
    // services start it detached and only learn whether it started.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        // A file URL reaches the browser as an argument of its own, never through a shell, so
        // blanks and letters beyond ASCII in the folder arrive as they are.
        if (!QDesktopServices::openUrl(page)) {
            throw PlatformError(
                Texts::tr("The page %1 could not be opened: no web browser or other "
                          "program to open it was found.")
                    .arg(QDir::toNativeSeparators(path)));
        }
        return;
    }

    // Owned by the application: one that is done is deleted at once, one still running when the
    // program ends is ended with it (the browser it started goes on).
    auto *process = new QProcess(QCoreApplication::instance());
    // What the opener says goes to a file, not a pipe: a browser it starts inherits the stream and
    // may write to it long after the opener and this program have ended.
    auto words = std::make_shared<QTemporaryFile>();
    if (words->open())
        process->setStandardErrorFile(words->fileName());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setProgram(opener);
    process->setArguments({page.toString(QUrl::FullyEncoded)});
    const QString shown = QDir::toNativeSeparators(path);
    QObject::connect(
        process, &QProcess::finished, process,
        [process, words, shown](int code, QProcess::ExitStatus status) {
            process->deleteLater();
            if (status == QProcess::NormalExit && code == 0)
                return;
            words->seek(0);
            const QString said = QString::fromLocal8Bit(words->readAll()).trimmed();
            const QString failed =
                status == QProcess::NormalExit
                    ? Texts::tr("The page %1 could not be opened: the desktop's opener (xdg-open) "
                                "failed, it ended with status %2.")
                          .arg(shown)
                          .arg(code)
                    : Texts::tr("The page %1 could not be opened: the desktop's opener (xdg-open) "
                                "failed, it crashed.")
                          .arg(shown);
            // What the opener said, in its own words, on a line of its own.
            showError(said.isEmpty() ? failed : failed + QLatin1Char('\n') + said);
        });
    // Without a desktop, Debian's xdg-open waits until the browser it started is closed. At the
    // program's end such an opener is ended quietly, so the end neither waits for the browser nor
    // reports anything; the browser it started is a process of its own and goes on. Its words
    // file goes with it.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, process,
                     [process] {
                         QObject::disconnect(process, &QProcess::finished, nullptr, nullptr);
                         process->kill();
                         process->waitForFinished(1000);
                         process->deleteLater();
                     });
    process->start();
    if (!process->waitForStarted()) {
        const QString why = process->errorString();
        delete process;
        throw PlatformError(Texts::tr("The page %1 could not be opened: the desktop's opener "
                                      "(xdg-open) did not start: %2")
                                .arg(shown, why));
    }
}
