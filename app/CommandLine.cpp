// SPDX-FileCopyrightText: 2026 Quillmere
// SPDX-License-Identifier: MIT
#include "CommandLine.h"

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
    for (int i = 1; i < argc; ++i) {
        const char *argument = argv[i];
        if (std::strcmp(argument, "-h") == 0 || std::strcmp(argument, "--help") == 0)
            return {CommandLineRequest::Help, nullptr};
        if (std::strcmp(argument, "-v") == 0 || std::strcmp(argument, "--version") == 0)
            return {CommandLineRequest::Version, nullptr};
        if (check.request == CommandLineRequest::Misuse)
            continue; // a later --help still wins
        if (argument[0] != '-' || argument[1] == '\0') {
            check = {CommandLineRequest::Misuse, argument}; // the program opens no files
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
                    check = {CommandLineRequest::Misuse, argument};
            } else if (++i >= argc) {
                // Qt would take the missing value for nothing and go on as if the option were not
                // there.
                check = {CommandLineRequest::Misuse, argument, true};
            }
        } else if (valueAttached || !isOneOf(name, std::begin(qtFlags), std::end(qtFlags))) {
            check = {CommandLineRequest::Misuse, argument};
        }
    }
    return check;
}

const char *leftoverOption(int argc, const char *const *argv)
{
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] == '-')
            return argv[i];
    }
    return nullptr;
}

const char *usageText()
{
    return "Usage: lexorin [OPTION]...\n"
           "An English grammar test: 120 multiple-choice questions in four levels.\n"
           "\n"
           "  -h, --help       show this help and exit\n"
           "  -v, --version    show the version and exit\n"
           "\n"
           "Qt's own options, such as -platform NAME or -display DISPLAY, are accepted too.\n";
}
