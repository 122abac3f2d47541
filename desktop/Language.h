// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QProcessEnvironment;

// The languages the program speaks. Its texts are written in English; the others come from the
// catalogues in translations/, which the build compiles into the program. The questions and their
// options are the test and stay English, and so do the printed and saved list of mistakes.
enum class Language
{
    English,
    Russian
};

// "en" or "ru", as --language and the catalogues name them.
QString languageCode(Language language);

// The language --language names by its code; none for a code the program does not speak.
std::optional<Language> languageOfCode(const QString &code);

// The codes the program speaks, in order: "en", "ru".
QStringList languageCodes();

// The first of the program's languages that the environment names as an interface language, in
// the order the desktop's programs read them: each entry of the colon list LANGUAGE, then LC_ALL,
// LC_MESSAGES and LANG. An entry names a language by its first letters ("ru", "ru_RU.UTF-8");
// C and POSIX are English, a program's own messages. None when no entry names one of ours.
std::optional<Language> languageOfEnvironment(const QProcessEnvironment &environment);

// The language of this system's interface: the environment's; where it names none, on Windows
// the user's display languages; otherwise English.
Language systemLanguage();

// Makes `language` the language of everything the program shows from now on: our catalogue, Qt's
// own for its dialogs and buttons, and the default locale. What an earlier call installed is
// taken out first, so a test may switch to and fro. Needs the application object.
void useLanguage(Language language);

// The language of the last useLanguage(); English before any.
Language currentLanguage();

// A text of our catalogue in `language`, looked up without the application object: for what the
// program says before it exists (--help, a refused option, no display). `source` is the English,
// marked for the catalogue with QT_TRANSLATE_NOOP(context, ...).
QString textIn(Language language, const char *context, const char *source);
