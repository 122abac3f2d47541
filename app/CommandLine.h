// SPDX-FileCopyrightText: 2026 Quillmere
// SPDX-License-Identifier: MIT
#pragma once

// What the program's own options ask for. They are read before the application object exists, so
// that --help and --version work where there is no display to connect to, and so that what is said
// before then is already in the language asked for.
enum class CommandLineRequest
{
    Run,     // no option of ours: start the program (Qt's own options are left for Qt)
    Help,    // print the usage to standard output and end with 0
    Version, // print the version to standard output and end with 0
    Misuse,  // an option nobody knows, an option without its value, a language the program does
             // not speak, or an argument: usage to standard error, end with 2
};

struct CommandLineCheck
{
    CommandLineRequest request = CommandLineRequest::Run;
    const char *offending = nullptr; // the argument that made it Misuse
    bool valueMissing = false;       // it is an option that takes a value, and none followed
    bool unknownLanguage = false;    // it is the value of --language, and names no language of ours
    // The value of the last --language, whatever the request; null without one.
    const char *language = nullptr;
};

// Judged before there is an application object, where no display is needed. Qt's platform reads
// its options only once it connects to the display; what it then leaves unread is judged by
// leftoverOption.
CommandLineCheck checkCommandLine(int argc, const char *const *argv);

// The first argument that Qt's own parser left over once the application object took its options
// (the program's name first), --language and its value aside; a leftover is an option nobody
// knows. Null when there is none.
const char *leftoverOption(int argc, const char *const *argv);

// The usage, as --help prints it, marked for the catalogues: main() prints it in the language
// chosen (desktop/Language's textIn).
extern const char *const kUsageContext;
extern const char *const kUsageText;
