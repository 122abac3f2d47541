#include "platform/BarChart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QLegendMarker>
#include <QValueAxis>

#include <algorithm>

BarChart::BarChart(QWidget *parent)
    : QChartView(parent), xAxis(new QBarCategoryAxis), yAxis(new QValueAxis)
{
    setRenderHint(QPainter::Antialiasing);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);

    QChart *c = chart();
    c->setBackgroundBrush(palette().window());
    c->setBackgroundRoundness(0);
    c->setPlotAreaBackgroundVisible(false);
    c->setMargins(QMargins(4, 4, 4, 4));
    c->setAnimationOptions(QChart::GridAxisAnimations);
    c->legend()->setAlignment(Qt::AlignRight);
    c->addAxis(xAxis, Qt::AlignBottom);
    c->addAxis(yAxis, Qt::AlignLeft);
    yAxis->setLabelFormat(QStringLiteral("%d"));
    yAxis->setRange(0, 1);

    // Drag a rectangle to zoom in; the right button zooms out again.
    setRubberBand(QChartView::RectangleRubberBand);
}

void BarChart::clearTitle()
{
    lines.clear();
    chart()->setTitle(QString());
}

void BarChart::addTitleLine(const QString &line)
{
    lines << line;
    chart()->setTitle(lines.join(QLatin1Char('\n')));
}

BarSeries::BarSeries(BarChart *chart) : QObject(chart), chart(chart)
{
}

QColor BarSeries::color(int index) const
{
    const QColor own = points.at(index).color;
    return own.isValid() ? own : ownColor;
}

void BarSeries::addPoint(double x, double y, const QString &label, const QColor &colour)
{
    // One Qt series per bar: Qt lays the sets of one series side by side, while the bars of
    // separate series in the same category stand at the same place, later ones over earlier ones.
    auto *set = new QBarSet(label);
    *set << y;
    set->setColor(colour.isValid() ? colour : ownColor);
    set->setBorderColor(set->color().darker(140));
    auto *bar = new QBarSeries;
    bar->append(set);
    bar->setBarWidth(0.5);
    bar->setLabelsVisible(true);
    bar->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    bar->setLabelsFormat(label);

    const auto at = std::upper_bound(points.begin(), points.end(), x,
                                     [](double value, const Point &p) { return value < p.x; });
    points.insert(at, Point{x, y, label, colour, bar});

    chart->chart()->addSeries(bar);
    bar->attachAxis(chart->axisX());
    bar->attachAxis(chart->axisY());
    const auto markers = chart->chart()->legend()->markers(bar);
    for (QLegendMarker *marker : markers)
        marker->setLabel(QStringLiteral("%1: %2").arg(label).arg(y));
    rescale();
}

void BarSeries::deletePoint(int index)
{
    QBarSeries *bar = points.takeAt(index).bar;
    chart->chart()->removeSeries(bar);
    delete bar;
    rescale();
}

void BarSeries::rescale()
{
    double top = 0;
    for (const Point &p : points)
        top = std::max(top, p.y);
    chart->axisX()->setCategories(points.isEmpty()
                                      ? QStringList()
                                      : QStringList{QString::number(points.first().x)});
    // Room above the highest bar for its label.
    chart->axisY()->setRange(0, std::max(1.0, top * 1.15));
    chart->axisY()->applyNiceNumbers();
}
