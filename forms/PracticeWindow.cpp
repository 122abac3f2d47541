// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "forms/PracticeWindow.h"

#include "desktop/Accessibility.h"
#include "desktop/Announcer.h"
#include "desktop/Keyboard.h"
#include "forms/ReviewCard.h"
#include "report/Spoken.h"
#include "widgets/OutlinedBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QLabel *wrapped(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton *button(const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setAutoDefault(false);
    return b;
}

} // namespace

PracticeWindow::PracticeWindow(QWidget *parent)
    : QDialog(parent), questionPage(new QWidget(this)), summaryPage(new QWidget(this))
{
    setObjectName(QStringLiteral("PracticeWindow"));
    setWindowTitle(tr("Practise your mistakes"));
    setSizeGripEnabled(true);
    setMinimumSize(420, 320);
    resize(560, 440);

    place = new QLabel(questionPage);
    QFont bold = place->font();
    bold.setBold(true);
    place->setFont(bold);
    stem = wrapped(questionPage);
    QFont larger = stem->font();
    larger.setPointSizeF(larger.pointSizeF() * 1.2);
    stem->setFont(larger);
    auto *options = new QGridLayout;
    options->setHorizontalSpacing(12);
    for (int k = 0; k < kMaxOptions; ++k) {
        optionBoxes[k] = new QCheckBox(questionPage);
        markLabels[k] = new QLabel(questionPage);
        noteLabels[k] = wrapped(questionPage);
        // A note that wraps makes its row taller: the option and its mark stay on its first line.
        options->addWidget(optionBoxes[k], k, 0, Qt::AlignTop);
        options->addWidget(markLabels[k], k, 1, Qt::AlignTop);
        options->addWidget(noteLabels[k], k, 2);
        // The box is taller than a line of text; the mark and the note's first line sit level
        // with the box's own text.
        const int boxHeight = optionBoxes[k]->sizeHint().height();
        markLabels[k]->setMinimumHeight(boxHeight);
        const int line = noteLabels[k]->fontMetrics().height();
        noteLabels[k]->setContentsMargins(0, std::max(0, (boxHeight - line) / 2), 0, 0);
    }
    options->setColumnStretch(2, 1);
    verdict = wrapped(questionPage);
    verdict->setFont(bold);
    why = wrapped(questionPage);
    //: Marks the answer given to a practised question.
    checkButton = button(tr("Check"), questionPage);
    //: Goes on to the next practised question.
    nextButton = button(tr("Next"), questionPage);
    auto *questionButtons = new QHBoxLayout;
    questionButtons->addStretch();
    questionButtons->addWidget(checkButton);
    questionButtons->addWidget(nextButton);
    auto *questionLayout = new QVBoxLayout(questionPage);
    questionLayout->addWidget(place);
    questionLayout->addWidget(stem);
    questionLayout->addLayout(options);
    questionLayout->addWidget(verdict);
    questionLayout->addWidget(why);
    questionLayout->addStretch();
    questionLayout->addLayout(questionButtons);

    summary = new QLabel(summaryPage);
    QFont headingFont = bold;
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.25);
    summary->setFont(headingFont);
    stillWrong = wrapped(summaryPage);
    againButton = button(QString(), summaryPage);
    //: Ends the practice and goes back to the review.
    doneButton = button(tr("Done"), summaryPage);
    auto *summaryButtons = new QHBoxLayout;
    summaryButtons->addStretch();
    summaryButtons->addWidget(againButton);
    summaryButtons->addWidget(doneButton);
    auto *summaryLayout = new QVBoxLayout(summaryPage);
    summaryLayout->addWidget(summary);
    summaryLayout->addWidget(stillWrong);
    summaryLayout->addStretch();
    summaryLayout->addLayout(summaryButtons);

    // Two pages, one shown at a time, in a plain layout: a stack of pages would be told to a
    // screen reader as a container of its own ("layered pane") at every question.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(questionPage);
    layout->addWidget(summaryPage);
    summaryPage->hide();
    for (QCheckBox *box : optionBoxes) {
        describeAsBox(box);
        outlineBox(box);
    }
    // The place and the stem are heard with the first option, where the focus lands.
    describeAsLabelOf(place, optionBoxes[0]);
    describeAsLabelOf(stem, optionBoxes[0]);

    for (int k = 0; k < kMaxOptions; ++k) {
        connect(optionBoxes[k], &QCheckBox::clicked, this, [this, k] {
            current->toggle(k);
            optionBoxes[k]->setChecked(current->ticks()[k] == 1);
        });
    }
    connect(checkButton, &QPushButton::clicked, this, &PracticeWindow::check);
    connect(nextButton, &QPushButton::clicked, this, &PracticeWindow::next);
    connect(againButton, &QPushButton::clicked, this,
            [this] { startRound(current->stillWrong()); });
    connect(doneButton, &QPushButton::clicked, this, &QDialog::accept);
    pressFocusedButtonsOnReturn(questionPage);
    pressFocusedButtonsOnReturn(summaryPage);
    onDigitKeys(this, kMaxOptions, [this](int k) {
        if (!questionPage->isVisibleTo(this) || !optionBoxes[k]->isVisible() ||
            !optionBoxes[k]->isEnabled())
            return;
        tickByKey(optionBoxes[k], k, optionBoxes[k]->text());
    });
}

void PracticeWindow::practise(std::vector<ReviewedQuestion> questions)
{
    startRound(std::move(questions));
    exec();
}

void PracticeWindow::startRound(std::vector<ReviewedQuestion> questions)
{
    current.emplace(std::move(questions));
    if (current->over())
        showSummary();
    else
        showQuestion();
}

void PracticeWindow::showQuestion()
{
    const TVopros &q = *current->current().question;
    const QString where =
        tr("Question %1 of %2 to practise").arg(current->position() + 1).arg(current->size());
    place->setText(where);
    stem->setText(q.Text);
    for (int k = 0; k < kMaxOptions; ++k) {
        const bool shown = k < q.Count;
        optionBoxes[k]->setVisible(shown);
        markLabels[k]->setVisible(false);
        noteLabels[k]->setVisible(false);
        optionBoxes[k]->setChecked(false);
        if (shown) {
            optionBoxes[k]->setText(q.Options[k]);
            optionBoxes[k]->setToolTip(tr("Key %1 ticks or unticks it").arg(k + 1));
            // Said as a teacher says it; the first box, where the focus lands, carries the place
            // and the stem, heard once.
            optionBoxes[k]->setAccessibleName(spokenOption(q.Options[k]));
            //: Heard on the first option: the place of the question, then its stem.
            optionBoxes[k]->setAccessibleDescription(k == 0 ? tr("%1. %2").arg(where, spokenStem(q))
                                                            : QString());
        }
    }
    verdict->clear();
    why->clear();
    checkButton->setEnabled(true);
    // Return from a box checks the answer, as the next step always is.
    checkButton->setDefault(true);
    // The first box takes the focus and carries the place and the stem, so that a screen reader
    // speaks the new question as it arrives.
    showPage(questionPage, optionBoxes[0]);
    nextButton->setEnabled(false);
}

void PracticeWindow::showPage(QWidget *page, QWidget *focus)
{
    // The focus goes into the page shown before the other hides, so that it never passes through
    // the controls of the page going away, each of which a screen reader would speak.
    page->show();
    focus->setFocus(Qt::OtherFocusReason);
    (page == questionPage ? summaryPage : questionPage)->hide();
}

void PracticeWindow::check()
{
    current->check();
    const TVopros &q = *current->current().question;
    for (int k = 0; k < q.Count; ++k) {
        const OptionMark mark = markOf(q.Correct[k], current->ticks()[k]);
        // The boxes stay as they are, readable, but a click no longer changes them.
        showMark(markLabels[k], mark);
        markLabels[k]->setVisible(true);
        const QString note = noteBesideMark(current->current().bankIndex, q, current->ticks(), k);
        noteLabels[k]->setText(note);
        noteLabels[k]->setVisible(!note.isEmpty());
    }
    verdict->setText(verdictOf(q, current->ticks()));
    why->setText(shownReason(current->current().bankIndex));
    nextButton->setEnabled(true);
    nextButton->setDefault(true);
    // The focus moves on to "Next", which carries what was marked, so that it is heard. It moves
    // before "Check" is disabled, or it would pass through the controls on the way.
    nextButton->setAccessibleDescription(
        spokenMarks(current->current().bankIndex, q, current->ticks()) + QLatin1Char(' ') +
        verdict->text() + QLatin1Char(' ') + spokenReason(current->current().bankIndex));
    nextButton->setFocus();
    checkButton->setEnabled(false);
}

void PracticeWindow::next()
{
    current->next();
    if (current->over())
        showSummary();
    else
        showQuestion();
}

void PracticeWindow::showSummary()
{
    const int wrong = current->size() - current->rightCount();
    //: After a round of practice: how many of its questions are now answered right.
    summary->setText(tr("%1 of %2 now right").arg(current->rightCount()).arg(current->size()));
    //: Practises once more the %n questions still answered wrong.
    againButton->setText(tr("Try the %n still wrong again", nullptr, wrong));
    // A text this long fills the style's own button edge to edge; half a line's height more on
    // each side lets it breathe like the short buttons beside it.
    againButton->setMinimumWidth(0);
    againButton->setMinimumWidth(againButton->sizeHint().width() +
                                 againButton->fontMetrics().height());
    againButton->setVisible(wrong > 0);
    // Which ones, as the test showed them, so that the learner knows what is still to learn. Each
    // is a text of its own rather than placeOf()'s: inside a sentence a language may word it
    // otherwise (Russian writes it in lower case after the colon).
    QStringList places;
    for (const ReviewedQuestion &q : current->stillWrong()) {
        //: One of the questions listed after "Still wrong:", as the test showed its place.
        places << tr("Question %1 of %2", "in the list of questions still wrong")
                      .arg(q.place)
                      .arg(q.levelCount);
    }
    //: After a round of practice: the questions still answered wrong, as "Question 5 of 30".
    stillWrong->setText(
        wrong == 0 ? QString()
                   : tr("Still wrong: %1.", nullptr, wrong).arg(places.join(QStringLiteral(", "))));
    stillWrong->setVisible(wrong > 0);
    const QString told = spokenText(
        wrong == 0 ? summary->text() : summary->text() + QStringLiteral(". ") + stillWrong->text());
    doneButton->setAccessibleDescription(told);
    againButton->setAccessibleDescription(wrong > 0 ? told : QString());
    showPage(summaryPage, wrong > 0 ? againButton : doneButton);
}
