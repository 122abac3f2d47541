// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "ExpectedReport.h"
#include "WindowFixture.h"

#include "widgets/BarChart.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

// "Rezult" through the real windows: the level that is scored, the chart and the list of mistakes
// that the results window is handed, and what pressing it again gives.
class TestRezult : public QObject
{
    Q_OBJECT

private slots:
    // Through the real windows: walk "Basic Level", answering all right but 2 and 6, then press
    // "Rezult" twice.
    void rezultShowsTheScoredLevel()
    {
        TestWindows windows;
        QVERIFY(windows.open());
        TForm1 &form = *windows.form;
        TForm2 &results = *windows.results;

        QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
        // q counts from 0 while the report numbers from 1, so q == 1 is question 2 and q == 5 is
        // question 6.
        for (int q = 0; q < 30; ++q) {
            const TVopros &question = *Questions[q];
            for (int k = 0; k < question.Count; ++k) {
                bool wanted = question.Correct[k] == 1;
                // Nothing is ticked here, which is why the "G.A.:" line expected for question 2 is
                // empty.
                if (q == 1)
                    wanted = false;
                // Ticks every option except the second, the correct one, so the report pairs
                // /What/ with the wrong picks /Which/ and /How/.
                if (q == 5)
                    wanted = k != 1;
                if (wanted)
                    QTest::mouseClick(OptionBoxes[k], Qt::LeftButton);
            }
            QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
        }
        // The thirtieth press leaves the level finished, so the next press of the same button asks
        // for the score.
        QCOMPARE(form.BitBtn1->text(), QStringLiteral("Rezult"));

        const QStringList expected =
            expectedHeader() +
            QStringList{"2.  C.A.:  I like    /- (=nothing)/    small animals.",
                        "2.  C.A.:  I like    /all/    small animals.",
                        "     G.A.:  ",
                        " ",
                        "6.  C.A.:     /What/    is your phone number ?",
                        "     G.A.:  /Which/   /How/   ",
                        " "} +
            expectedFooter();
        // The second press must give what the first gave: the count of errors stays 2 and does not
        // grow to 4.
        for (int press = 0; press < 2; ++press) {
            QStringList title, labels, lines;
            QList<double> values;
            bool sameResult = false;
            // Set up before the click, because the click returns only once the modal window has
            // closed. The lambda just copies what the window shows; a QCOMPARE failing inside it
            // would leave the lambda and not the test.
            onNextModal([&](QWidget *) {
                title = results.Chart1->titleLines();
                for (int i = 0; i < results.Series1->count(); ++i) {
                    labels << results.Series1->label(i);
                    values << results.Series1->yValue(i);
                }
                // Compares addresses: the window must show the very object that LastResult holds,
                // not an equal copy.
                sameResult = results.shownResult() == LastResult.get();
                lines = results.shownResult()->mistakes;
                // Ends the modal loop, without which the click below would never return.
                QTest::mouseClick(results.BitBtn4, Qt::LeftButton);
            });
            QTest::mouseClick(form.BitBtn1, Qt::LeftButton);

            QCOMPARE(title, QStringList{"Basic Level"});
            QCOMPARE(labels, (QStringList{"All", "Correct"}));
            // 30 questions less the 2 answered wrongly leaves 28.
            QCOMPARE(values, (QList<double>{30, 28}));
            QVERIFY(sameResult);
            QCOMPARE(lines, expected);
            QCOMPARE(LevelErrors[0], 2);
            QCOMPARE(form.BitBtn1->text(), QStringLiteral("Rezult"));
            QVERIFY(!results.isVisible());
        }

        // Another level stepped through with nothing ticked; "Rezult" scores whichever level is
        // selected.
        QTabBar *tabs = form.TabControl1->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        for (int q = 0; q < 30; ++q)
            QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
        // The first level is still at "Rezult" after the other was walked, so each tab keeps its
        // own place.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
        QCOMPARE(form.BitBtn1->text(), QStringLiteral("Rezult"));
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        QStringList title;
        QList<double> values;
        onNextModal([&](QWidget *) {
            title = results.Chart1->titleLines();
            values = {results.Series1->yValue(0), results.Series1->yValue(1)};
            QTest::mouseClick(results.BitBtn1, Qt::LeftButton);
        });
        QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
        QCOMPARE(title, QStringList{"Pre-Intermediate Level"});
        QCOMPARE(values, (QList<double>{30, 0}));
        // Errors are kept by tab index: 30 unanswered questions count as 30 errors here, and the
        // first level's 2 stay untouched.
        QCOMPARE(LevelErrors[1], 30);
        QCOMPARE(LevelErrors[0], 2);
    }
};

QTEST_MAIN(TestRezult)
#include "tst_rezult.moc"
