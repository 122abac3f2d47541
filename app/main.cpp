// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "CommandLine.h"
#include "desktop/ErrorDisplay.h"
#include "forms/ProgramWindows.h"
#include "printing/DefaultPrinter.h"

#include <QApplication>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

namespace {
QtMessageHandler previousHandler = nullptr;
// What the platform said while it started, held back until it is known whether it started: the
// first of it is why it could not.
QStringList platformWords;

void reportNoDisplay(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const bool platform = context.category && QByteArray(context.category).startsWith("qt.qpa");
    if (type != QtFatalMsg) {
        if (platform)
            platformWords << message.trimmed();
        else if (previousHandler)
            previousHandler(type, context, message);
        return;
    }
    const QString reason =
        platformWords.isEmpty() ? message.section(QLatin1Char('\n'), 0, 0) : platformWords.first();
    std::fprintf(stderr, "lexorin: no display: %s\n", reason.toLocal8Bit().constData());
    std::fflush(stderr);
    // Nothing is set up yet that would need taking down.
    std::_Exit(EXIT_FAILURE);
}

// What was asked for has been written, or the program says why not and fails: a help or a version
// that never arrived (a full disk, say) is no success.
int finishOutput()
{
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return EXIT_SUCCESS;
    std::fprintf(stderr, "lexorin: write error: %s\n", std::strerror(errno));
    return EXIT_FAILURE;
}
} // namespace

int main(int argc, char *argv[])
{
    // Before the application object: --help and --version need no display, and an option that
    // nobody knows should not cost a window that then vanishes.
    const CommandLineCheck check = checkCommandLine(argc, argv);
    switch (check.request) {
    case CommandLineRequest::Help:
        std::fputs(usageText(), stdout);
        return finishOutput();
    case CommandLineRequest::Version:
        std::printf("Lexorin %s\n", LEXORIN_VERSION);
        return finishOutput();
    case CommandLineRequest::Misuse:
        if (check.valueMissing)
            std::fprintf(stderr, "lexorin: option '%s' needs a value\n%s", check.offending,
                         usageText());
        else
            std::fprintf(stderr, "lexorin: unknown option or argument '%s'\n%s", check.offending,
                         usageText());
        return 2;
    case CommandLineRequest::Run:
        break;
    }

    // Without a display Qt ends the program with an abort; the program says so in one line and
    // ends as one that could not start.
    previousHandler = qInstallMessageHandler(reportNoDisplay);
    QApplication application(argc, argv);
    qInstallMessageHandler(previousHandler);
    // The platform started after all: what it said is passed on as it would have been.
    for (const QString &words : std::as_const(platformWords))
        qWarning().noquote() << words;
    platformWords.clear();
    if (const char *leftover = leftoverOption(argc, argv)) {
        std::fprintf(stderr, "lexorin: unknown option or argument '%s'\n%s", leftover, usageText());
        return 2;
    }
    QApplication::setApplicationName(QStringLiteral("lexorin"));
    QApplication::setApplicationVersion(QStringLiteral(LEXORIN_VERSION));
    QApplication::setOrganizationDomain(QStringLiteral("quillmere.example"));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(LEXORIN_APP_ID));
    try {
        const ProgramWindows windows;
        windows.testWindow()->show();
        const int status = QApplication::exec();
        // A question to the print server may still be running after its job gave up on it.
        DefaultPrinter::finish();
        return status;
    } catch (const std::exception &e) {
        showError(QString::fromStdString(e.what()));
    }
    // The failure was shown; whoever started the program should still learn that it failed.
    return EXIT_FAILURE;
}
