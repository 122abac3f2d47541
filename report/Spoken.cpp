// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "report/Spoken.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

QString replaced(QString text, const char *pattern, const QString &with)
{
    static thread_local QHash<const char *, QRegularExpression> compiled;
    auto found = compiled.find(pattern);
    if (found == compiled.end())
        found = compiled.insert(pattern, QRegularExpression(QString::fromLatin1(pattern)));
    return text.replace(*found, with);
}

// The words a teacher says for the symbols, in the language of the interface: a reason or a note
// is read in it. Each is said between other words, so it carries no blanks of its own.
QString word(const char *source)
{
    return QCoreApplication::translate("Spoken", source);
}

} // namespace

QString spokenText(const QString &text)
{
    QString s = text.simplified();
    s.replace(QChar(0x2026), QStringLiteral("..."));
    s.replace(QChar(0x2019), QLatin1Char('\''));
    // "(= they)" reads as "that is, they".
    //: How "=" is read out, as in "(= they)".
    const QString thatIs =
        QStringLiteral(", %1, ").arg(word(QT_TRANSLATE_NOOP("Spoken", "that is")));
    s = replaced(s, R"(\(\s*=\s*)", thatIs);
    s = replaced(s, R"(\s*=\s*)", thatIs);
    s = replaced(s, R"([()\[\]{}])", QStringLiteral(", "));
    // Quotation marks of every kind, the Russian ones and the low opening one included.
    s = replaced(s, R"(["\x{201C}\x{201D}\x{2018}\x{201E}\x{00AB}\x{00BB}`*<>|~^_\\#])", QString());
    //: How "+" is read out between two words.
    s = replaced(s, R"(\s*\+\s*)",
                 QStringLiteral(" %1 ").arg(word(QT_TRANSLATE_NOOP("Spoken", "plus"))));
    //: How "&" is read out between two words.
    s = replaced(s, R"(\s*&\s*)",
                 QStringLiteral(" %1 ").arg(word(QT_TRANSLATE_NOOP("Spoken", "and"))));
    //: How "%" is read out after a number.
    s = replaced(s, R"((\d)\s*%)",
                 QStringLiteral("\\1 %1").arg(word(QT_TRANSLATE_NOOP("Spoken", "percent"))));
    //: How "/" is read out between two words, as in "must / have to".
    s = replaced(s, R"(\s*/\s*)",
                 QStringLiteral(" %1 ").arg(word(QT_TRANSLATE_NOOP("Spoken", "or"))));
    // A clock time keeps its colon as a point, as it is said: "six thirty".
    s = replaced(s, R"((\d):(\d))", QStringLiteral("\\1.\\2"));
    s = replaced(s, R"(\s*[:;]\s*)", QStringLiteral(", "));
    // Dashes: a suffix ("-ing") is said as itself, a hyphenated word as two, a dash as a pause.
    s = replaced(s, R"(\s+[-\x{2013}\x{2014}]\s+)", QStringLiteral(", "));
    s = replaced(s, R"([-\x{2013}\x{2014}])", QStringLiteral(" "));
    // A point inside a word is said as "dot"; an abbreviation is said in full.
    s = replaced(s, R"(\be\.g\.)", word(QT_TRANSLATE_NOOP("Spoken", "for example")));
    s = replaced(s, R"(\bi\.e\.)", word(QT_TRANSLATE_NOOP("Spoken", "that is")));
    s = replaced(s, R"(\s+([?!.,]))", QStringLiteral("\\1"));
    // Tidy the pauses left behind: no run of commas, none before a full stop or at either end.
    s = replaced(s, R"(,(\s*,)+)", QStringLiteral(","));
    s = replaced(s, R"(,\s*([.?!]))", QStringLiteral("\\1"));
    s = replaced(s, R"(([.?!])\s*,)", QStringLiteral("\\1"));
    s = replaced(s, R"(,(?=\S))", QStringLiteral(", "));
    s = s.simplified();
    s = replaced(s, R"(^[,\s]+|[,\s]+$)", QString());
    return s;
}

QString spokenStem(const TVopros &question)
{
    QString stem = question.Text.simplified();
    // The gap is what the learner fills: a teacher reading the sentence says "blank" there.
    //: What a teacher says for the gap of a question read out: "I like blank small animals."
    stem = replaced(stem, R"(\s*(\.\.\.|\x{2026})\s*)",
                    QStringLiteral(" %1 ").arg(word(QT_TRANSLATE_NOOP("Spoken", "blank"))));
    return spokenText(stem);
}

QString spokenOption(const QString &option)
{
    static const QRegularExpression nothing(QStringLiteral(R"(^-\s*\(=\s*nothing\)$)"));
    if (nothing.match(option.trimmed()).hasMatch())
        return QCoreApplication::translate("Spoken", "nothing, leave the gap empty");
    return spokenText(option);
}
