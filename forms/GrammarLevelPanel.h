// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#pragma once

#include "report/GrammarLevel.h"

#include <QFrame>

class QLabel;

// The head of the review: each level scored so far in this run with its score, the indicative
// grammar level they give (report/GrammarLevel), what to take next, and what the indication is
// not. It takes the keyboard focus as one piece, before the cards: a screen reader hears the
// indication and what to take next as its name, the rest as its description. Nothing is shown
// while no level has been scored.
class GrammarLevelPanel : public QFrame
{
    Q_OBJECT

public:
    explicit GrammarLevelPanel(QWidget *parent);

    void showScores(const ScoresSoFar &soFar);

    // The few words heard when the review opens.
    QString spokenSummary() const { return spoken; }
    // What the panel shows, line by line, as a person reads it.
    QStringList shownLines() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *headline;
    QLabel *scores;
    QLabel *why;
    QLabel *next;
    QLabel *caveat;
    QString spoken;
};
