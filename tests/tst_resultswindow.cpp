// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "ModalHelpers.h"
#include "ResultFixture.h"
#include "forms/Unit2.h"
#include "widgets/BarChart.h"

#include <QAreaSeries>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <functional>
#include <memory>

// The results window: a titled pair of bars for one scored level, shown modally, emptied again on
// every way of closing it.
class TestResultsWindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TForm2> form;
    const QStringList list{QStringLiteral("a line of the list")};

    struct Seen
    {
        bool visible = false;
        bool modal = false;
        QPoint centre;
        QStringList title;
        QStringList labels;
        QList<double> values;
        QList<QColor> colors;
        QList<double> places; // of each bar along the x axis
        int bars = 0;         // as drawn on the chart
    };

    // Shows the window through ActivateMy, records what it shows into `seen`, then does `close`
    // from inside its modal loop; the window must close for ActivateMy to return. What is seen is
    // checked once the window has closed, never inside its loop.
    void showAndClose(int all, int correct, const QString &name,
                      const std::function<void(TForm2 *)> &close, Seen *seen = nullptr)
    {
        Seen shown;
        onNextModal([&](QWidget *modal) {
            shown.visible = modal == form.get() && form->isVisible();
            shown.modal = form->isModal();
            shown.centre = form->geometry().center();
            shown.title = form->Chart1->titleLines();
            for (int i = 0; i < form->Series1->count(); ++i) {
                shown.labels << form->Series1->label(i);
                shown.values << form->Series1->yValue(i);
                shown.colors << form->Series1->color(i);
                shown.places << form->Series1->xValue(i);
            }
            for (QAbstractSeries *series : form->Chart1->chart()->series())
                shown.bars += qobject_cast<QAreaSeries *>(series) ? 1 : 0;
            close(form.get());
        });
        const LevelResult result = levelResult(all, correct, name, list);
        form->ActivateMy(result);
        if (seen)
            *seen = shown;
        // Both bars are added at the same x value, 10.
        QCOMPARE(shown.places, QList<double>(shown.places.size(), 10.0));
    }

    static void closeWithButton(TForm2 *window, const char *name)
    {
        QTest::mouseClick(window->findChild<QPushButton *>(QString::fromLatin1(name)),
                          Qt::LeftButton);
    }

private slots:
    void init()
    {
        form = std::make_unique<TForm2>();
        Form2 = form.get();
    }

    void cleanup() { form.reset(); }

    void storedLayout()
    {
        QCOMPARE(form->windowTitle(), QStringLiteral("  Results"));
        QVERIFY(form->windowFlags() & Qt::FramelessWindowHint);
        // The designed window, grown at its foot by the one row of "Review mistakes".
        QCOMPARE(form->size(), QSize(416, 344));
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QCOMPARE(form->palette().color(QPalette::Window), QColor(0x00, 0x80, 0x80));
        QCOMPARE(form->font().pixelSize(), 11);
        QCOMPARE(form->Chart1->geometry(), QRect(8, 8, 400, 250));
        QCOMPARE(form->Series1->seriesColor(), QColor(Qt::red));
        const std::pair<const char *, QRect> buttons[] = {
            {"Back", QRect(32, 272, 75, 25)},
            {"Print", QRect(120, 272, 75, 25)},
            {"Save", QRect(208, 272, 75, 25)},
            {"Close", QRect(296, 272, 75, 25)},
            {"Review mistakes", QRect(148, 309, 120, 25)},
        };
        const QPushButton *byOrder[] = {form->BitBtn1, form->BitBtn2, form->BitBtn3, form->BitBtn4,
                                        form->ReviewMistakesButton};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(byOrder[i]->text(), QString::fromLatin1(buttons[i].first));
            QCOMPARE(byOrder[i]->geometry(), buttons[i].second);
            QVERIFY(!byOrder[i]->isDefault() && !byOrder[i]->autoDefault());
        }
        QVERIFY(!form->isVisible());
        QCOMPARE(form->Series1->count(), 0);
    }

    void showsTheLevelAsTwoBars()
    {
        Seen seen;
        showAndClose(
            30, 24, QStringLiteral("Basic Level"), [](TForm2 *w) { closeWithButton(w, "BitBtn4"); },
            &seen);
        QVERIFY(seen.visible);
        QVERIFY(seen.modal);
        QCOMPARE(seen.centre, QGuiApplication::primaryScreen()->geometry().center());
        QCOMPARE(seen.title, QStringList{"Basic Level"});
        QCOMPARE(seen.labels, (QStringList{"All", "Correct"}));
        QCOMPARE(seen.values, (QList<double>{30, 24}));
        QCOMPARE(seen.colors, (QList<QColor>{QColor(0, 0x80, 0), QColor(Qt::red)}));
        QCOMPARE(seen.bars, 2);
    }

    void everyShowingStartsAfresh()
    {
        showAndClose(30, 30, QStringLiteral("Basic Level"),
                     [](TForm2 *w) { closeWithButton(w, "BitBtn1"); });
        Seen second;
        showAndClose(
            30, 0, QStringLiteral("Advanced Level"),
            [](TForm2 *w) { closeWithButton(w, "BitBtn1"); }, &second);
        QCOMPARE(second.title, QStringList{"Advanced Level"});
        QCOMPARE(second.values, (QList<double>{30, 0}));
        QCOMPARE(second.bars, 2);
    }

    void everyWayOfClosingEmptiesTheChart_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Back") << "BitBtn1";
        QTest::newRow("Close") << "BitBtn4";
        QTest::newRow("window manager") << "window";
    }

    void everyWayOfClosingEmptiesTheChart()
    {
        QFETCH(QString, way);
        QPointer<TForm2> window = form.get();
        showAndClose(30, 12, QStringLiteral("Intermediate Level"), [way](TForm2 *w) {
            if (way == QLatin1String("window"))
                w->windowHandle()->close();
            else
                closeWithButton(w, qPrintable(way));
        });
        QVERIFY(window);
        QVERIFY(!form->isVisible());
        QCOMPARE(form->Series1->count(), 0);
        QVERIFY(form->Chart1->chart()->series().isEmpty());
    }

    // A closed window keeps its native window for the next showing; a native window built anew
    // at every showing makes each one slower and leaves a little behind each time.
    void everyWayOfClosingKeepsTheNativeWindow_data() { everyWayOfClosingEmptiesTheChart_data(); }

    void everyWayOfClosingKeepsTheNativeWindow()
    {
        QFETCH(QString, way);
        showAndClose(30, 12, QStringLiteral("Intermediate Level"), [way](TForm2 *w) {
            if (way == QLatin1String("window"))
                w->windowHandle()->close();
            else
                closeWithButton(w, qPrintable(way));
        });
        QVERIFY(!form->isVisible());
        QVERIFY(form->windowHandle());
        QVERIFY(form->windowHandle()->handle());
    }

    void enterAndEscapeDoNotClose_data()
    {
        // A focused button takes Return and Enter as a press (the key table of the keyboard test
        // shows that), so those two are tried where no button has the focus.
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("focused");
        const QStringList everywhere{"Form2", "Chart1", "BitBtn2", "BitBtn4"};
        const QStringList noButton{"Form2", "Chart1"};
        QTest::newRow("Esc") << int(Qt::Key_Escape) << everywhere;
        QTest::newRow("Enter") << int(Qt::Key_Return) << noButton;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << noButton;
    }

    void enterAndEscapeDoNotClose()
    {
        QFETCH(int, key);
        QFETCH(QStringList, focused);
        bool stillOpen = false;
        int barsWhileOpen = 0;
        showAndClose(30, 5, QStringLiteral("Basic Level"), [&](TForm2 *w) {
            for (const QString &name : focused) {
                QWidget *focus = name == w->objectName() ? w : w->findChild<QWidget *>(name);
                focus->setFocus();
                QTest::keyClick(focus, Qt::Key(key));
            }
            stillOpen = w->isVisible();
            barsWhileOpen = w->Series1->count();
            closeWithButton(w, "BitBtn4");
        });
        QVERIFY(stillOpen);
        QCOMPARE(barsWhileOpen, 2);
    }
};

QTEST_MAIN(TestResultsWindow)
#include "tst_resultswindow.moc"
