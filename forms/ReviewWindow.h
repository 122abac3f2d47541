// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#pragma once

// The review of a scored level, opened from the results window's "Review mistakes" and modal over
// it: the level's wrongly answered questions in bank order, each as a ReviewCard (its options
// marked, what went wrong, why), under a heading with the score, the indicative grammar level of
// the levels scored so far (GrammarLevelPanel) and the grammar points of the mistakes, each a way
// to its mistakes (WeakPointsPanel). "Show the questions I got right too" adds the
// others. It is handed a copy of the scored level (report/LevelResult) and changes
// nothing of the test: not the ticks, the positions, the scores or the list of mistakes.
//
// The keyboard reaches everything: Tab goes through the cards, the check box and the buttons, and
// Alt+S and Alt+T reach the box and "Try these again" from anywhere;
// Page Down and Page Up move to the next and the previous card from anywhere in the window; Esc,
// "Close" and the window manager close it. "Try these again" practises the missed questions
// (PracticeWindow).

#include "report/LevelResult.h"

#include <QDialog>
#include <QList>
#include <QPointer>

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class GrammarLevelPanel;
class PracticeWindow;
class ReviewCard;
class WeakPointsPanel;

class ReviewWindow : public QDialog
{
    Q_OBJECT

public:
    explicit ReviewWindow(QWidget *parent);

    // Shows the review of `result` modally and returns when the window has closed.
    void showReview(LevelResult result);

    // The cards a person can see now, in order.
    QList<ReviewCard *> visibleCards();

    QLabel *heading;
    QLabel *nothingToReview;
    // Above the cards, in the same scrolled panel.
    GrammarLevelPanel *grammarLevel;
    // Under it: the grammar points of the mistakes, the most missed first.
    WeakPointsPanel *weakPoints;
    QCheckBox *showRightToo;
    QPushButton *tryAgainButton;
    QPushButton *closeButton;
    // Null until the first "Try these again".
    PracticeWindow *practice = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void fill();
    // Builds the cards of the questions from `next` on, until `wrongWanted` more wrongly answered
    // ones are among them (all of them when negative).
    void buildCards(int wrongWanted);
    void buildAllCards();
    void showWhatIsAsked();
    // Shows the cards asked for; with `moveFocus`, the first of them takes the focus.
    void applyVisibility(bool moveFocus = true);
    void moveToCard(int step);
    // Goes to the first mistake on the weak point shown at `index`.
    void goToPoint(int index);
    void practiseMistakes();

    LevelResult reviewed;
    // The window's name as a screen reader hears it on coming back from a practice.
    QString nameOnReturn;
    QScrollArea *scroller;
    QWidget *cardsPanel;
    QVBoxLayout *cardsLayout;
    QList<ReviewCard *> cards;
    QPointer<ReviewCard> lastCard;
    int next = 0;
    bool restToBuild = false;
};
