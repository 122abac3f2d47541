// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#pragma once

// The results window: the outcome of one scored level as two bars, "All" and "Correct", under
// the level's name, with the buttons that print or save the list of mistakes. The test window
// (Unit1) shows it modally through ActivateMy and hands it the level's result (report/LevelResult),
// scored once: the bars are its figures, Print and Save take its list, and "Review mistakes" its
// questions. This window never changes or frees the result, and keeps no copy of it (the review
// works on one of its own). ReportOutput (report/) turns the list into printed rows and pages or
// into the bytes of a text file; the rows go to a PrintJob, the default printer's (printing/)
// unless a test records the job through openPrintJob.
//
// The names are the layout's own and are kept on purpose. What they stand for:
//
//   Chart1        the chart; Series1 holds its two bars, "All" (green) and "Correct" (red)
//   BitBtn1       "Back"   closes the window, as "Close" does
//   BitBtn2       "Print"  prints the list of mistakes on the default printer
//   BitBtn3       "Save"   saves it as a text file chosen in SaveDialog1
//   BitBtn4       "Close"
//   ActivateMy    fills the chart, keeps the result and shows the window modally
//   ReviewMistakesButton   "Review mistakes", in a row of its own below the designed ones: opens
//                 the ReviewWindow on the result of the showing
//   StatusLine    beside "Review mistakes": what became of the last Print or Save, which the
//                 button that did it also carries as its description, for a screen reader
//   FormClose     runs on every way of closing the window and empties the chart
//
// The result is the test window's own, which the test window rewrites at each scoring and
// releases when it closes; after that, Print and Save do nothing (forms/Shutdown).

#include "report/LevelResult.h"
#include "report/PrintJob.h"
#include "ui_Unit2.h"

#include <QDialog>
#include <QTimer>

#include <future>
#include <memory>

class BarSeries;
class QAbstractButton;
class QFileDialog;
class ReviewWindow;

class TForm2 : public QDialog, public Ui::Form2
{
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);

    BarSeries *Series1;
    // Null until the first "Save".
    QFileDialog *SaveDialog1;

    void ActivateMy(const LevelResult &result);

    // The result handed in by the latest ActivateMy, not a copy; null before the first.
    const LevelResult *shownResult() const { return levelResult; }
    // Null until the first "Review mistakes".
    ReviewWindow *reviewWindow() const { return review; }

    void FormClose(QObject *Sender);
    void BitBtn1Click(QObject *Sender);
    void BitBtn2Click(QObject *Sender);
    void BitBtn3Click(QObject *Sender);
    void BitBtn4Click(QObject *Sender);
    void ReviewMistakesButtonClick(QObject *Sender);

protected:
    // Neither Enter nor Esc closes this window.
    void keyPressEvent(QKeyEvent *event) override;
    // Closing only hides the window, as every other way of ending a showing does.
    void closeEvent(QCloseEvent *event) override;

    // "Print" prints through this job; the default printer is a side effect that a test records
    // instead, through a subclass.
    virtual std::unique_ptr<PrintJob> openPrintJob();

private:
    // Puts `text` in the status line and in the description of `button`, which did what it says;
    // `spoken` tells a screen reader of it as it happens, unless a message box says it anyway.
    // The line itself shows `shown` instead where it is given (`text` shortened to fit), and the
    // reader is told `heard` as it happens where it is given.
    void showStatus(QAbstractButton *button, const QString &text, bool spoken = true,
                    const QString &shown = QString(), const QString &heard = QString());
    // Asks once, shortly after the hand-over and without holding up the window, what became of
    // the job, and reports it when the server stopped it.
    void checkJobLater(PrintJob::FollowUp followUp);
    void pollJobCheck();

    QString designedDescription[2];
    QTimer jobCheck;
    PrintJob::FollowUp jobFollowUp;
    // The level of this showing, named when a job printed in it runs into a problem.
    QString shownLevel;
    std::shared_future<QString> jobAnswer;

    // The name confirmed at the last save, offered again at the next one.
    QString lastSaveName;
    const LevelResult *levelResult = nullptr;
    ReviewWindow *review = nullptr;
};

extern TForm2 *Form2;
