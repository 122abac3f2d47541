// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "forms/ReviewWindow.h"

#include "desktop/Keyboard.h"
#include "forms/GrammarLevelPanel.h"
#include "forms/PracticeWindow.h"
#include "forms/ReviewCard.h"
#include "forms/WeakPointsPanel.h"
#include "report/Spoken.h"
#include "report/WeakPoints.h"
#include "widgets/DesignedWindow.h"
#include "widgets/OutlinedBox.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

ReviewWindow::ReviewWindow(QWidget *parent)
    : QDialog(parent), heading(new QLabel(this)), nothingToReview(new QLabel(this)),
      //: The box under the review's cards; & marks the letter of its Alt key.
      showRightToo(new QCheckBox(tr("&Show the questions I got right too"), this)),
      //: The button that practises the questions answered wrong; & marks its Alt key's letter.
      tryAgainButton(new QPushButton(tr("&Try these again"), this)),
      closeButton(new QPushButton(tr("Close"), this)), scroller(new QScrollArea(this)),
      cardsPanel(new QWidget), cardsLayout(new QVBoxLayout(cardsPanel))
{
    setObjectName(QStringLiteral("ReviewWindow"));
    outlineBox(showRightToo);
    setSizeGripEnabled(true);
    // Room for a stem of two lines and six options at any font size; the rest scrolls.
    setMinimumSize(420, 320);
    resize(620, 560);

    QFont headingFont = heading->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.25);
    heading->setFont(headingFont);
    heading->setWordWrap(true);
    nothingToReview->setWordWrap(true);
    nothingToReview->setText(
        tr("You answered every question of this level right, so there is no mistake to review."));

    // The head scrolls with the cards, so that at any font size neither crowds the other out.
    grammarLevel = new GrammarLevelPanel(cardsPanel);
    cardsLayout->addWidget(grammarLevel);
    weakPoints = new WeakPointsPanel(cardsPanel);
    cardsLayout->addWidget(weakPoints);
    connect(weakPoints, &WeakPointsPanel::pointChosen, this, &ReviewWindow::goToPoint);
    cardsLayout->addStretch();
    scroller->setWidget(cardsPanel);
    scroller->setWidgetResizable(true);
    scroller->setFocusPolicy(Qt::NoFocus);

    closeButton->setAutoDefault(false);
    tryAgainButton->setAutoDefault(false);
    // No description: its name says what it does, and it is heard again on every return from a
    // practice.
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(tryAgainButton);
    buttons->addWidget(closeButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(nothingToReview);
    layout->addWidget(scroller, 1);
    layout->addWidget(showRightToo);
    layout->addLayout(buttons);

    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(tryAgainButton, &QPushButton::clicked, this, &ReviewWindow::practiseMistakes);
    connect(showRightToo, &QCheckBox::toggled, this, &ReviewWindow::showWhatIsAsked);
    pressFocusedButtonsOnReturn(this);
    mnemonicsOnEveryLayout(this);
    // The card last read, however the focus came to it, is where the keys and the box go on from.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (auto *card = qobject_cast<ReviewCard *>(now); card && card->window() == this)
            lastCard = card;
    });
    // Shortcuts, so that the keys move between cards wherever the focus is, the scroll area
    // included, which would otherwise take them to scroll by a page.
    connect(new QShortcut(QKeySequence(Qt::Key_PageDown), this), &QShortcut::activated, this,
            [this] { moveToCard(+1); });
    connect(new QShortcut(QKeySequence(Qt::Key_PageUp), this), &QShortcut::activated, this,
            [this] { moveToCard(-1); });
}

void ReviewWindow::showReview(LevelResult result)
{
    reviewed = std::move(result);
    fill();
    fitOnScreen(this);
    exec();
}

void ReviewWindow::fill()
{
    qDeleteAll(cards);
    cards.clear();
    lastCard = nullptr;
    const QString headline = reviewHeading(reviewed);
    setWindowTitle(headline);
    heading->setText(headline);
    grammarLevel->showScores(reviewed.scoresSoFar);
    // A screen reader names the window before the focused card, in the same breath and in words:
    // the heading, then the indication and the weak points in few words. The head, one Shift+Tab
    // above the first card, has the weak points and, above them, the scores and the rest.
    weakPoints->showPoints(weakPointsOf(reviewed));
    const auto joined = [](QString said, const QString &part) {
        if (part.isEmpty())
            return said;
        // A part that ends its own sentence is not given a second full stop.
        return said +
               (said.endsWith(QLatin1Char('.')) ? QStringLiteral(" ") : QStringLiteral(". ")) +
               part;
    };
    // Back from a practice, the window is named again: by then the weak points have been heard,
    // so only the heading and the indication are said once more.
    nameOnReturn = spokenText(joined(headline, grammarLevel->spokenSummary()));
    setAccessibleName(spokenText(
        joined(joined(headline, grammarLevel->spokenSummary()), weakPoints->spokenSummary())));
    heading->setAccessibleName(accessibleName());
    next = 0;
    // The window shows the cards of a first screen at once and builds the others right after its
    // first frame, so that a level of many mistakes opens as fast as one of few. Whatever asks for
    // the cards before then (a key, the box) has them all built first.
    {
        const QSignalBlocker quiet(showRightToo);
        showRightToo->setChecked(false);
    }
    // With a screen reader listening, every card built while the window is on screen is news it
    // must go through; built before the window shows, they reach it as one window.
    if (QAccessible::isActive()) {
        buildAllCards();
    } else {
        buildCards(3);
        restToBuild = true;
    }
    tryAgainButton->setVisible(reviewed.mistakeCount() > 0);
    applyVisibility();
}

void ReviewWindow::buildCards(int wrongWanted)
{
    const bool all = showRightToo->isChecked();
    while (next < int(reviewed.questions.size()) && wrongWanted != 0) {
        const ReviewedQuestion &q = reviewed.questions[next++];
        auto *card = new ReviewCard(q, cardsPanel);
        card->setVisible(all || !q.right);
        cardsLayout->insertWidget(cardsLayout->count() - 1, card);
        cards << card;
        if (!q.right || all)
            --wrongWanted;
    }
}

void ReviewWindow::buildAllCards()
{
    buildCards(-1);
}

void ReviewWindow::showWhatIsAsked()
{
    buildAllCards();
    // The learner stays at the card they were reading: the one with the focus, else the one at
    // the top of the view; when it is hidden now, the next one shown after it.
    ReviewCard *at = qobject_cast<ReviewCard *>(focusWidget());
    if (!at)
        at = lastCard;
    if (!at) {
        for (ReviewCard *card : std::as_const(cards)) {
            if (card->isVisibleTo(cardsPanel) &&
                card->geometry().bottom() >= scroller->verticalScrollBar()->value()) {
                at = card;
                break;
            }
        }
    }
    const int from = at ? int(cards.indexOf(at)) : 0;
    const bool boxHadFocus = showRightToo->hasFocus();
    applyVisibility(!boxHadFocus);
    ReviewCard *keep = nullptr;
    for (int i = from; i < cards.size() && !keep; ++i) {
        if (cards[i]->isVisibleTo(cardsPanel))
            keep = cards[i];
    }
    if (!keep)
        return;
    // The box keeps the focus it was given; the view keeps the card.
    if (!boxHadFocus)
        keep->setFocus(Qt::OtherFocusReason);
    // Once the cards shown or hidden have been laid out.
    QTimer::singleShot(0, keep,
                       [this, keep] { scroller->verticalScrollBar()->setValue(keep->y()); });
}

void ReviewWindow::applyVisibility(bool moveFocus)
{
    const bool all = showRightToo->isChecked();
    ReviewCard *firstShown = nullptr;
    for (ReviewCard *card : std::as_const(cards)) {
        card->setVisible(all || !card->reviewed().right);
        if (!firstShown && card->isVisibleTo(cardsPanel))
            firstShown = card;
    }
    nothingToReview->setVisible(reviewed.mistakeCount() == 0 && !all);
    scroller->setVisible(firstShown != nullptr || grammarLevel->isVisibleTo(cardsPanel) ||
                         weakPoints->isVisibleTo(cardsPanel));
    scroller->verticalScrollBar()->setValue(0);
    // The first card, or the box that offers more when there is none.
    if (!moveFocus)
        return;
    if (firstShown)
        firstShown->setFocus();
    else
        showRightToo->setFocus();
}

QList<ReviewCard *> ReviewWindow::visibleCards()
{
    buildAllCards();
    QList<ReviewCard *> shown;
    for (ReviewCard *card : cards) {
        if (card->isVisibleTo(cardsPanel))
            shown << card;
    }
    return shown;
}

void ReviewWindow::moveToCard(int step)
{
    buildAllCards();
    const QList<ReviewCard *> shown = visibleCards();
    if (shown.isEmpty())
        return;
    // From outside the cards, the keys go on from the card last read.
    auto *from = qobject_cast<ReviewCard *>(focusWidget());
    if (!from)
        from = lastCard;
    int at = shown.indexOf(from);
    at = at < 0 ? (step > 0 ? 0 : int(shown.size()) - 1)
                : std::clamp(at + step, 0, int(shown.size()) - 1);
    shown[at]->setFocus(Qt::OtherFocusReason);
    scroller->ensureWidgetVisible(shown[at], 0, 0);
}

void ReviewWindow::goToPoint(int index)
{
    buildAllCards();
    const std::vector<WeakPoint> &points = weakPoints->points();
    if (index < 0 || index >= int(points.size()) || points[index].mistakes.empty())
        return;
    const int first = points[index].mistakes.front();
    // Cards are built in the order of the level's questions, so the question's place is its card's.
    if (first >= cards.size())
        return;
    ReviewCard *card = cards[first];
    card->setFocus(Qt::OtherFocusReason);
    // Once laid out, the card stands at the top of the view, its point's mistakes below it.
    QTimer::singleShot(0, card,
                       [this, card] { scroller->verticalScrollBar()->setValue(card->y()); });
}

void ReviewWindow::practiseMistakes()
{
    std::vector<ReviewedQuestion> missed;
    for (const ReviewedQuestion &q : reviewed.questions) {
        if (!q.right)
            missed.push_back(q);
    }
    // A press that comes while the practice is open (the delayed click of the button's shortcut or
    // of a screen reader's press, with a click just before it) would start the practice again
    // inside itself, from its first question.
    if (missed.empty() || (practice && practice->isVisible()))
        return;
    // Back from the practice, the learner is on "Try these again", where they left, with nothing
    // read out again: a card that had the focus would be read whole once more.
    tryAgainButton->setFocus(Qt::OtherFocusReason);
    setAccessibleName(nameOnReturn);
    heading->setAccessibleName(nameOnReturn);
    // Built at the first practice, as the review itself is.
    if (!practice)
        practice = new PracticeWindow(this);
    practice->practise(std::move(missed));
}

void ReviewWindow::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    if (restToBuild) {
        restToBuild = false;
        QTimer::singleShot(0, this, &ReviewWindow::buildAllCards);
    }
}
