// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "DarkPalette.h"
#include "PseudoLanguage.h"
#include "WindowFixture.h"
#include "desktop/Language.h"
#include "forms/PracticeWindow.h"
#include "forms/ReviewWindow.h"
#include "report/LevelResult.h"
#include "report/Maker.h"
#include "widgets/BarChart.h"

#include <QAbstractGraphicsShapeItem>
#include <QCheckBox>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTest>
#include <QValueAxis>

#include <cmath>
#include <memory>

namespace {

double luminance(QRgb rgb)
{
    const auto channel = [](int c) {
        const double s = c / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a text drawn in `rect` of `image`: its background is the commonest colour
// there, its ink the pixel that stands out most from it.
double textContrast(const QImage &image, const QRect &rect)
{
    QHash<QRgb, int> counts;
    // The image has the device's pixels; the rectangle is in the window's.
    const qreal scale = image.devicePixelRatio();
    const QRect pixels(QPoint(std::ceil(rect.left() * scale), std::ceil(rect.top() * scale)),
                       QPoint(std::floor((rect.right() + 1) * scale) - 1,
                              std::floor((rect.bottom() + 1) * scale) - 1));
    const QRect inside = pixels.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000];
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most)
            most = it.value(), background = it.key();
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, contrast(it.key(), background));
    return best;
}

struct Text
{
    QString what;
    QRect rect; // in the window
};

// Every text that `chart` draws, where it draws it in `window`.
QList<Text> chartTexts(BarChart *chart, QWidget *window)
{
    QList<Text> texts;
    const QChartView *view = chart->view();
    for (QGraphicsItem *item : view->scene()->items()) {
        QString text;
        if (auto *t = dynamic_cast<QGraphicsTextItem *>(item))
            text = t->toPlainText();
        else if (auto *s = dynamic_cast<QGraphicsSimpleTextItem *>(item))
            text = s->text();
        if (text.isEmpty() || !item->isVisible())
            continue;
        const QRect inView = view->mapFromScene(item->sceneBoundingRect()).boundingRect();
        texts << Text{"chart: " + text,
                      QRect(view->viewport()->mapTo(window, inView.topLeft()), inView.size())};
    }
    return texts;
}

// Every text of the window's own controls, where it stands.
QList<Text> widgetTexts(QWidget *window)
{
    QList<Text> texts;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) || w->window() != window)
            continue;
        const QPoint at = w->mapTo(window, QPoint(0, 0));
        if (auto *label = qobject_cast<QLabel *>(w); label && !label->text().isEmpty()) {
            texts << Text{label->text(), QRect(at, label->size())};
        } else if (auto *button = qobject_cast<QPushButton *>(w)) {
            texts << Text{button->text(), QRect(at, button->size()).adjusted(4, 4, -4, -4)};
        } else if (auto *tabs = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts << Text{tabs->tabText(i),
                              tabs->tabRect(i).translated(at).adjusted(4, 4, -4, -3)};
        }
    }
    return texts;
}

} // namespace

// How both windows look on other desktops: every text readable under a light and a dark palette,
// and nothing cut or shortened with larger fonts.
class TestAppearance : public QObject
{
    Q_OBJECT

private:
    TestWindows windows;
    QPalette original;
    QFont originalFont;

    void openWindows() { QVERIFY(windows.open()); }

    // Runs `look` on the window that the script leads to; "results a c" shows the results
    // window with a bars of which c correct.
    void lookAt(const QString &where, const std::function<void(QWidget *)> &look)
    {
        if (where == QLatin1String("review")) {
            // "Basic Level" answered right but for questions 2 and 6, whose options reach both
            // kinds of mark, ticked and missed.
            AnswerTable answers{};
            for (int i = 0; i < kBankSize; ++i) {
                for (int k = 0; k < Questions[i]->Count; ++k)
                    answers[i][k] = Questions[i]->Correct[k];
            }
            answers[1] = {1, 0, 0, 1};
            answers[5] = {1, 0, 1};
            ReviewWindow review(windows.results);
            onNextModal([&](QWidget *modal) {
                // Tall enough for the head and both cards to be drawn, as only what is drawn can
                // be measured; what does not fit the usual height scrolls.
                modal->resize(modal->width(), 1000);
                QTest::qWait(50);
                look(modal);
                modal->close();
            });
            // The levels' names as the tabs give them, in the language of the windows.
            LevelResult reviewed = scoreLevel(Questions, answers, 0, 30, LevelNames->at(0));
            // With all four levels scored, the longest head the review has.
            reviewed.scoresSoFar = {
                {28, 12, 27, 22},
                {LevelNames->at(0), LevelNames->at(1), LevelNames->at(2), LevelNames->at(3)}};
            review.showReview(std::move(reviewed));
        } else if (where == QLatin1String("practice")) {
            // Question 2 of "Basic Level" practised, one of its four options ticked.
            AnswerTable none{};
            PracticeWindow practice(windows.form);
            onNextModal([&](QWidget *modal) {
                QTest::mouseClick(practice.optionBoxes[1], Qt::LeftButton, {}, QPoint(5, 5));
                QTest::qWait(50);
                look(modal);
                modal->close();
            });
            practice.practise(scoreLevel(Questions, none, 1, 1, QStringLiteral("L")).questions);
        } else if (where.startsWith(QLatin1String("results"))) {
            const QStringList parts = where.split(QLatin1Char(' '));
            onNextModal([&](QWidget *modal) {
                QTest::qWait(50);
                look(modal);
                modal->close();
            });
            // With its questions to review, as "Rezult" hands every result in.
            const LevelResult result = levelResult(parts.at(1).toInt(), parts.at(2).toInt(),
                                                   LevelNames->at(1), QStringList());
            windows.results->ActivateMy(result);
        } else {
            play(*windows.form, where);
            look(windows.form);
        }
    }

private slots:
    void initTestCase()
    {
        // One style everywhere, so that what is measured does not depend on the desktop.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        original = QApplication::palette();
        originalFont = QApplication::font();
    }

    void cleanup()
    {
        windows.close();
        useLanguage(Language::English);
        QApplication::setPalette(original);
        QApplication::setFont(originalFont);
    }

    void everyTextIsReadable_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("where");
        for (const bool dark : {false, true}) {
            const QString palette = dark ? QStringLiteral("dark") : QStringLiteral("default");
            QTest::newRow(qPrintable(palette + ", intro")) << dark << "";
            QTest::newRow(qPrintable(palette + ", question")) << dark << "SNNNNNNNNNNNNa";
            QTest::newRow(qPrintable(palette + ", results")) << dark << "results 30 12";
            QTest::newRow(qPrintable(palette + ", results all right")) << dark << "results 30 30";
            QTest::newRow(qPrintable(palette + ", review")) << dark << "review";
        }
    }

    void everyTextIsReadable()
    {
        QFETCH(bool, dark);
        QFETCH(QString, where);
        QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
        openWindows();
        QStringList poor;
        QStringList measured;
        lookAt(where, [&](QWidget *window) {
            const QImage image = window->grab().toImage();
            QList<Text> texts = widgetTexts(window);
            if (auto *chart = window->findChild<BarChart *>())
                texts += chartTexts(chart, window);
            for (const Text &text : texts) {
                const double ratio = textContrast(image, text.rect);
                measured << text.what;
                if (ratio < 4.5)
                    poor << QStringLiteral("%1: %2").arg(text.what).arg(ratio, 0, 'f', 2);
            }
        });
        QVERIFY2(poor.isEmpty(), qPrintable(poor.join(QStringLiteral("; "))));
        // The texts that must have been among those measured.
        const QStringList expected =
            where == QLatin1String("review")
                ? QStringList{"Question 2 of 30 (No. 2 in the list of mistakes)",
                              "Question 6 of 30 (No. 6 in the list of mistakes)",
                              "Indicative grammar level: A1–A2",
                              "You ticked two wrong answers instead of the right one.",
                              "Close",
                              QStringLiteral("\u2717 right, but you missed it")}
            : where.startsWith(QLatin1String("results"))
                ? QStringList{"Back", "Close", "chart: Pre-Intermediate Level", "chart: All",
                              "chart: Correct"}
                : QStringList{"Quillmere", "Start", "Basic Level", Maker::WebAddress};
        for (const QString &text : expected)
            QVERIFY2(measured.contains(text), qPrintable(text));
    }

    // The link is the layout's blue on a light desktop. On a dark one it is a blue that reads on
    // the dark face, with no face of its own behind it.
    void linkReadsWithoutAFaceOfItsOwn_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("default") << false;
        QTest::newRow("dark") << true;
    }

    void linkReadsWithoutAFaceOfItsOwn()
    {
        QFETCH(bool, dark);
        const QPalette palette = dark ? darkPalette() : QApplication::style()->standardPalette();
        QApplication::setPalette(palette);
        openWindows();
        QLabel *link = windows.form->Label1;
        const QImage image = link->grab().toImage();
        // Every pixel is the window's face or ink of the name: nothing else is painted behind it.
        const QRgb face = palette.color(QPalette::Window).rgb() | 0xff000000;
        int faced = 0, light = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y) | 0xff000000;
                faced += pixel == face ? 1 : 0;
                light += dark && qGray(pixel) > 0xd0 && qBlue(pixel) - qRed(pixel) < 40 ? 1 : 0;
            }
        }
        QVERIFY2(faced > image.width() * image.height() / 2,
                 "the link's background is not the window's");
        QCOMPARE(light, 0);
        if (!dark)
            QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QVERIFY(textContrast(image, link->rect()) >= 4.5);
    }

    // An unticked box must be seen as a box: its edge stands out from the face around it by 3:1
    // at least, in every window that has boxes, under a light and a dark palette.
    void everyUntickedBoxStandsOut_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("where");
        for (const bool dark : {false, true}) {
            const QString palette = dark ? QStringLiteral("dark") : QStringLiteral("default");
            QTest::newRow(qPrintable(palette + ", question")) << dark << "SN";
            QTest::newRow(qPrintable(palette + ", review")) << dark << "review";
            QTest::newRow(qPrintable(palette + ", practice")) << dark << "practice";
        }
    }

    void everyUntickedBoxStandsOut()
    {
        QFETCH(bool, dark);
        QFETCH(QString, where);
        QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
        openWindows();
        QStringList measured, poor;
        lookAt(where, [&](QWidget *window) {
            const QImage image = window->grab().toImage();
            const qreal scale = image.devicePixelRatio();
            for (QCheckBox *box : window->findChildren<QCheckBox *>()) {
                if (!box->isVisibleTo(window) || box->isChecked())
                    continue;
                QStyleOptionButton option;
                option.initFrom(box);
                const QRect indicator =
                    box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
                const QRect inWindow(box->mapTo(window, indicator.topLeft()), indicator.size());
                // The face around the box: the commonest colour of a ring just outside it.
                QHash<QRgb, int> around;
                const QRect ring = inWindow.adjusted(-3, -3, 3, 3);
                for (int y = ring.top(); y <= ring.bottom(); ++y) {
                    for (int x = ring.left(); x <= ring.right(); ++x) {
                        if (!inWindow.adjusted(-1, -1, 1, 1).contains(x, y))
                            ++around[image.pixel(int(x * scale), int(y * scale)) | 0xff000000];
                    }
                }
                QRgb face = 0;
                int most = -1;
                for (auto it = around.cbegin(); it != around.cend(); ++it)
                    if (it.value() > most)
                        most = it.value(), face = it.key();
                // The box's edge: the pixel of its outermost ring that stands out most.
                double edge = 1;
                for (int y = inWindow.top(); y <= inWindow.bottom(); ++y) {
                    for (int x = inWindow.left(); x <= inWindow.right(); ++x) {
                        if (inWindow.adjusted(2, 2, -2, -2).contains(x, y))
                            continue;
                        edge = std::max(
                            edge, contrast(image.pixel(int(x * scale), int(y * scale)), face));
                    }
                }
                const QString name = box->text().isEmpty() ? box->accessibleName() : box->text();
                measured << name;
                if (edge < 3)
                    poor << QStringLiteral("%1: %2").arg(name).arg(edge, 0, 'f', 2);
            }
        });
        QVERIFY2(!measured.isEmpty(), "no unticked box was seen");
        QVERIFY2(poor.isEmpty(), qPrintable(poor.join(QStringLiteral("; "))));
    }

    // In every language of the program, and in the pseudo-language that makes every text a third
    // longer: the designed controls keep the layout's size and font in any language, so a word too
    // long for its button would be cut. A translation must fit the places of the stored layouts,
    // which each language's rows check; what the pseudo-language's longer texts test is that the
    // windows of our own, laid out by Qt, grow with their texts, so its rows are those windows.
    void nothingIsCutOrShortened_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("where");
        // The suite runs once more at one and a half times the font resolution (QT_FONT_DPI).
        for (const QString &language : languageCodes()) {
            for (const int points : {0, 16}) {
                const QString font = language + (points ? QStringLiteral(", 16 pt")
                                                        : QStringLiteral(", desktop font"));
                QTest::newRow(qPrintable(font + ", intro")) << language << points << "";
                QTest::newRow(qPrintable(font + ", six options"))
                    << language << points << "3S" + QString(18, 'N');
                QTest::newRow(qPrintable(font + ", past the last question"))
                    << language << points << through(0);
                QTest::newRow(qPrintable(font + ", results"))
                    << language << points << "results 30 4";
                QTest::newRow(qPrintable(font + ", results all right"))
                    << language << points << "results 30 30";
                QTest::newRow(qPrintable(font + ", results none right"))
                    << language << points << "results 30 0";
                QTest::newRow(qPrintable(font + ", review")) << language << points << "review";
                QTest::newRow(qPrintable(font + ", practice")) << language << points << "practice";
            }
        }
        const QString pseudo = QString::fromLatin1(PseudoLanguage::kCode);
        for (const int points : {0, 16}) {
            const QString font =
                pseudo + (points ? QStringLiteral(", 16 pt") : QStringLiteral(", desktop font"));
            QTest::newRow(qPrintable(font + ", review")) << pseudo << points << "review";
            QTest::newRow(qPrintable(font + ", practice")) << pseudo << points << "practice";
        }
    }

    void nothingIsCutOrShortened()
    {
        QFETCH(QString, language);
        QFETCH(int, points);
        QFETCH(QString, where);
        std::optional<PseudoLanguage> pseudo;
        PseudoLanguage::use(language, pseudo);
        if (points) {
            QFont larger = QApplication::font();
            larger.setPointSize(points);
            QApplication::setFont(larger);
        }
        openWindows();
        // What the look finds is recorded and checked once the window has closed.
        QStringList cut;
        QStringList numbersBelow;
        QStringList misplaced;
        lookAt(where, [&](QWidget *window) {
            for (QWidget *w : window->findChildren<QWidget *>()) {
                if (!w->isVisibleTo(window) || w->window() != window)
                    continue;
                const QFontMetrics fm(w->font());
                if (auto *label = qobject_cast<QLabel *>(w); label && !label->text().isEmpty()) {
                    const bool fits = label->wordWrap()
                                          ? label->heightForWidth(label->width()) <= label->height()
                                          : label->sizeHint().width() <= label->width() &&
                                                fm.height() <= label->height() + 2;
                    if (!fits)
                        cut << label->text();
                } else if (auto *button = qobject_cast<QPushButton *>(w)) {
                    // As drawn: a mnemonic's "&" only underlines the letter after it.
                    QString drawn = button->text();
                    drawn.replace(QLatin1String("&&"), QLatin1String("\x01"))
                        .remove(QLatin1Char('&'))
                        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
                    if (fm.horizontalAdvance(drawn) > button->width() - 6 ||
                        fm.height() > button->height() - 4)
                        cut << button->text();
                } else if (auto *tabs = qobject_cast<QTabBar *>(w)) {
                    if (tabs->sizeHint().width() > tabs->width())
                        cut << "the level tabs";
                    for (int i = 0; i < tabs->count(); ++i)
                        if (tabs->tabRect(i).width() < fm.horizontalAdvance(tabs->tabText(i)))
                            cut << tabs->tabText(i);
                } else if (auto *box = qobject_cast<QCheckBox *>(w)) {
                    QStyleOptionButton option;
                    option.initFrom(box);
                    const QStyle *style = box->style();
                    if (box->width() <
                            style->pixelMetric(QStyle::PM_IndicatorWidth, &option, box) ||
                        box->height() <
                            style->pixelMetric(QStyle::PM_IndicatorHeight, &option, box))
                        cut << "option box " + QString::number(box->width());
                }
            }
            auto *chart = window->findChild<BarChart *>();
            if (!chart)
                return;
            const QRect whole = chart->rect();
            const QRectF plot = chart->chart()->plotArea();
            for (const Text &text : chartTexts(chart, window)) {
                const QRect inChart(chart->mapFrom(window, text.rect.topLeft()), text.rect.size());
                if (text.what.contains(QChar(0x2026)) || text.what.contains(QLatin1String("...")) ||
                    !whole.contains(inChart))
                    cut << text.what;
                bool number = false;
                text.what.mid(7).toDouble(&number);
                const QPoint inView = chart->view()->mapFrom(chart, inChart.topLeft());
                if (number && chart->view()->mapToScene(inView).y() >= plot.bottom())
                    numbersBelow << text.what;
            }
            // Each mark centred above its own bar's top, and the marks apart.
            BarSeries *series = windows.results->Series1;
            QList<QRectF> marks;
            for (int i = 0; i < series->count(); ++i) {
                const QRectF mark = series->markRect(i);
                const QPointF top =
                    chart->chart()->mapToPosition(QPointF(series->xValue(i), series->yValue(i)));
                const QPointF topInScene = chart->chart()->mapToScene(top);
                if (!(std::abs(mark.center().x() - topInScene.x()) <= 1.0))
                    misplaced << series->label(i) + " off its bar's centre";
                if (!(mark.bottom() <= topInScene.y()))
                    misplaced << series->label(i) + " below its bar's top";
                for (const QRectF &other : std::as_const(marks)) {
                    if (other.intersects(mark))
                        misplaced << series->label(i) + " on another mark";
                }
                marks << mark;
            }
        });
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
        QVERIFY2(numbersBelow.isEmpty(), qPrintable(numbersBelow.join(", ")));
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestAppearance)
#include "tst_appearance.moc"
