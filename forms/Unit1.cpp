// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "forms/Unit1.h"

#include "desktop/Accessibility.h"
#include "desktop/Announcer.h"
#include "desktop/ErrorDisplay.h"
#include "desktop/Keyboard.h"
#include "desktop/PageOpener.h"
#include "forms/Shutdown.h"
#include "forms/Unit2.h"
#include "report/Maker.h"
#include "report/MistakeList.h"
#include "report/Review.h"
#include "widgets/BakedPictures.h"
#include "widgets/DesignFont.h"
#include "widgets/DesignedWindow.h"
#include "widgets/LinkActivator.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QTabBar>

LevelTable LevelSize;
QuestionTable Questions;
AnswerTable GivenAnswers;
std::array<quint32, kLevelCount> LevelPos;
LevelTable LevelErrors;
std::array<quint8, kLevelCount> LevelScored;
qint32 CurrentLevel = 0;
qint32 CurrentQuestion = 0;
qint32 ShownQuestion = 0;
quint8 FirstShow = 1;
quint8 Asking = 1;
std::unique_ptr<QStringList> Mistakes;
std::unique_ptr<QStringList> LevelNames;
QPointer<QLabel> QuestionLabel;
std::unique_ptr<QFont> QuestionFont;
std::array<QLabel *, kMaxOptions> OptionLabels;
std::array<QCheckBox *, kMaxOptions> OptionBoxes;

TForm1 *Form1 = nullptr;

namespace {

// The scores the test state keeps, counted as the results window counts them, of the levels
// scored so far, as the review's head reads them.
ScoresSoFar scoresSoFar()
{
    ScoresSoFar soFar;
    for (int L = 0; L < kLevelCount; ++L) {
        soFar.names[L] = LevelNames->at(L);
        if (LevelScored[L])
            soFar.right[L] = kQuestionsPerLevel - LevelErrors[L];
    }
    return soFar;
}

constexpr int OptionBoxLeft = 180;
constexpr int OptionLabelLeft = 220;
constexpr int OptionRowTop = 170;
constexpr int OptionRowPitch = 20;

void setFontHeight(QWidget *widget, int height)
{
    QFont font = widget->font();
    setDesignHeight(font, height);
    widget->setFont(font);
}

int first(int level)
{
    return firstQuestionOf(LevelCounts, level);
}

QString placeOfShownQuestion()
{
    const int L = CurrentLevel;
    return QStringLiteral("Question %1 of %2, %3")
        .arg(LevelPos[L] + 1)
        .arg(LevelCounts[L])
        .arg(LevelNames->at(L));
}

QString endOfLevel()
{
    const int L = CurrentLevel;
    return QStringLiteral("End of the %1: all %2 questions answered. Rezult shows your score.")
        .arg(LevelNames->at(L))
        .arg(LevelCounts[L]);
}

} // namespace

// The place and the stem go where a screen reader speaks them: to the control with the focus,
// whichever it is, and to the buttons and the tabs that may take it next. The question label keeps
// the place as its own description, and its event tells a reader that reads it of the change even
// when the stem reads as the one before.
void TForm1::announceShownQuestion()
{
    const QString place = placeOfShownQuestion();
    QuestionLabel->setAccessibleDescription(place);
    QAccessibleEvent changed(QuestionLabel.data(), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
    const TVopros &question = *Questions[ShownQuestion];
    const QString stem = question.Text.simplified();
    for (int k = 0; k < question.Count; ++k) {
        // "Where am I" from a box: which option, of which question, and the question itself.
        OptionBoxes[k]->setAccessibleDescription(
            QStringLiteral("Option %1 of %2 of %3: %4")
                .arg(k + 1)
                .arg(question.Count)
                .arg(place.left(1).toLower() + place.mid(1), stem));
    }
    PlaceLabel->setText(place.section(QLatin1Char(','), 0, 0));
    PlaceLabel->show();
    announceToLearner(place + QStringLiteral(". ") + stem);
}

void TForm1::announceToLearner(const QString &text)
{
    announce(text, {BitBtn1, BitBtn2, BitBtn4, TabControl1->tabBar()});
}

TForm1::TForm1(QWidget *parent) : QWidget(parent)
{
    setupUi(this);

    applyDesignedWindow(this);
    // Start, Back, Next, Exit and the link must be reachable on any screen.
    placeDesigned(this, QPoint(130, 74), {BitBtn2, BitBtn4, BitBtn1, BitBtn3, Label1});
    Image1->setPicture(kIntroPicture.image(), kIntroPicture2x.image());
    describeAsPicture(Image1);
    Image1->setAccessibleName(QStringLiteral(
        "Lexorin, English Grammar Test: Basic, Pre-Intermediate, Intermediate, Advanced. "
        "Choose a level, then press Start."));
    describeAsTabBar(TabControl1->tabBar());
    QPalette linkPalette = Label1->palette();
    linkPalette.setColor(QPalette::WindowText, Qt::blue);
    // The link's blue is fixed, so its background is too: a light face keeps it readable on a
    // dark desktop.
    Label1->setPalette(linkPalette);
    QFont linkFont = Label1->font();
    linkFont.setBold(true);
    linkFont.setUnderline(true);
    Label1->setFont(linkFont);
    setFontHeight(Label2, -9);
    setFontHeight(Label3, -8);
    Label2->setText(Maker::WebAddress);
    Label3->setText(QStringLiteral("tel./fax: ") + Maker::Phone);
    for (QLabel *label : {Label1, Label2, Label3, Label4})
        widenToFit(label);
    Label4->hide();

    FirstShow = 1;
    Asking = 1;
    CurrentLevel = 0;
    CurrentQuestion = 0;
    ShownQuestion = 0;
    for (AnswerRow &row : GivenAnswers)
        row.fill(0);
    LevelSize.fill(0);
    LevelPos.fill(0);
    LevelErrors.fill(0);
    LevelScored.fill(0);

    setShuttingDown(false);
    Mistakes = std::make_unique<QStringList>();
    LevelNames = std::make_unique<QStringList>(
        QStringList{QStringLiteral("Basic Level"), QStringLiteral("Pre-Intermediate Level"),
                    QStringLiteral("Intermediate Level"), QStringLiteral("Advanced Level")});
    TabControl1->setTabs(*LevelNames);

    // Where the learner is, shown small in the strip's free corner below the options, in the
    // question state only.
    PlaceLabel = new QLabel(TabControl1);
    PlaceLabel->setObjectName(QStringLiteral("PlaceLabel"));
    PlaceLabel->setGeometry(400, 292, 140, 14);
    PlaceLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFontHeight(PlaceLabel, -11);
    PlaceLabel->hide();

    QuestionLabel = new QLabel(this);
    QuestionFont = std::make_unique<QFont>();
    setDesignHeight(*QuestionFont, 25);
    QuestionLabel->setFont(*QuestionFont);
    QuestionLabel->move(20, 100);
    QuestionLabel->setAlignment(Qt::AlignCenter);
    // The longer stems need two lines of the label's width.
    QuestionLabel->setWordWrap(true);
    TabControl1->insertControl(QuestionLabel);

    setDesignHeight(*QuestionFont, 12);
    QuestionFont->setBold(true);
    for (QLabel *&label : OptionLabels) {
        label = new QLabel(this);
        label->setFont(*QuestionFont);
        label->hide();
    }
    for (QCheckBox *&box : OptionBoxes) {
        box = new QCheckBox(this);
        // Never narrower than the tick itself, which grows with the display's font resolution.
        box->resize(std::max(20, box->sizeHint().width()), box->sizeHint().height());
        box->hide();
    }
    for (int k = 0; k < kMaxOptions; ++k)
        labelControl(OptionBoxes[k], OptionLabels[k]);

    BuildQuestionBank(Questions, LevelCounts);
    LevelSize = LevelCounts;

    connectHandler(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connectHandler(BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
    connectHandler(BitBtn3, &QPushButton::clicked, this, &TForm1::BitBtn3Click);
    connectHandler(BitBtn4, &QPushButton::clicked, this, &TForm1::BitBtn4Click);
    connectHandler(TabControl1, &TabStrip::Change, this, &TForm1::TabControl1Change);
    // QLabel is no button: the activator gives the link its click, its keys and its screen
    // reader's press, all through one signal.
    auto *link = new LinkActivator(Label1);
    // The link's blue is fixed, so its background is too: a light face behind the name keeps it
    // readable on a dark desktop.
    link->setFace(QColor(0xf0, 0xf0, 0xf0));
    connectHandler(link, &LinkActivator::activated, this, &TForm1::Label1Click);

    // The keyboard reaches everything a mouse can: the link after the buttons, a focused button
    // with Return, the options of the question on screen by their numbers.
    setTabOrder(BitBtn4, Label1);
    pressFocusedButtonsOnReturn(this);
    onDigitKeys(this, kMaxOptions, [this](int k) {
        if (!TabControl1->holds(OptionBoxes[k]))
            return;
        tickByKey(OptionBoxes[k], k, OptionLabels[k]->text());
    });
    for (int k = 0; k < kMaxOptions; ++k)
        OptionBoxes[k]->setToolTip(
            QStringLiteral("Key %1 ticks or unticks this option").arg(k + 1));
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // A second close, queued before the first one ended the program, finds nothing to release.
    if (!shuttingDown())
        runHandler([this] { FormClose(this); });
    QWidget::closeEvent(event);
}

void TForm1::FormClose(QObject *)
{
    // Clicks already queued for either window must not reach handlers that read what is released
    // here.
    setShuttingDown(true);
    Mistakes.reset();
    LevelNames.reset();
    if (QuestionLabel)
        QuestionLabel->deleteLater();
}

void TForm1::BitBtn3Click(QObject *)
{
    close();
}

void TForm1::applyFirstShowLayout()
{
    Image1->resize(Image1->width(), 0);
    Label4->show();
    QuestionLabel->resize(505, 50);
}

void TForm1::takeOffShownQuestion()
{
    const TVopros &shown = *Questions[ShownQuestion];
    for (int k = 0; k < shown.Count; ++k)
        TabControl1->removeControl(OptionLabels[k]);
    for (int k = 0; k < shown.Count; ++k) {
        GivenAnswers[ShownQuestion][k] = OptionBoxes[k]->isChecked() ? 1 : 0;
        TabControl1->removeControl(OptionBoxes[k]);
    }
}

void TForm1::MyFun(QObject *)
{
    const int L = CurrentLevel;
    CurrentQuestion = 0;
    if (LevelPos[L] < static_cast<quint32>(LevelCounts[L])) {
        CurrentQuestion = first(L) + static_cast<int>(LevelPos[L]);
        const TVopros &question = *Questions[CurrentQuestion];
        QuestionLabel->setText(question.Text);
        if (Asking == 0) {
            TabControl1->insertControl(QuestionLabel);
            BitBtn1->setText(QStringLiteral("Next >"));
            Asking = 1;
        } else if (FirstShow == 0) {
            takeOffShownQuestion();
        }
        // Boxes go on first and in option order, so that keyboard focus follows the options.
        for (int k = 0; k < question.Count; ++k) {
            OptionBoxes[k]->setChecked(GivenAnswers[CurrentQuestion][k] == 1);
            OptionBoxes[k]->move(OptionBoxLeft, OptionRowTop + OptionRowPitch * k);
            TabControl1->insertControl(OptionBoxes[k]);
        }
        for (int k = 0; k < question.Count; ++k) {
            OptionLabels[k]->setText(question.Options[k]);
            OptionLabels[k]->adjustSize();
            OptionLabels[k]->move(OptionLabelLeft, OptionRowTop + OptionRowPitch * k);
            TabControl1->insertControl(OptionLabels[k]);
        }
        ShownQuestion = CurrentQuestion;
        announceShownQuestion();
    } else if (Asking == 1) {
        BitBtn1->setText(QStringLiteral("Rezult"));
        Asking = 0;
        TabControl1->removeControl(QuestionLabel);
        takeOffShownQuestion();
        PlaceLabel->hide();
        announceToLearner(endOfLevel());
    }
}

void TForm1::BitBtn2Click(QObject *)
{
    if (shuttingDown())
        return;
    const int L = CurrentLevel;
    const TVopros &current = *Questions[CurrentQuestion];
    for (int k = 0; k < current.Count; ++k)
        OptionBoxes[k]->setChecked(false);
    for (int q = first(L); q < first(L) + LevelCounts[L]; ++q)
        GivenAnswers[q].fill(0);
    LevelPos[L] = 0;
    LevelErrors[L] = 0;
    LevelScored[L] = 0;
    if (FirstShow == 1)
        applyFirstShowLayout();
    MyFun(this);
    FirstShow = 0;
}

void TForm1::BitBtn1Click(QObject *)
{
    if (shuttingDown())
        return;
    const int L = CurrentLevel;
    if (Asking == 0) {
        LevelErrors[L] = scoreLevel(Questions, GivenAnswers, first(L), LevelCounts[L], *Mistakes);
        LevelScored[L] = 1;
        LevelReview review =
            reviewLevel(Questions, GivenAnswers, first(L), LevelCounts[L], LevelNames->at(L));
        review.scoresSoFar = scoresSoFar();
        Form2->setLevelReview(std::move(review));
        Form2->ActivateMy(LevelSize[L], kQuestionsPerLevel - LevelErrors[L], LevelNames->at(L),
                          *Mistakes);
        return;
    }
    if (FirstShow == 1)
        applyFirstShowLayout();
    else
        ++LevelPos[L];
    MyFun(this);
    FirstShow = 0;
}

void TForm1::BitBtn4Click(QObject *)
{
    if (shuttingDown())
        return;
    if (LevelPos[CurrentLevel] > 0) {
        --LevelPos[CurrentLevel];
        MyFun(this);
    }
}

void TForm1::TabControl1Change(QObject *)
{
    if (shuttingDown())
        return;
    CurrentLevel = TabControl1->TabIndex();
    if (FirstShow == 0)
        MyFun(this);
    // A new question has told of itself; otherwise the level is told, as nothing else changes.
    if (FirstShow == 1)
        announceToLearner(LevelNames->at(CurrentLevel) + QStringLiteral(". Start begins it."));
    else if (Asking == 0)
        announceToLearner(endOfLevel());
}

void TForm1::Label1Click(QObject *)
{
    if (shuttingDown())
        return;
    openLocalPage(findLocalPage(QCoreApplication::applicationDirPath()));
}
