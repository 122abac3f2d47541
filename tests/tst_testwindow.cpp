// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "WindowFixture.h"

#include "report/Maker.h"
#include <QScreen>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

// The test window as it comes up: its stored layout, the state after construction and the intro
// state, and the two ways of closing it.
class TestTestWindow : public QObject
{
    Q_OBJECT

private:
    TestWindows windows;

    template <typename T> T *control(const char *name) const
    {
        return windows.form->findChild<T *>(QString::fromLatin1(name));
    }

private slots:
    void init() { QVERIFY(windows.open(ProgramWindows::noResultsWindow)); }

    // However small the screen or large the scale, what the test is run with can be reached.
    void controlsAreOnTheScreen()
    {
        const QRect available = windows.form->screen()->availableGeometry();
        for (const char *name : {"BitBtn2", "BitBtn4", "BitBtn1", "BitBtn3", "Label1"}) {
            const QWidget *widget = control<QWidget>(name);
            const QRect onScreen(widget->mapToGlobal(QPoint(0, 0)), widget->size());
            QVERIFY2(available.contains(onScreen),
                     qPrintable(QStringLiteral("%1 at %2,%3 on a screen %4 x %5")
                                    .arg(QLatin1String(name))
                                    .arg(onScreen.x())
                                    .arg(onScreen.y())
                                    .arg(available.width())
                                    .arg(available.height())));
        }
    }

    void cleanup() { windows.close(); }

    void windowIsPlacedAndFixed()
    {
        // The designed place, wherever the screen holds the window there.
        const QRect available = windows.form->screen()->availableGeometry();
        if (available.contains(QRect(QPoint(130, 74), windows.form->size())))
            QCOMPARE(windows.form->pos(), QPoint(130, 74));
        QCOMPARE(windows.form->size(), QSize(554, 401));
        QCOMPARE(windows.form->minimumSize(), windows.form->maximumSize());
        QCOMPARE(windows.form->windowTitle(), QStringLiteral("  Lexorin (Quillmere)"));
        QCOMPARE(windows.form->font().pixelSize(), 11);
        const QList<QSize> iconSizes = windows.form->windowIcon().availableSizes();
        QVERIFY(iconSizes.contains(QSize(32, 32)));
        QVERIFY(iconSizes.contains(QSize(16, 16)));
    }

    void storedLayout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("parentName");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("fontPixels");

        const QString form = QStringLiteral("Form1");
        const QString tabs = QStringLiteral("TabControl1");
        QTest::newRow("TabControl1")
            << "TabControl1"
            << "TabStrip" << form << QRect(0, 0, 553, 313) << QString() << 11;
        QTest::newRow("Image1") << "Image1"
                                << "PictureBox" << tabs << QRect(103, 32, 346, 260) << QString()
                                << 11;
        QTest::newRow("Label4") << "Label4"
                                << "QLabel" << tabs << QRect(112, 40, 320, 13)
                                << "Choose the correct answer(s). One or more answers may be "
                                   "correct."
                                << 11;
        QTest::newRow("BitBtn2") << "BitBtn2"
                                 << "QPushButton" << form << QRect(96, 328, 75, 25) << "Start"
                                 << 11;
        QTest::newRow("BitBtn4") << "BitBtn4"
                                 << "QPushButton" << form << QRect(192, 328, 75, 25) << "< Back"
                                 << 11;
        QTest::newRow("BitBtn1") << "BitBtn1"
                                 << "QPushButton" << form << QRect(288, 328, 75, 25) << "Next >"
                                 << 11;
        QTest::newRow("BitBtn3") << "BitBtn3"
                                 << "QPushButton" << form << QRect(384, 328, 75, 25) << "Exit"
                                 << 11;
        QTest::newRow("Panel1") << "Panel1"
                                << "QFrame" << form << QRect(0, 360, 553, 9) << QString() << 11;
        QTest::newRow("Label1") << "Label1"
                                << "QLabel" << form << QRect(160, 376, 232, 13) << "Quillmere"
                                << 11;
        QTest::newRow("Label2") << "Label2"
                                << "QLabel" << form << QRect(24, 384, 104, 13) << Maker::WebAddress
                                << 9;
        QTest::newRow("Label3") << "Label3"
                                << "QLabel" << form << QRect(416, 384, 114, 13)
                                << "tel./fax: " + Maker::Phone << 8;
    }

    void storedLayout()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QString, parentName);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(int, fontPixels);

        auto *widget = windows.form->findChild<QWidget *>(name);
        QVERIFY(widget);
        QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
        QCOMPARE(widget->parentWidget()->objectName(), parentName);
        QCOMPARE(widget->font().pixelSize(), fontPixels);
        if (auto *label = qobject_cast<QLabel *>(widget); label && !text.isEmpty()) {
            QCOMPARE(label->text(), text);
            // Where the fallback font is wider than the design's, the label grows about its
            // centre instead of cutting its text.
            const int needed = label->fontMetrics().horizontalAdvance(text);
            QVERIFY2(qAbs(label->geometry().center().x() - geometry.center().x()) <= 1,
                     qPrintable(name));
            QCOMPARE(label->y(), geometry.y());
            QCOMPARE(label->height(), geometry.height());
            QVERIFY(label->width() >= std::max(needed, geometry.width()));
            QVERIFY(label->width() <= std::max(needed, geometry.width()) + 3);
        } else {
            QCOMPARE(widget->geometry(), geometry);
        }
        if (auto *button = qobject_cast<QPushButton *>(widget)) {
            QCOMPARE(button->text(), text);
            QVERIFY(button->icon().isNull());
        }
    }

    void footerLinkLooksLikeALink()
    {
        auto *link = control<QLabel>("Label1");
        QVERIFY(link->font().bold());
        QVERIFY(link->font().underline());
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    }

    void panelIsARaisedBar()
    {
        auto *panel = control<QFrame>("Panel1");
        QCOMPARE(panel->frameShadow(), QFrame::Raised);
    }

    void buttonsTakeFocusInStoredOrder()
    {
        // Start from the tab strip and walk the focus chain: Next, Start, Exit, Back.
        QStringList order;
        QWidget *w = windows.form->TabControl1->tabBar();
        for (int i = 0; i < 100 && order.size() < 4; ++i) {
            w = w->nextInFocusChain();
            if (qobject_cast<QPushButton *>(w))
                order << w->objectName();
        }
        QCOMPARE(order, (QStringList{"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4"}));
    }

    void testStateAfterConstruction()
    {
        QCOMPARE(LevelSize, (LevelTable{30, 30, 30, 30}));
        QCOMPARE(LevelErrors, (LevelTable{0, 0, 0, 0}));
        QCOMPARE(LevelPos, (std::array<quint32, 4>{0, 0, 0, 0}));
        QCOMPARE(CurrentLevel, 0);
        QCOMPARE(CurrentQuestion, 0);
        QCOMPARE(ShownQuestion, 0);
        QCOMPARE(FirstShow, quint8(1));
        QCOMPARE(Asking, quint8(1));
        for (const AnswerRow &row : GivenAnswers)
            QCOMPARE(row, (AnswerRow{0, 0, 0, 0, 0, 0}));
        QVERIFY(LastResult && LastResult->mistakes.isEmpty() && LastResult->questions.empty());
        QCOMPARE(*LevelNames, (QStringList{"Basic Level", "Pre-Intermediate Level",
                                           "Intermediate Level", "Advanced Level"}));
        for (const auto &question : Questions)
            QVERIFY(question && question->Count >= 2);
    }

    void introState()
    {
        QVERIFY(windows.form->Image1->isVisible());
        QCOMPARE(windows.form->Image1->height(), 260);
        QCOMPARE(windows.form->Image1->picture().size(), QSize(346, 260));
        QVERIFY(!windows.form->Label4->isVisible());
        QCOMPARE(windows.form->BitBtn1->text(), QStringLiteral("Next >"));
        QCOMPARE(windows.form->TabControl1->tabs(), *LevelNames);
        QCOMPARE(windows.form->TabControl1->TabIndex(), 0);

        QVERIFY(windows.form->TabControl1->holds(QuestionLabel));
        QVERIFY(QuestionLabel->text().isEmpty());
        QCOMPARE(QuestionLabel->pos(), QPoint(20, 100));
        QCOMPARE(QuestionLabel->alignment(), Qt::AlignCenter);
        for (int k = 0; k < kMaxOptions; ++k) {
            QVERIFY(!windows.form->TabControl1->holds(OptionBoxes[k]));
            QVERIFY(!windows.form->TabControl1->holds(OptionLabels[k]));
            QVERIFY(!OptionBoxes[k]->isVisible());
            QVERIFY(!OptionLabels[k]->isVisible());
        }
    }

    void questionFontsAreCopiesTakenInTurn()
    {
        // The question label copied the template before it became small and bold.
        const QFontMetrics questionMetrics(QuestionLabel->font());
        QVERIFY(!QuestionLabel->font().bold());
        QVERIFY(questionMetrics.height() <= 25 && questionMetrics.height() >= 22);
        for (QLabel *label : OptionLabels) {
            QVERIFY(label->font().bold());
            const int cell = QFontMetrics(label->font()).height();
            QVERIFY2(cell <= 12 && cell >= 10, qPrintable(QString::number(cell)));
        }
        for (QCheckBox *box : OptionBoxes) {
            QCOMPARE(box->width(), 20);
            QVERIFY(box->text().isEmpty());
        }
    }

    void everyQuestionFitsItsPlace()
    {
        // Two lines of the question label, and option texts within the tab strip.
        const QFontMetrics stem(QuestionLabel->font());
        const QFontMetrics option(OptionLabels[0]->font());
        for (const auto &q : Questions) {
            const QRect needed = stem.boundingRect(QRect(0, 0, 505, 1000),
                                                   Qt::AlignCenter | Qt::TextWordWrap, q->Text);
            QVERIFY2(needed.height() <= 50 && needed.width() <= 505, qPrintable(q->Text));
            for (int k = 0; k < q->Count; ++k)
                QVERIFY2(220 + option.horizontalAdvance(q->Options[k]) <= 553,
                         qPrintable(q->Options[k]));
        }
    }

    void closing_data()
    {
        QTest::addColumn<bool>("byExit");
        QTest::newRow("Exit") << true;
        QTest::newRow("close box") << false;
    }

    void closing()
    {
        QFETCH(bool, byExit);
        QPointer<QLabel> questionLabel = QuestionLabel;
        // Closing the only window ends the event loop, and with it the program's main().
        QTimer::singleShot(0, windows.form, [this, byExit] {
            if (byExit)
                QTest::mouseClick(windows.form->BitBtn3, Qt::LeftButton);
            else
                windows.form->windowHandle()->close();
        });
        QTimer giveUp;
        giveUp.setSingleShot(true);
        connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        giveUp.start(5000);
        QCOMPARE(QApplication::exec(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QVERIFY(!windows.form->isVisible());
        QVERIFY(!LastResult);
        QVERIFY(!LevelNames);
        QVERIFY(!questionLabel);
    }
};

QTEST_MAIN(TestTestWindow)
#include "tst_testwindow.moc"
