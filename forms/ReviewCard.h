// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#pragma once

#include "report/Review.h"

#include <QFrame>

class QGridLayout;
class QLabel;

// One question as the review shows it: its number and stem, each option with its mark, what went
// wrong and why the right answers are right. It takes the keyboard focus as one piece, and a screen
// reader hears it in that order: the number and the stem as its name, the rest as its description.
class ReviewCard : public QFrame
{
    Q_OBJECT

public:
    ReviewCard(const ReviewedQuestion &reviewed, QWidget *parent);

    const ReviewedQuestion &reviewed() const { return question; }

    // What the card shows, line by line, as a person reads it.
    QStringList shownLines() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ReviewedQuestion question;
};

// The marks of a question's options, one row each: whether it was ticked, its text, its mark in
// words beside a sign, coloured as well but never by colour alone, and beside a wrong option that
// was ticked, why it is wrong. Rows are added to `grid` from `firstRow` on.
void addMarkedOptionRows(QGridLayout *grid, int firstRow, int bankIndex, const TVopros &question,
                         const AnswerRow &ticks);

// Shows `mark` on `label` as the review does: sign and words, coloured and bold where it counts.
void showMark(QLabel *label, OptionMark mark);

// A mark as shown: its sign, where it has one, and its words.
QString shownMark(OptionMark mark);

// The same marks as a screen reader hears them, in words, each with the note beside it: "Option 2,
// all, right, but you missed it."
QString spokenMarks(int bankIndex, const TVopros &question, const AnswerRow &ticks);

// A question's reason as the card and the practice show it: "Why: ...".
QString shownReason(int bankIndex);

// A question's reason as a screen reader hears it: "Why? ..." in words, without symbols.
QString spokenReason(int bankIndex);
