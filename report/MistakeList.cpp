// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "report/MistakeList.h"

#include "report/Maker.h"

namespace {

const QString GapMarker = QStringLiteral("...");

QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

// The first ten questions (number 10 too, although it has two digits) take the shorter label and
// the earlier fallback position; every later one takes the longer ones.
bool isShortNumber(int bankIndex)
{
    return bankIndex < 10;
}

} // namespace

bool isAnsweredWrong(const TVopros &question, const AnswerRow &ticks)
{
    for (int k = 0; k < question.Count; ++k) {
        if (ticks[k] != question.Correct[k])
            return true;
    }
    return false;
}

QString correctAnswerLine(int bankIndex, const TVopros &question, int option)
{
    QString line = QString::number(bankIndex + 1) + QStringLiteral(".  C.A.:  ") + question.Text;
    // Positions count from 1 here; 0 means the stem has no gap.
    int position = line.indexOf(GapMarker) + 1;
    if (position != 0)
        line.remove(position - 1, GapMarker.size());
    else
        position = isShortNumber(bankIndex) ? 11 : 12;
    line.insert(position - 1, blanks(3) + QLatin1Char('/') + question.Options[option] +
                                  QLatin1Char('/') + blanks(3));
    return line;
}

QString givenAnswerLine(int bankIndex, const TVopros &question, const AnswerRow &ticks)
{
    QString line = (isShortNumber(bankIndex) ? blanks(5) : blanks(6)) + QStringLiteral("G.A.:  ");
    for (int k = 0; k < question.Count; ++k) {
        if (ticks[k] == 1)
            line += QLatin1Char('/') + question.Options[k] + QLatin1Char('/') + blanks(3);
    }
    return line;
}

QStringList mistakesHeader()
{
    return {
        blanks(18) + QStringLiteral("The list of mistakes !!!") + blanks(10),
        QStringLiteral(" "),
        QStringLiteral("C.A. - correct answer"),
        QStringLiteral("G.A. - given answer"),
        QStringLiteral(" "),
    };
}

QStringList mistakesFooter()
{
    return {
        blanks(3),
        blanks(9) + QStringLiteral("Разработчик программы: ") + Maker::Name,
        blanks(28) + Maker::WebAddress + blanks(17),
        blanks(18) + QStringLiteral("С вопросами и предложениями обращаться по") + blanks(5),
        blanks(25) + QStringLiteral("Tel./fax: ") + Maker::Phone + blanks(14),
        blanks(23) + QStringLiteral("E-Mail:  ") + Maker::Email + blanks(12),
    };
}

QStringList mistakeEntry(int bankIndex, const TVopros &question, const AnswerRow &ticks)
{
    QStringList entry;
    for (int k = 0; k < question.Count; ++k) {
        if (question.Correct[k] == 1)
            entry << correctAnswerLine(bankIndex, question, k);
    }
    entry << givenAnswerLine(bankIndex, question, ticks) << QStringLiteral(" ");
    return entry;
}
