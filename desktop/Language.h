// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QProcessEnvironment;

struct BakedPicture;

// The languages the program speaks. Its texts are written in English; the others come from the
// catalogues in translations/, which the build compiles into the program. The questions and their
// options are the test and stay English, and so do the printed and saved list of mistakes.
// Everything else the program knows of a language is in its row of the table of languages
// (Language.cpp), in the enumeration's order; docs/DEVELOPING.md says how a language is added.
enum class Language
{
    English,
    Russian,
    Ukrainian
};

// What the program needs to speak a language, everywhere a language matters.
struct LanguageInfo
{
    Language language;
    // As --language, the catalogues' file names and the intro pictures' name it: "en", "ru".
    const char *code;
    // The locale whose dates and numbers the windows use.
    QLocale::Language qtLocale;
    // Its name in English, for the catalogue to translate (context "Language"), as --help and its
    // errors list it.
    const char *name;
    // Qt's own catalogue, from which its dialogs and buttons speak the language (Debian's
    // qt6-translations-l10n; beside the program on Windows); none for English, Qt's own language.
    const char *qtCatalogue;
    // The test window's intro picture, which holds words of its own, at one and at twice the
    // density.
    const BakedPicture *introPicture;
    const BakedPicture *introPicture2x;
};

// Every language the program speaks, English first.
const std::vector<LanguageInfo> &languages();
const LanguageInfo &infoOf(Language language);

// "en" or "ru", as --language and the catalogues name them.
QString languageCode(Language language);

// The language --language names by its code; none for a code the program does not speak.
std::optional<Language> languageOfCode(const QString &code);

// The codes the program speaks, in the table's order: "en", "ru", ...
QStringList languageCodes();

// "en (English), ru (Russian), ..." in `language`: what --language takes, for --help and its
// errors.
QString languageChoices(Language language);

// The program's catalogue of `language`, as built into it.
QString catalogueOf(Language language);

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
