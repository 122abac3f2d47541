// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#pragma once

#include "desktop/Language.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTranslator>

#include <cmath>
#include <optional>

// A language for the tests only, in which every text that passes through a catalogue, ours and
// Qt's, comes out marked and longer: each Latin letter swapped for an accented one ("Start" is
// "[Šţàŕţ ~~]"), and a third again as long. A text still in plain Latin letters on screen did not
// pass through a catalogue, so no translator will ever see it; a text that is cut is one that a
// longer language would cut. Placeholders (%1, %n), markup, entities and the "&" of a mnemonic
// are kept as they are, so the texts still work.
class PseudoTranslator : public QTranslator
{
public:
    PseudoTranslator() { (void)english.load(catalogueOf(Language::English)); }

    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *source, const char *disambiguation,
                      int n) const override
    {
        // Key names are not words: Qt parses them back.
        if (!source || !*source || qstrcmp(context, "QShortcut") == 0)
            return {};
        QString text = english.translate(context, source, disambiguation, n);
        if (text.isEmpty())
            text = QString::fromUtf8(source);
        return pseudo(text);
    }

    static QString pseudo(const QString &text)
    {
        // A file dialog's name filter ("Text files (*.txt)") keeps its patterns at its end, where
        // the dialog reads them.
        static const QRegularExpression nameFilter(QStringLiteral("^(.*\\S)\\s*(\\(\\*[^)]*\\))$"));
        if (const QRegularExpressionMatch filter = nameFilter.match(text); filter.hasMatch())
            return marked(filter.captured(1)) + QLatin1Char(' ') + filter.captured(2);
        return marked(text);
    }

    // How much longer a text is made: a third, about as much as a language such as German or
    // Ukrainian adds to English.
    static constexpr double kLonger = 0.33;

private:
    static QString marked(const QString &text)
    {
        static const QString lower = QStringLiteral("àƀçðéƒĝĥíĵķĺɱñöþǫŕšţüṽŵẋýž");
        static const QString upper = QStringLiteral("ÀƁÇÐÉƑĜĤÍĴĶĹṀÑÖÞǪŔŠŢÜṼŴẊÝŽ");
        QString out;
        int letters = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c == QLatin1Char('<')) { // markup goes through whole
                const qsizetype end = text.indexOf(QLatin1Char('>'), i);
                if (end > i) {
                    out += text.mid(i, end - i + 1);
                    i = end;
                    continue;
                }
            }
            if (c == QLatin1Char('&') && i + 1 < text.size() && text[i + 1].isLetter()) {
                const qsizetype end = text.indexOf(QLatin1Char(';'), i);
                if (end > i && end - i <= 8 && text.mid(i + 1, end - i - 1).isLower()) {
                    out += text.mid(i, end - i + 1); // an entity such as &nbsp;
                    i = end;
                    continue;
                }
            }
            if (c == QLatin1Char('%') && i + 1 < text.size()) { // %1, %n, %L1
                qsizetype end = i + 1;
                if (text[end] == QLatin1Char('L'))
                    ++end;
                if (end < text.size() && (text[end] == QLatin1Char('n') || text[end].isDigit())) {
                    while (end + 1 < text.size() && text[end + 1].isDigit())
                        ++end;
                    out += text.mid(i, end - i + 1);
                    i = end;
                    continue;
                }
            }
            if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) {
                out += lower[c.unicode() - 'a'];
                ++letters;
            } else if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) {
                out += upper[c.unicode() - 'A'];
                ++letters;
            } else {
                out += c;
            }
        }
        if (letters == 0)
            return out;
        const int longer = std::max(1, int(std::lround(letters * kLonger)));
        return QLatin1Char('[') + out + QLatin1Char(' ') + QString(longer, QLatin1Char('~')) +
               QLatin1Char(']');
    }

    QTranslator english;
};

// The pseudo-language in use for as long as it lives, over English: its locale, English's plural
// forms. A test that picks languages by code names it "pseudo".
class PseudoLanguage
{
public:
    PseudoLanguage()
    {
        useLanguage(Language::English);
        QCoreApplication::installTranslator(&translator);
    }
    ~PseudoLanguage() { QCoreApplication::removeTranslator(&translator); }
    PseudoLanguage(const PseudoLanguage &) = delete;
    PseudoLanguage &operator=(const PseudoLanguage &) = delete;

    static constexpr const char *kCode = "pseudo";

    // Uses the language of `code`: one of the table's, or the pseudo-language, which `scope` then
    // holds.
    static void use(const QString &code, std::optional<PseudoLanguage> &scope)
    {
        scope.reset();
        if (code == QLatin1String(kCode))
            scope.emplace();
        else
            useLanguage(*languageOfCode(code));
    }

private:
    PseudoTranslator translator;
};
