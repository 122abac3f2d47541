#pragma once

// The test window. Its stored layout (Unit1.ui) holds the level tabs, the intro picture, the four
// buttons and the footer; its constructor adds the controls that show one question at a time and
// builds the question bank. The handlers step through the questions of the selected level and
// keep the ticks in the test state below; past a level's last question the main button reads
// "Rezult", and pressing it scores the level (MistakeList) and shows the outcome in the results
// window (Unit2).

#include "bank/QuestionBank.h"
#include "ui_Unit1.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <memory>

class QCheckBox;
class QLabel;

// The test state, shared by the handlers of the one test window and living as long as the program.
extern const LevelTable LevelCounts;
extern LevelTable LevelSize;
extern QuestionTable Questions;
extern AnswerTable GivenAnswers;
extern std::array<quint32, kLevelCount> LevelPos;
extern LevelTable LevelErrors;
extern qint32 CurrentLevel;
extern qint32 CurrentQuestion;
extern qint32 ShownQuestion;
extern quint8 FirstShow;
extern quint8 Asking;
// Shared with the results window, which keeps its share as long as it may print or save the list.
extern std::shared_ptr<QStringList> Mistakes;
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

    void FormClose(QObject *Sender);
    void BitBtn1Click(QObject *Sender);
    void TabControl1Change(QObject *Sender);
    void MyFun(QObject *Sender);
    void BitBtn2Click(QObject *Sender);
    void BitBtn3Click(QObject *Sender);
    void BitBtn4Click(QObject *Sender);
    void Label1Click(QObject *Sender);

signals:
    // Label1 has no click signal of its own: QLabel is not a button.
    void label1Clicked();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyFirstShowLayout();
    void takeOffShownQuestion();
};

extern TForm1 *Form1;
