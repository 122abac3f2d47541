// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#pragma once

// The test window. Its stored layout (Unit1.ui) holds the level tabs, the intro picture, the four
// buttons and the footer; its constructor adds the controls that show one question at a time and
// builds the question bank. The handlers step through the questions of the selected level and
// keep the ticks in the test state below; past a level's last question the main button reads
// "Rezult", and pressing it scores the level (report/LevelResult) and shows the outcome in the
// results window (Unit2). What a screen reader is told at each step is TestNarration's.
//
// The names are the layout's own and are kept on purpose, so that the window, its handlers and
// its state can be read side by side with the layout. What they stand for:
//
//   TabControl1   the level tabs and the area under them where a question is shown
//   BitBtn1       "Next >"; past a level's last question it reads "Rezult" and scores the level
//   BitBtn2       "Start": clears the selected level and shows its first question
//   BitBtn3       "Exit"
//   BitBtn4       "< Back"
//   Label1        the maker's name as a link: opens index.html beside the program
//   Label2        the maker's web address
//   Label3        the maker's telephone and fax number
//   Label4        the instruction over the questions, shown from the first question on
//   Image1        the intro picture, collapsed to no height once a question is shown
//   Panel1        the raised bar between the buttons and the footer
//   MyFun         shows the question at the selected level's position, or goes to the result
//                 state when the position has reached the level's end; every handler that moves
//                 calls it
//   *Click, TabControl1Change, FormClose   the handlers of those controls and of closing
//
// FirstShow and Asking make the window's three states:
//
//   FirstShow 1, Asking 1   intro: the picture, no question yet
//   FirstShow 0, Asking 1   question: the question at LevelPos[CurrentLevel] is on the tab strip
//   FirstShow 0, Asking 0   result: the level was stepped through; BitBtn1 reads "Rezult"
//
// (FirstShow 1 with Asking 0 never happens.) LevelSize is the copy of LevelCounts that the test
// state keeps from the design; the results window counts a level's questions off its result, and
// LevelCounts bounds the loops. LastResult is this window's: "Rezult" scores the level once into
// it (report/LevelResult), the results window reads it (the chart, Print and Save, the review and
// its grammar level), and FormClose releases it. From that moment the program is ending
// (forms/Shutdown): every handler of either window that reads the test state, LastResult included,
// returns at once, so a click still queued for either window finds nothing to do and never reads
// what was released.

#include "bank/QuestionBank.h"
#include "report/LevelResult.h"
#include "ui_Unit1.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <memory>

class QCheckBox;
class QLabel;
class TestNarration;

// The test state, shared by the handlers of the one test window and living as long as the program.
extern LevelTable LevelSize;
extern QuestionTable Questions;
extern AnswerTable GivenAnswers;
extern std::array<quint32, kLevelCount> LevelPos;
extern LevelTable LevelErrors;
// 1 for a level scored in this run since it was last started, so that a level never taken is not
// read as one answered without a mistake (both have 0 in LevelErrors).
extern std::array<quint8, kLevelCount> LevelScored;
extern qint32 CurrentLevel;
extern qint32 CurrentQuestion;
extern qint32 ShownQuestion;
extern quint8 FirstShow;
extern quint8 Asking;
// The level scored last, with its list of mistakes; made empty with the window, before any level
// is scored. The results window reads it, not a copy.
extern std::unique_ptr<LevelResult> LastResult;
extern std::unique_ptr<QStringList> LevelNames;
extern QPointer<QLabel> QuestionLabel;
extern std::unique_ptr<QFont> QuestionFont;
extern std::array<QLabel *, kMaxOptions> OptionLabels;
extern std::array<QCheckBox *, kMaxOptions> OptionBoxes;

class TForm1 : public QWidget, public Ui::Form1
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    void FormClose(QObject *Sender);
    void BitBtn1Click(QObject *Sender);
    void TabControl1Change(QObject *Sender);
    void MyFun(QObject *Sender);
    void BitBtn2Click(QObject *Sender);
    void BitBtn3Click(QObject *Sender);
    void BitBtn4Click(QObject *Sender);
    void Label1Click(QObject *Sender);

    // "Question 7 of 30" in the question state; not part of the stored layout.
    QLabel *PlaceLabel = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void layOutFooter();
    void startTestState();
    void addQuestionControls();
    void connectHandlers();
    void reachEverythingByKeys();

    void applyFirstShowLayout();
    void focusShownQuestion(bool focusWasOnFirstOption);
    void takeOffShownQuestion();

    std::unique_ptr<TestNarration> narration;
};

extern TForm1 *Form1;
