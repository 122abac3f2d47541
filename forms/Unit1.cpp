// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "forms/Unit1.h"

#include "desktop/Accessibility.h"
#include "desktop/Announcer.h"
#include "desktop/ErrorDisplay.h"
#include "desktop/Keyboard.h"
#include "desktop/Language.h"
#include "desktop/PageOpener.h"
#include "forms/Shutdown.h"
#include "forms/TestNarration.h"
#include "forms/Unit2.h"
#include "report/Maker.h"
#include "widgets/BakedPictures.h"
#include "widgets/DesignFont.h"
#include "widgets/DesignedWindow.h"
#include "widgets/LinkActivator.h"
#include "widgets/OutlinedBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QTabBar>

#include <algorithm>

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
std::unique_ptr<LevelResult> LastResult;
std::unique_ptr<QStringList> LevelNames;
QPointer<QLabel> QuestionLabel;
std::unique_ptr<QFont> QuestionFont;
std::array<QLabel *, kMaxOptions> OptionLabels;
std::array<QCheckBox *, kMaxOptions> OptionBoxes;

TForm1 *Form1 = nullptr;

namespace {

// The scores the test state keeps of the levels scored so far, right answers of each level's
// questions as its result counted them, as the review's head reads them.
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

// The main button's caption while questions are asked: the layout's own.
QString nextCaption()
{
    return QCoreApplication::translate("Form1", "Next >");
}

int first(int level)
{
    return firstQuestionOf(LevelCounts, level);
}

QString placeOfShownQuestion()
{
    const int L = CurrentLevel;
    return TForm1::tr("Question %1 of %2").arg(LevelPos[L] + 1).arg(LevelCounts[L]);
}

} // namespace

// The question's place shows in the strip's corner, and the keyboard goes through its options
// from the first, where the focus lands and a screen reader hears the question once.
void TForm1::focusShownQuestion(bool focusWasOnFirstOption)
{
    narration->describeShownQuestion();
    const TVopros &question = *Questions[ShownQuestion];
    PlaceLabel->setText(placeOfShownQuestion());
    PlaceLabel->show();
    // The options follow the tabs, and the buttons the options, in the order of the layout.
    QWidget::setTabOrder(TabControl1->tabBar(), OptionBoxes[0]);
    for (int k = 1; k < question.Count; ++k)
        QWidget::setTabOrder(OptionBoxes[k - 1], OptionBoxes[k]);
    QWidget::setTabOrder(OptionBoxes[question.Count - 1], BitBtn1);
    // Back on the first option where it was (a level changed under it), the focus is not news to
    // a screen reader, so the question is told as a notice.
    OptionBoxes[0]->setFocus(Qt::OtherFocusReason);
    if (focusWasOnFirstOption)
        narration->tellShownQuestion();
}

TForm1::TForm1(QWidget *parent) : QWidget(parent)
{
    setupUi(this);

    applyDesignedWindow(this);
    // Start, Back, Next, Exit and the link must be reachable on any screen.
    placeDesigned(this, QPoint(130, 74), {BitBtn2, BitBtn4, BitBtn1, BitBtn3, Label1});
    // The picture's words are in the language of the rest of the window.
    const LanguageInfo &language = infoOf(currentLanguage());
    Image1->setPicture(language.introPicture->image(), language.introPicture2x->image());
    describeAsPicture(Image1);
    //: The intro picture, which shows the program's name, what it is and the four levels, in the
    //: language of the interface.
    Image1->setAccessibleName(tr("Lexorin, English Grammar Test: Basic, Pre-Intermediate, "
                                 "Intermediate, Advanced. Choose a level, then press Start."));

    layOutFooter();
    startTestState();
    TabControl1->setTabs(*LevelNames);
    addQuestionControls();
    BuildQuestionBank(Questions, LevelCounts);
    LevelSize = LevelCounts;
    connectHandlers();
    reachEverythingByKeys();
    // Last, as it names the controls made above.
    narration = std::make_unique<TestNarration>(*this);
}

TForm1::~TForm1() = default;

void TForm1::layOutFooter()
{
    QFont linkFont = Label1->font();
    linkFont.setBold(true);
    linkFont.setUnderline(true);
    Label1->setFont(linkFont);
    setFontHeight(Label2, -9);
    setFontHeight(Label3, -8);
    Label2->setText(Maker::WebAddress);
    //: The maker's telephone and fax number at the foot of the window, in a small space.
    Label3->setText(tr("tel./fax: %1").arg(Maker::Phone));
    for (QLabel *label : {Label1, Label2, Label3, Label4})
        widenToFit(label);
    Label4->hide();
}

void TForm1::startTestState()
{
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
    LastResult = std::make_unique<LevelResult>();
    // The names of the tabs, which every text about a level quotes.
    LevelNames = std::make_unique<QStringList>(QStringList{
        //: A level's name: its tab, and quoted in every text about the level. The four tabs
        //: share one row of 549 pixels.
        tr("Basic Level"),
        //: A level's name: its tab, and quoted in every text about the level.
        tr("Pre-Intermediate Level"),
        //: A level's name: its tab, and quoted in every text about the level.
        tr("Intermediate Level"),
        //: A level's name: its tab, and quoted in every text about the level.
        tr("Advanced Level")});
}

// The controls that show one question at a time, made once and put on the tab strip or taken off
// it as the learner moves.
void TForm1::addQuestionControls()
{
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
        outlineBox(box);
        // Never narrower than the tick itself, which grows with the display's font resolution.
        box->resize(std::max(20, box->sizeHint().width()), box->sizeHint().height());
        box->hide();
    }
}

void TForm1::connectHandlers()
{
    connectHandler(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connectHandler(BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
    connectHandler(BitBtn3, &QPushButton::clicked, this, &TForm1::BitBtn3Click);
    connectHandler(BitBtn4, &QPushButton::clicked, this, &TForm1::BitBtn4Click);
    connectHandler(TabControl1, &TabStrip::Change, this, &TForm1::TabControl1Change);
    // QLabel is no button: the activator gives the link its click, its keys and its screen
    // reader's press, all through one signal.
    auto *link = new LinkActivator(Label1);
    // The layout's blue on a light desktop; on a dark one, where that blue cannot be read, a light
    // blue, with no face of its own behind it.
    link->setInk(Qt::blue, QColor(0x8c, 0xb4, 0xff));
    connectHandler(link, &LinkActivator::activated, this, &TForm1::Label1Click);
}

// The keyboard reaches everything a mouse can, in the layout's order: the tabs, the options of the
// question on screen, Next, Start, Exit, Back, then the link; a focused button with Return; the
// options by their numbers.
void TForm1::reachEverythingByKeys()
{
    setTabOrder(TabControl1->tabBar(), BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
    setTabOrder(BitBtn2, BitBtn3);
    setTabOrder(BitBtn3, BitBtn4);
    setTabOrder(BitBtn4, Label1);
    pressFocusedButtonsOnReturn(this);
    onDigitKeys(this, kMaxOptions, [this](int k) {
        if (!TabControl1->holds(OptionBoxes[k]))
            return;
        tickByKey(OptionBoxes[k], k, OptionLabels[k]->text());
    });
    for (int k = 0; k < kMaxOptions; ++k)
        OptionBoxes[k]->setToolTip(tr("Key %1 ticks or unticks this option").arg(k + 1));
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
    LastResult.reset();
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
    // An option about to be taken off lets go of the focus at once: hidden with it, it would pass
    // the focus down the chain, and a screen reader would speak every control on the way.
    QWidget *focus = QApplication::focusWidget();
    const bool onAnOption =
        focus && std::find(OptionBoxes.begin(), OptionBoxes.end(), focus) != OptionBoxes.end();
    const bool onFirstOption = focus && focus == OptionBoxes[0];
    if (onAnOption)
        focus->clearFocus();
    if (LevelPos[L] < static_cast<quint32>(LevelCounts[L])) {
        CurrentQuestion = first(L) + static_cast<int>(LevelPos[L]);
        const TVopros &question = *Questions[CurrentQuestion];
        QuestionLabel->setText(question.Text);
        if (Asking == 0) {
            TabControl1->insertControl(QuestionLabel);
            BitBtn1->setText(nextCaption());
            narration->mainButtonAsks();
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
        focusShownQuestion(onFirstOption);
    } else if (Asking == 1) {
        //: The main button past a level's last question, which scores the level: the layout's
        //: own spelling of "Result" in English. A button of 75 pixels.
        BitBtn1->setText(tr("Rezult"));
        narration->mainButtonScores();
        Asking = 0;
        TabControl1->removeControl(QuestionLabel);
        takeOffShownQuestion();
        PlaceLabel->hide();
        if (onAnOption)
            BitBtn1->setFocus(Qt::OtherFocusReason);
        narration->tellEndOfLevel();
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
        // Scored once: what the results window, the review and the grammar level show all comes
        // from this one result.
        *LastResult =
            scoreLevel(Questions, GivenAnswers, first(L), LevelCounts[L], LevelNames->at(L));
        LevelErrors[L] = LastResult->mistakeCount();
        LevelScored[L] = 1;
        LastResult->scoresSoFar = scoresSoFar();
        Form2->ActivateMy(*LastResult);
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
    narration->tellLevelChosen();
}

void TForm1::Label1Click(QObject *)
{
    if (shuttingDown())
        return;
    openLocalPage(findLocalPage(QCoreApplication::applicationDirPath()));
}
