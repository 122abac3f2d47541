// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "desktop/Language.h"

#include "widgets/BakedPictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcessEnvironment>
#include <QTranslator>

#include <array>
#include <memory>
#include <vector>

namespace {

// The table of languages: one row each, in the enumeration's order. A row names what the
// program needs of its language; the rest is found by its code (docs/DEVELOPING.md, "Languages").
constexpr LanguageInfo kLanguages[] = {
    {Language::English, "en", QLocale::English, QT_TRANSLATE_NOOP("Language", "English"), nullptr,
     &kIntroPicture, &kIntroPicture2x},
    {Language::Russian, "ru", QLocale::Russian, QT_TRANSLATE_NOOP("Language", "Russian"),
     "qtbase_ru", &kIntroPictureRu, &kIntroPictureRu2x},
    {Language::Ukrainian, "uk", QLocale::Ukrainian, QT_TRANSLATE_NOOP("Language", "Ukrainian"),
     "qtbase_uk", &kIntroPictureUk, &kIntroPictureUk2x},
};

constexpr bool inTheEnumerationsOrder()
{
    for (size_t i = 0; i < std::size(kLanguages); ++i) {
        if (kLanguages[i].language != Language(i))
            return false;
    }
    return true;
}

// Qt 6 asks for the kinds of files its file dialog lists under a context of its own, which Qt
// 6.4's catalogues (Debian's qt6-translations-l10n) have not caught up with: ours
// carries them, and Qt finds them there. Only lupdate reads this table.
struct QtText
{
    const char *source;
    const char *comment;
};
[[maybe_unused]] constexpr QtText kQtTextsMissingFromItsCatalogue[] = {
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Drive", ""),
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "File", ""),
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "File Folder", "Match Windows Explorer"),
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Folder", "All other platforms"),
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Alias", "macOS Finder"),
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Shortcut", "All other platforms"),
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Unknown", ""),
};

// An entry such as "ru", "ru_RU.UTF-8", "ru-RU" or "sr@latin": its language is what comes before
// the territory, the code set and the modifier.
std::optional<Language> languageOfEntry(const QString &entry)
{
    const QString trimmed = entry.trimmed();
    qsizetype end = 0;
    while (end < trimmed.size() && trimmed[end].isLetter())
        ++end;
    const QString name = trimmed.left(end).toLower();
    if (name == QLatin1String("c") || name == QLatin1String("posix"))
        return Language::English;
    return languageOfCode(name);
}

QLocale localeOf(Language language)
{
    const QLocale system = QLocale::system();
    const QLocale::Language wanted = infoOf(language).qtLocale;
    // The system's own where it speaks the language, so that its dates and numbers stay as the
    // user set them; otherwise the language in the system's country, as far as there is one.
    return system.language() == wanted ? system : QLocale(wanted, system.territory());
}

// Where Qt's own catalogues lie: beside the program on Windows, where the setup program puts
// them, then where this Qt keeps them (Debian's qt6-translations-l10n).
QStringList qtCatalogueFolders()
{
    QStringList folders;
#ifdef Q_OS_WIN
    folders << QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
#endif
    folders << QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    return folders;
}

struct Installed
{
    Language language = Language::English;
    std::vector<std::unique_ptr<QTranslator>> translators;
};

Installed &installed()
{
    static Installed state;
    return state;
}

void install(std::unique_ptr<QTranslator> translator)
{
    QCoreApplication::installTranslator(translator.get());
    installed().translators.push_back(std::move(translator));
}

} // namespace

const std::vector<LanguageInfo> &languages()
{
    static const std::vector<LanguageInfo> table(std::begin(kLanguages), std::end(kLanguages));
    return table;
}

const LanguageInfo &infoOf(Language language)
{
    static_assert(inTheEnumerationsOrder(), "the table of languages follows the enumeration");
    const auto row = static_cast<size_t>(language);
    Q_ASSERT(row < std::size(kLanguages));
    return kLanguages[row];
}

QString languageCode(Language language)
{
    return QString::fromLatin1(infoOf(language).code);
}

std::optional<Language> languageOfCode(const QString &code)
{
    for (const LanguageInfo &row : kLanguages) {
        if (code == QLatin1String(row.code))
            return row.language;
    }
    return std::nullopt;
}

QStringList languageCodes()
{
    QStringList codes;
    for (const LanguageInfo &row : kLanguages)
        codes << QString::fromLatin1(row.code);
    return codes;
}

QString languageChoices(Language language)
{
    QStringList choices;
    for (const LanguageInfo &row : kLanguages)
        choices << QStringLiteral("%1 (%2)").arg(QLatin1String(row.code),
                                                 textIn(language, "Language", row.name));
    return choices.join(QLatin1String(", "));
}

// Built into the program from translations/ (see CMakeLists.txt). The English one holds only the
// plural forms ("1 page", "2 pages"), as English needs nothing else from a catalogue.
QString catalogueOf(Language language)
{
    return QStringLiteral(":/i18n/lexorin_%1.qm").arg(languageCode(language));
}

std::optional<Language> languageOfEnvironment(const QProcessEnvironment &environment)
{
    const QStringList preferred =
        environment.value(QStringLiteral("LANGUAGE")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString &entry : preferred) {
        if (const std::optional<Language> language = languageOfEntry(entry))
            return language;
    }
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const std::optional<Language> language =
                languageOfEntry(environment.value(QString::fromLatin1(name))))
            return language;
    }
    return std::nullopt;
}

Language systemLanguage()
{
    if (const std::optional<Language> language =
            languageOfEnvironment(QProcessEnvironment::systemEnvironment()))
        return *language;
#ifdef Q_OS_WIN
    // Windows keeps the user's display languages in its settings rather than in the environment.
    for (const QString &entry : QLocale::system().uiLanguages()) {
        if (const std::optional<Language> language = languageOfEntry(entry))
            return *language;
    }
#endif
    return Language::English;
}

void useLanguage(Language language)
{
    Installed &now = installed();
    for (const std::unique_ptr<QTranslator> &translator : now.translators)
        QCoreApplication::removeTranslator(translator.get());
    now.translators.clear();
    now.language = language;
    QLocale::setDefault(localeOf(language));

    auto ours = std::make_unique<QTranslator>();
    if (ours->load(catalogueOf(language)))
        install(std::move(ours));
    else
        qWarning("Lexorin's catalogue %s is missing from the program",
                 qPrintable(catalogueOf(language)));
    if (!infoOf(language).qtCatalogue)
        return;
    // Qt's file dialog, message boxes and buttons speak the same language as the windows.
    const QString qtCatalogue = QString::fromLatin1(infoOf(language).qtCatalogue);
    for (const QString &folder : qtCatalogueFolders()) {
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(qtCatalogue, folder)) {
            install(std::move(qt));
            return;
        }
    }
#ifdef Q_OS_WIN
    const char *const bringsIt = "Lexorin's setup program";
#else
    const char *const bringsIt = "the package qt6-translations-l10n";
#endif
    qWarning("Qt's own catalogue %s.qm was not found in %s; Qt's dialogs stay English. It comes "
             "with %s.",
             qPrintable(qtCatalogue),
             qPrintable(QDir::toNativeSeparators(qtCatalogueFolders().join(QLatin1String(", ")))),
             bringsIt);
}

Language currentLanguage()
{
    return installed().language;
}

QString textIn(Language language, const char *context, const char *source)
{
    static std::array<std::unique_ptr<QTranslator>, std::size(kLanguages)> catalogues;
    std::unique_ptr<QTranslator> &catalogue = catalogues[static_cast<size_t>(language)];
    if (!catalogue) {
        catalogue = std::make_unique<QTranslator>();
        (void)catalogue->load(catalogueOf(language));
    }
    const QString found = catalogue->translate(context, source);
    return found.isEmpty() ? QString::fromUtf8(source) : found;
}
