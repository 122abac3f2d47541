// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "CommandLine.h"
#include "desktop/ErrorDisplay.h"
#include "desktop/Language.h"
#include "forms/ProgramWindows.h"
#include "printing/DefaultPrinter.h"
#include "report/SystemReason.h"

#include <QApplication>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

namespace {
// What the program says on the terminal, a line each, in the language chosen: the catalogue cannot
// be installed before the application object exists, so these texts are looked up in it directly.
const char *const kContext = "main";
Language chosen = Language::English;

void say(std::FILE *stream, const char *source, const QString &argument,
         const QString &second = QString())
{
    const QString text = second.isNull() ? textIn(chosen, kContext, source).arg(argument)
                                         : textIn(chosen, kContext, source).arg(argument, second);
    const QByteArray line = text.toLocal8Bit() + '\n';
    std::fputs(line.constData(), stream);
}

QByteArray usage()
{
    return textIn(chosen, kUsageContext, kUsageText).arg(languageChoices(chosen)).toLocal8Bit();
}

// An argument as the program quotes it back: whole when short, otherwise its start, so that a
// mistaken paste of a whole page does not fill the terminal.
QString quoted(const char *argument)
{
    // Up to 40 characters whole; a longer one by its first 32, then dots, in any locale.
    const QString whole = QString::fromLocal8Bit(argument);
    return whole.size() <= 40 ? whole : whole.left(32) + QLatin1String("...");
}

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
    // A platform plugin that is not there is a fault of the installation, not a missing display.
    const bool pluginMissing =
        reason.startsWith(QLatin1String("Could not find the Qt platform plugin"));
    if (pluginMissing)
        //: %1 is Qt's own words, which name the plugin.
        say(stderr,
            QT_TRANSLATE_NOOP("main", "lexorin: the windows cannot be shown, as Qt's platform "
                                      "plugin is missing: %1"),
            reason);
    else
        say(stderr, QT_TRANSLATE_NOOP("main", "lexorin: no display: %1"), reason);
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
    const int error = errno;
    const char *ours = systemReasonSource(error);
    say(stderr, QT_TRANSLATE_NOOP("main", "lexorin: write error: %1"),
        ours ? textIn(chosen, "SystemReason", ours) : QString::fromLocal8Bit(std::strerror(error)));
    return EXIT_FAILURE;
}
} // namespace

int main(int argc, char *argv[])
{
    // Before the application object: --help and --version need no display, and an option that
    // nobody knows should not cost a window that then vanishes.
    const CommandLineCheck check = checkCommandLine(argc, argv);
    chosen =
        check.language ? *languageOfCode(QString::fromLocal8Bit(check.language)) : systemLanguage();
    switch (check.request) {
    case CommandLineRequest::Help:
        std::fputs(usage().constData(), stdout);
        return finishOutput();
    case CommandLineRequest::Version:
        std::printf("Lexorin %s\n", LEXORIN_VERSION);
        return finishOutput();
    case CommandLineRequest::Misuse: {
        const QString offending = quoted(check.offending);
        if (check.valueMissing)
            say(stderr, QT_TRANSLATE_NOOP("main", "lexorin: option '%1' needs a value"), offending);
        else if (check.unknownLanguage)
            //: %1 lists the codes with their names, "en (English), ru (Russian), uk
            //: (Ukrainian)"; %2 is what followed --language.
            say(stderr, QT_TRANSLATE_NOOP("main", "lexorin: --language takes %1, not '%2'"),
                languageChoices(chosen), offending);
        else
            say(stderr, QT_TRANSLATE_NOOP("main", "lexorin: unknown option or argument '%1'"),
                offending);
        std::fputs(usage().constData(), stderr);
        return 2;
    }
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
        say(stderr, QT_TRANSLATE_NOOP("main", "lexorin: unknown option or argument '%1'"),
            quoted(leftover));
        std::fputs(usage().constData(), stderr);
        return 2;
    }
    // The windows, Qt's own dialogs and what a screen reader is told, from here on.
    useLanguage(chosen);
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
