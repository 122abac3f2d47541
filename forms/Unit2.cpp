// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "forms/Unit2.h"

#include "desktop/Accessibility.h"
#include "desktop/Announcer.h"
#include "desktop/ErrorDisplay.h"
#include "desktop/Keyboard.h"
#include "forms/ReviewWindow.h"
#include "forms/Shutdown.h"
#include "printing/DefaultPrinter.h"
#include "report/ReportOutput.h"
#include "report/Spoken.h"
#include "widgets/BarChart.h"
#include "widgets/DesignedWindow.h"
#include "widgets/FittedPath.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>

TForm2 *Form2 = nullptr;

namespace {
// Long enough for the server to have handed the job to its printer, short enough that the user
// still knows which job is meant.
constexpr int JobCheckDelayMs = 2000;
const QColor Teal(0x00, 0x80, 0x80);
const QColor Green(0x00, 0x80, 0x00);
const QColor Red(0xff, 0x00, 0x00);
} // namespace

TForm2::TForm2(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), Series1(nullptr), SaveDialog1(nullptr)
{
    setupUi(this);

    applyDesignedWindow(this);
    QPalette teal = palette();
    teal.setColor(QPalette::Window, Teal);
    // Whatever is ever written straight on the teal stays readable on it, on any desktop.
    teal.setColor(QPalette::WindowText, Qt::white);
    setPalette(teal);
    setAutoFillBackground(true);

    Series1 = new BarSeries(Chart1);
    Series1->setSeriesColor(Red);
    describeAsChart(Chart1);
    // A focused button takes Return as it takes Space; with no button focused, Enter still does
    // nothing (keyPressEvent).
    pressFocusedButtonsOnReturn(this);

    // Every way of closing the window ends the showing through finished(), once per showing.
    connectHandler(this, &QDialog::finished, this, &TForm2::FormClose);
    connectHandler(BitBtn1, &QPushButton::clicked, this, &TForm2::BitBtn1Click);
    connectHandler(BitBtn2, &QPushButton::clicked, this, &TForm2::BitBtn2Click);
    connectHandler(BitBtn3, &QPushButton::clicked, this, &TForm2::BitBtn3Click);
    connectHandler(BitBtn4, &QPushButton::clicked, this, &TForm2::BitBtn4Click);
    connectHandler(ReviewMistakesButton, &QPushButton::clicked, this,
                   &TForm2::ReviewMistakesButtonClick);
    ReviewMistakesButton->setEnabled(false);

    designedDescription[0] = BitBtn2->accessibleDescription();
    designedDescription[1] = BitBtn3->accessibleDescription();
    jobCheck.setSingleShot(true);
    connect(&jobCheck, &QTimer::timeout, this, [this] { runHandler([this] { pollJobCheck(); }); });
}

void TForm2::showStatus(QAbstractButton *button, const QString &text, bool spoken,
                        const QString &shown, const QString &heard)
{
    StatusLine->setText(shown.isEmpty() ? text : shown);
    // Whole wherever the line shows it shortened.
    StatusLine->setToolTip(text);
    // The line's own name and the description of the button that keeps the focus say it on
    // "Where am I"; as it happens, it is spoken as a notice, since a screen reader does not speak
    // a change of name or description that Qt sends without its text.
    StatusLine->setAccessibleName(text.isEmpty() ? QCoreApplication::translate("Form2", "Status")
                                                 : text);
    const QString designed = designedDescription[button == BitBtn3 ? 1 : 0];
    button->setAccessibleDescription(
        text.isEmpty() ? designed
                       : (designed.isEmpty() ? text : designed + QLatin1Char(' ') + text));
    if (spoken && !text.isEmpty())
        announce(heard.isEmpty() ? text : heard);
}

void TForm2::checkJobLater(PrintJob::FollowUp followUp)
{
    jobFollowUp = std::move(followUp);
    jobAnswer = {};
    jobCheck.start(JobCheckDelayMs);
}

void TForm2::pollJobCheck()
{
    if (shuttingDown())
        return;
    if (!jobAnswer.valid()) {
        jobAnswer = jobFollowUp();
    }
    if (jobAnswer.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        jobCheck.start(50);
        return;
    }
    const QString problem = jobAnswer.get();
    jobAnswer = {};
    jobFollowUp = {};
    if (problem.isEmpty())
        return;
    // Said once, by the error box; the status line keeps it for the rest of the showing.
    const QString text = tr("Printing the list of mistakes of %1: %2").arg(shownLevel, problem);
    showStatus(BitBtn2, text, false);
    throw PlatformError(text);
}

void TForm2::ReviewMistakesButtonClick(QObject *)
{
    // A press that comes while the review is open (the delayed click of a screen reader's press,
    // with a click just before it) would fill it again inside itself, from its first card. One
    // that comes after the showing (the button is off then) has no level of its own to review.
    if (shuttingDown() || !levelResult || !ReviewMistakesButton->isEnabled() ||
        (review && review->isVisible()))
        return;
    // Built at the first review, not with the window, so that a start pays nothing for it.
    if (!review)
        review = new ReviewWindow(this);
    review->showReview(*levelResult);
    // Back from the review, the learner hears the score again, where every showing begins.
    if (!shuttingDown())
        Chart1->setFocus(Qt::OtherFocusReason);
}

void TForm2::ActivateMy(const LevelResult &result)
{
    levelResult = &result;
    ReviewMistakesButton->setEnabled(true);
    const int all = result.questionCount();
    const int correct = result.rightCount();
    const QString &levelName = result.levelName;
    shownLevel = levelName;
    Chart1->clearTitle();
    //: The chart's title: a level's name, as its tab reads.
    Chart1->addTitleLine(tr("%1").arg(levelName));
    //: The bar of all the level's questions, its name under it (about 60 pixels).
    Series1->addPoint(10, all, tr("All"), Green);
    //: The bar of the questions answered right, its name under it (about 60 pixels).
    Series1->addPoint(10, correct, tr("Correct"), BarSeries::seriesColorMarker());
    // The bars in words, for those who cannot see them; said as words whole, as a translation
    // may quote the level's name.
    Chart1->setAccessibleName(
        spokenText(tr("%1, %2 of %3 correct").arg(levelName).arg(correct).arg(all)));
    Chart1->setAccessibleDescription(spokenText(
        tr("Bar chart of %1. All %2, Correct %3.").arg(levelName).arg(all).arg(correct)));

    // Every showing starts on the chart, as the first does, so that the level and the score are
    // what a screen reader reads first each time.
    Chart1->setFocus();
    centreOnScreen(this);
    exec();
}

void TForm2::FormClose(QObject *)
{
    // Whatever this showing put up goes, so the next showing starts from an empty chart.
    while (Series1->count() > 0)
        Series1->deletePoint(0);
    // The review belongs to the showing of its level.
    ReviewMistakesButton->setEnabled(false);
    // A status belongs to the showing it happened in, and so does the question of what became
    // of a job printed in it.
    jobCheck.stop();
    jobFollowUp = {};
    jobAnswer = {};
    showStatus(BitBtn2, QString());
    showStatus(BitBtn3, QString());
}

void TForm2::BitBtn1Click(QObject *)
{
    close();
}

void TForm2::BitBtn4Click(QObject *)
{
    close();
}

void TForm2::BitBtn2Click(QObject *)
{
    // The test window has closed: the program is ending and nothing more is printed or saved.
    if (shuttingDown())
        return;
    showStatus(BitBtn2, QString());
    const std::unique_ptr<PrintJob> job = openPrintJob();
    const int pages = printReport(levelResult->mistakes, *job);
    //: The status line after Print: the pages sent and the printer's name.
    showStatus(BitBtn2, tr("Sent %n pages to %1.", nullptr, pages).arg(job->destination()));
    if (PrintJob::FollowUp followUp = job->followUp())
        checkJobLater(std::move(followUp));
}

void TForm2::BitBtn3Click(QObject *)
{
    // The same holds for the save dialog: one press, one dialog.
    if (shuttingDown() || (SaveDialog1 && SaveDialog1->isVisible()))
        return;
    // Built at the first save, not with the window: a file dialog reads the folder, the icon theme
    // and the MIME database, work that would otherwise slow every start for a button seldom used.
    // The one dialog then serves every later save, so it keeps its folder between them.
    if (!SaveDialog1)
        SaveDialog1 = new QFileDialog(this);
    // Qt's own dialog on every desktop: some native ones match "*.txt" by case and would hide
    // files named *.TXT.
    SaveDialog1->setOption(QFileDialog::DontUseNativeDialog);
    SaveDialog1->setOption(QFileDialog::DontConfirmOverwrite);
    SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog1->setNameFilter(tr("Text files (*.txt)"));
    SaveDialog1->setDefaultSuffix(QStringLiteral("txt"));
    if (!lastSaveName.isEmpty())
        SaveDialog1->selectFile(lastSaveName);
    fitOnScreen(SaveDialog1);
    if (SaveDialog1->exec() != QDialog::Accepted)
        return;

    lastSaveName = SaveDialog1->selectedFiles().value(0);
    showStatus(BitBtn3, QString());
    const qsizetype lines = saveReportFile(levelResult->mistakes, lastSaveName);
    //: The status line after Save: the lines the file holds and its name.
    const QString saved = tr("Saved %n lines as %1.", nullptr, int(lines));
    const QString path = QDir::toNativeSeparators(lastSaveName);
    // The line shows the file's name whole and as much of its folder as it holds; the whole path
    // is in its tooltip and its accessible name.
    const QString shown = withFittedPath(StatusLine, saved, path);
    // Said as it happens, a path would be read out separator by separator; the file's name and
    // its folder's say where it went.
    const QFileInfo file(lastSaveName);
    const QString folder = file.dir().dirName();
    const QString heard = folder.isEmpty()
                              ? saved.arg(file.fileName())
                              //: Said to a screen reader after Save: the lines the file holds, its
                              //: name and the name of the folder it is in.
                              : tr("Saved %n lines as %1, in the folder %2.", nullptr, int(lines))
                                    .arg(file.fileName(), folder);
    showStatus(BitBtn3, saved.arg(path), true, shown, heard);
}

std::unique_ptr<PrintJob> TForm2::openPrintJob()
{
    return DefaultPrinter::openJob(ReportPage::DotsPerInch, ReportPage::LinePitch);
}

void TForm2::closeEvent(QCloseEvent *event)
{
    // QDialog ends the showing (finished(), so FormClose) and hides the window. Left accepted,
    // the close would also destroy the window's native window, and every later showing would
    // build a new one: slower to show, and each one leaves a little of Qt's bookkeeping behind.
    QDialog::closeEvent(event);
    if (isHidden())
        event->ignore();
}

void TForm2::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Enter:
    case Qt::Key_Return:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
