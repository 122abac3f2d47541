// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "forms/ReviewCard.h"

#include "bank/Explanations.h"
#include "desktop/Accessibility.h"
#include "report/Spoken.h"
#include "widgets/FocusFrame.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Green and red that keep their contrast on the palette's own background, light or dark.
QColor markColor(OptionMark mark, const QPalette &palette)
{
    const bool dark = palette.color(QPalette::Base).lightness() < 128;
    switch (mark) {
    case OptionMark::RightTicked:
        return dark ? QColor(0x8c, 0xe0, 0x8c) : QColor(0x00, 0x64, 0x00);
    case OptionMark::RightMissed:
    case OptionMark::WrongTicked:
        return dark ? QColor(0xff, 0x9a, 0x9a) : QColor(0xb0, 0x00, 0x00);
    case OptionMark::Neither:
        break;
    }
    return palette.color(QPalette::Text);
}

QString markSign(OptionMark mark)
{
    switch (mark) {
    case OptionMark::RightTicked:
        return QStringLiteral("\u2713");
    case OptionMark::RightMissed:
    case OptionMark::WrongTicked:
        return QStringLiteral("\u2717");
    case OptionMark::Neither:
        break;
    }
    return QString();
}

QLabel *wrappedLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

void addMarkedOptionRows(QGridLayout *grid, int firstRow, int bankIndex, const TVopros &question,
                         const AnswerRow &ticks)
{
    QWidget *parent = grid->parentWidget();
    for (int k = 0; k < question.Count; ++k) {
        const OptionMark mark = markOf(question.Correct[k], ticks[k]);
        auto *box =
            new QLabel(ticks[k] ? QStringLiteral("\u2611") : QStringLiteral("\u2610"), parent);
        //: Whether the learner ticked an option, said for the box drawn beside it.
        box->setAccessibleName(ticks[k] ? QCoreApplication::translate("ReviewCard", "ticked")
                                        : QCoreApplication::translate("ReviewCard", "not ticked"));
        auto *text = new QLabel(question.Options[k], parent);
        text->setTextFormat(Qt::PlainText);
        auto *markLabel = new QLabel(parent);
        markLabel->setObjectName(QStringLiteral("mark"));
        showMark(markLabel, mark);
        // A note that wraps makes its row taller: the option and its mark stay on its first line.
        grid->addWidget(box, firstRow + k, 0, Qt::AlignTop);
        grid->addWidget(text, firstRow + k, 1, Qt::AlignTop);
        grid->addWidget(markLabel, firstRow + k, 2, Qt::AlignTop);
        const QString note = noteBesideMark(bankIndex, question, ticks, k);
        if (!note.isEmpty()) {
            auto *noteLabel = wrappedLabel(note, parent);
            noteLabel->setObjectName(QStringLiteral("note"));
            grid->addWidget(noteLabel, firstRow + k, 3);
        }
    }
    // The notes take the width that is left and wrap in it; the marks keep to their words.
    grid->setColumnStretch(3, 1);
}

void showMark(QLabel *label, OptionMark mark)
{
    label->setTextFormat(Qt::PlainText);
    label->setText(shownMark(mark));
    const QColor color = markColor(mark, label->parentWidget()->palette());
    QPalette markPalette = label->palette();
    // A label on a card takes the Text role, one on the window WindowText: both get the mark's.
    markPalette.setColor(QPalette::WindowText, color);
    markPalette.setColor(QPalette::Text, color);
    label->setPalette(markPalette);
    QFont font = label->font();
    font.setBold(mark != OptionMark::Neither);
    label->setFont(font);
}

QString shownMark(OptionMark mark)
{
    const QString sign = markSign(mark);
    return sign.isEmpty() ? markText(mark) : sign + QLatin1Char(' ') + markText(mark);
}

QString spokenMarks(int bankIndex, const TVopros &question, const AnswerRow &ticks)
{
    QStringList rows;
    for (int k = 0; k < question.Count; ++k) {
        //: One option of a reviewed question as a screen reader says it: its number, its text
        //: and its mark ("right, but you missed it").
        rows << QCoreApplication::translate("ReviewCard", "Option %1, %2, %3.")
                    .arg(k + 1)
                    .arg(spokenOption(question.Options[k]),
                         markText(markOf(question.Correct[k], ticks[k])));
        // The note beside a ticked wrong option is heard with its mark.
        const QString note = noteBesideMark(bankIndex, question, ticks, k);
        if (!note.isEmpty())
            rows << spokenText(note);
    }
    return rows.join(QLatin1Char(' '));
}

QString shownReason(int bankIndex)
{
    //: Before the reason of a question, on the review's cards and in the practice.
    return QCoreApplication::translate("ReviewCard", "Why: %1").arg(explanationOf(bankIndex));
}

QString spokenReason(int bankIndex)
{
    //: Before the reason of a question, as a screen reader says it.
    return QCoreApplication::translate("ReviewCard", "Why? %1")
        .arg(spokenText(explanationOf(bankIndex)));
}

ReviewCard::ReviewCard(const ReviewedQuestion &reviewed, QWidget *parent)
    : QFrame(parent), question(reviewed)
{
    setFrameShape(QFrame::StyledPanel);
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);

    const TVopros &q = *question.question;
    auto *layout = new QVBoxLayout(this);
    // Its place as the test showed it, and the number the list of mistakes gives it.
    //: A review card's first line: "Question 3 of 30 (No. 93 in the list of mistakes)".
    auto *number = new QLabel(
        tr("%1 (No. %2 in the list of mistakes)").arg(placeOf(question)).arg(question.number()),
        this);
    QFont bold = number->font();
    bold.setBold(true);
    number->setFont(bold);
    layout->addWidget(number);
    auto *stem = wrappedLabel(q.Text, this);
    QFont larger = stem->font();
    larger.setPointSizeF(larger.pointSizeF() * 1.2);
    stem->setFont(larger);
    layout->addWidget(stem);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    layout->addLayout(grid);
    addMarkedOptionRows(grid, 0, question.bankIndex, q, question.ticks);

    auto *verdict = wrappedLabel(verdictOf(q, question.ticks), this);
    verdict->setFont(bold);
    layout->addWidget(verdict);
    auto *why = wrappedLabel(shownReason(question.bankIndex), this);
    layout->addWidget(why);

    // Heard once, as one piece: its place and stem as its name; the marks, what went wrong and
    // the reason as its description, in words rather than the screen's symbols.
    describeAsGroup(this);
    //: A review card's name as a screen reader says it: its place in the test, its number in the
    //: list of mistakes, and the stem.
    setAccessibleName(tr("%1, number %2 in the list of mistakes. %3")
                          .arg(placeOf(question))
                          .arg(question.number())
                          .arg(spokenStem(q)));
    setAccessibleDescription(spokenMarks(question.bankIndex, q, question.ticks) + QLatin1Char(' ') +
                             verdict->text() + QLatin1Char(' ') + spokenReason(question.bankIndex));
}

QStringList ReviewCard::shownLines() const
{
    QStringList lines;
    const auto *grid = findChild<QGridLayout *>();
    for (QLabel *label : findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (!label->isVisibleTo(this))
            continue;
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        const int at = grid->indexOf(label);
        if (at >= 0) {
            grid->getItemPosition(at, &row, &column, &rowSpan, &columnSpan);
            if (column > 0) {
                lines.last() += QLatin1Char(' ') + label->text();
                continue;
            }
        }
        lines << label->text();
    }
    return lines;
}

void ReviewCard::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    drawFocusFrame(this);
}
