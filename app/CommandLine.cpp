// SPDX-FileCopyrightText: 2026 Quillmere
// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include "desktop/Language.h"

#include <QCoreApplication>

#include <cstring>
#include <string>

namespace {

// The options that Qt's application classes (and its X11 platform) take from the command line,
// so that -platform offscreen or -display :1 keep working where no display can be asked yet.
// Those with a value take the next argument; the few that Qt also reads as name=value may be
// written so. Once the application object exists, Qt's own parser has the last word: what it
// leaves over is refused as well.
const char *const qtOptionsWithValue[] = {
    "platform",
    "platformpluginpath",
    "platformtheme",
    "plugin",
    "qwindowgeometry",
    "geometry",
    "qwindowicon",
    "icon",
    "qwindowtitle",
    "title",
    "display",
    "session",
    "name",
    "style",
    "stylesheet",
    "qmljsdebugger",
    "dialogs",
    "fontengine",
    "windowsystem",
};
// Qt reads these as name=value as well; any other written so, such as -platform=offscreen, Qt
// would not take, and the program would only learn that once it had connected to the display.
const char *const qtOptionsWithAttachedValue[] = {
    "style",
    "stylesheet",
    "qmljsdebugger",
};
const char *const qtFlags[] = {
    "reverse", "widgetcount", "nograb", "dograb", "sync", "testability", "visual",
};

bool isOneOf(const std::string &name, const char *const *first, const char *const *last)
{
    for (; first != last; ++first)
        if (name == *first)
            return true;
    return false;
}

} // namespace

CommandLineCheck checkCommandLine(int argc, const char *const *argv)
{
    CommandLineCheck check;
    // The first -h or -v wins over anything refused; --language is still read after it, so that
    // the help comes in the language asked for wherever that stands.
    CommandLineRequest asked = CommandLineRequest::Run;
    const auto misuse = [&check](const char *argument, bool valueMissing = false,
                                 bool unknownLanguage = false) {
        if (check.request == CommandLineRequest::Misuse)
            return; // the first one refused is named
        check.request = CommandLineRequest::Misuse;
        check.offending = argument;
        check.valueMissing = valueMissing;
        check.unknownLanguage = unknownLanguage;
    };
    for (int i = 1; i < argc; ++i) {
        const char *argument = argv[i];
        const bool help = std::strcmp(argument, "-h") == 0 || std::strcmp(argument, "--help") == 0;
        const bool version =
            std::strcmp(argument, "-v") == 0 || std::strcmp(argument, "--version") == 0;
        if (help || version) {
            if (asked == CommandLineRequest::Run)
                asked = help ? CommandLineRequest::Help : CommandLineRequest::Version;
            continue;
        }
        if (std::strcmp(argument, "--language") == 0 ||
            std::strncmp(argument, "--language=", std::strlen("--language=")) == 0) {
            const char *value = nullptr;
            if (argument[std::strlen("--language")] == '=')
                value = argument + std::strlen("--language=");
            else if (i + 1 < argc)
                value = argv[++i];
            if (!value)
                misuse(argument, true);
            else if (languageOfCode(QString::fromLocal8Bit(value)))
                check.language = value;
            else
                misuse(value, false, true);
            continue;
        }
        if (check.request == CommandLineRequest::Misuse)
            continue; // a later --help still wins
        if (argument[0] != '-' || argument[1] == '\0') {
            misuse(argument); // the program opens no files
            continue;
        }
        // Qt reads -name and --name alike.
        std::string name = argument + (argument[1] == '-' ? 2 : 1);
        const auto equals = name.find('=');
        const bool valueAttached = equals != std::string::npos;
        if (valueAttached)
            name.erase(equals);
        if (isOneOf(name, std::begin(qtOptionsWithValue), std::end(qtOptionsWithValue))) {
            if (valueAttached) {
                if (!isOneOf(name, std::begin(qtOptionsWithAttachedValue),
                             std::end(qtOptionsWithAttachedValue)))
                    misuse(argument);
            } else if (++i >= argc) {
                // Qt would take the missing value for nothing and go on as if the option were not
                // there.
                misuse(argument, true);
            }
        } else if (valueAttached || !isOneOf(name, std::begin(qtFlags), std::end(qtFlags))) {
            misuse(argument);
        }
    }
    if (asked != CommandLineRequest::Run) {
        check.request = asked;
        check.offending = nullptr;
        check.valueMissing = check.unknownLanguage = false;
    }
    return check;
}

const char *leftoverOption(int argc, const char *const *argv)
{
    for (int i = 1; i < argc; ++i) {
        // Ours, already read; Qt leaves it as it is.
        if (std::strcmp(argv[i], "--language") == 0) {
            ++i;
            continue;
        }
        if (std::strncmp(argv[i], "--language=", std::strlen("--language=")) == 0)
            continue;
        if (argv[i][0] == '-')
            return argv[i];
    }
    return nullptr;
}

const char *const kUsageContext = "CommandLine";
//: The whole of --help. The options and the words in capitals of Qt's options stay as they are;
//: the descriptions line up at one column (22 spaces), lines at most 80 characters. %1 lists the
//: codes with their names: "en (English), ru (Russian), uk (Ukrainian)".
const char *const kUsageText = QT_TRANSLATE_NOOP(
    "CommandLine",
    "Usage: lexorin [OPTION]...\n"
    "An English grammar test: 120 multiple-choice questions in four levels.\n"
    "\n"
    "  -h, --help          show this help and exit\n"
    "  -v, --version       show the version and exit\n"
    "  --language CODE     show the program in the language CODE names; without it, in\n"
    "                      the first of them among the system's interface languages\n"
    "                      (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), else in English.\n"
    "                      CODE is one of: %1\n"
    "\n"
    "Qt's own options, such as -platform NAME or -display DISPLAY, are accepted too.\n");
