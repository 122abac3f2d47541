// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "forms/GrammarLevelPanel.h"

#include "desktop/Accessibility.h"
#include "widgets/FocusFrame.h"

#include <QLabel>
#include <QVBoxLayout>

GrammarLevelPanel::GrammarLevelPanel(QWidget *parent) : QFrame(parent)
{
    auto *layout = new QVBoxLayout(this);
    for (QLabel **label : {&headline, &scores, &why, &next, &caveat}) {
        *label = new QLabel(this);
        (*label)->setWordWrap(true);
        (*label)->setTextFormat(Qt::PlainText);
        layout->addWidget(*label);
    }
    setObjectName(QStringLiteral("GrammarLevel"));
    setFrameShape(QFrame::StyledPanel);
    setFocusPolicy(Qt::StrongFocus);
    QFont bold = headline->font();
    bold.setBold(true);
    headline->setFont(bold);
    next->setFont(bold);

    describeAsGroup(this);
    hide();
}

void GrammarLevelPanel::showScores(const ScoresSoFar &soFar)
{
    if (soFar.levelsScored() == 0) {
        spoken.clear();
        hide();
        return;
    }
    const GrammarLevelText text = describeGrammarLevel(soFar);
    headline->setText(text.headline);
    scores->setText(text.scores.join(QLatin1Char('\n')));
    why->setText(text.why);
    why->setVisible(!text.why.isEmpty());
    next->setText(text.next);
    caveat->setText(text.caveat);
    spoken = text.spoken;
    // The brief words as the name; everything shown, in the order it is read, as the description.
    setAccessibleName(spoken);
    setAccessibleDescription(shownLines().join(QLatin1Char(' ')));
    show();
}

QStringList GrammarLevelPanel::shownLines() const
{
    QStringList lines;
    for (const QLabel *label : {headline, scores, why, next, caveat}) {
        if (label->isVisibleTo(this))
            lines += label->text().split(QLatin1Char('\n'));
    }
    return lines;
}

void GrammarLevelPanel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    drawFocusFrame(this);
}
