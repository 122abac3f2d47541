#include "platform/BarChart.h"

#include <QAreaSeries>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>

BarChart::BarChart(QWidget *parent)
    : QChartView(parent), xAxis(new QValueAxis), yAxis(new QValueAxis), pendingX(xAxis),
      pendingY(yAxis)
{
    setRenderHint(QPainter::Antialiasing);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);

    QChart *c = chart();
    c->setBackgroundBrush(palette().window());
    c->setBackgroundRoundness(0);
    c->setPlotAreaBackgroundVisible(false);
    c->setMargins(QMargins(4, 4, 4, 4));
    c->legend()->setAlignment(Qt::AlignRight);
    xAxis->setLabelFormat(QStringLiteral("%g"));
    xAxis->setTickCount(3);
    xAxis->setGridLineVisible(false);
    yAxis->setLabelFormat(QStringLiteral("%d"));
    yAxis->setRange(0, 1);

    // Drag a rectangle to zoom in; the right button zooms out again.
    setRubberBand(QChartView::RectangleRubberBand);
}

BarChart::~BarChart() = default;

void BarChart::placeAxes() const
{
    if (!pendingX)
        return;
    chart()->addAxis(pendingX.release(), Qt::AlignBottom);
    chart()->addAxis(pendingY.release(), Qt::AlignLeft);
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

BarSeries::BarSeries(BarChart *chart) : QObject(chart), chart(chart) {}

QColor BarSeries::color(int index) const
{
    const QColor own = points.at(index).color;
    return own.isValid() ? own : ownColor;
}

namespace {
// Half the width of a bar, in units of the X axis.
constexpr double HalfBar = 0.3;
} // namespace

void BarSeries::addPoint(double x, double y, const QString &label, const QColor &colour)
{
    // Qt's own bar series always stand side by side, so each bar is drawn as a filled rectangle
    // of its own, which lets bars at the same X overlap, later ones over earlier ones.
    const QColor fill = colour.isValid() ? colour : ownColor;
    auto *top = new QLineSeries;
    top->append({{x - HalfBar, y}, {x + HalfBar, y}});
    auto *base = new QLineSeries;
    base->append({{x - HalfBar, 0}, {x + HalfBar, 0}});
    auto *bar = new QAreaSeries(top, base);
    top->setParent(bar);
    base->setParent(bar);
    bar->setName(QStringLiteral("%1: %2").arg(label).arg(y));
    bar->setBrush(fill);
    bar->setPen(QPen(fill.darker(140), 1));

    // The mark: the label just above the bar's top; rescale() places it.
    auto *mark = new QScatterSeries;
    mark->append(x, y);
    mark->setMarkerSize(1);
    mark->setColor(Qt::transparent);
    mark->setBorderColor(Qt::transparent);
    mark->setPointLabelsFormat(label);
    mark->setPointLabelsVisible(true);
    mark->setPointLabelsColor(Qt::black);
    mark->setPointLabelsClipping(false);

    const auto at = std::upper_bound(points.begin(), points.end(), x,
                                     [](double value, const Point &p) { return value < p.x; });
    points.insert(at, Point{x, y, label, colour, bar, mark});

    for (QAbstractSeries *series :
         {static_cast<QAbstractSeries *>(bar), static_cast<QAbstractSeries *>(mark)}) {
        chart->chart()->addSeries(series);
        series->attachAxis(chart->axisX());
        series->attachAxis(chart->axisY());
    }
    for (QLegendMarker *marker : chart->chart()->legend()->markers(mark))
        marker->setVisible(false);
    rescale();
}

void BarSeries::deletePoint(int index)
{
    const Point point = points.takeAt(index);
    for (QAbstractSeries *series :
         {static_cast<QAbstractSeries *>(point.bar), static_cast<QAbstractSeries *>(point.mark)}) {
        chart->chart()->removeSeries(series);
        delete series;
    }
    rescale();
}

void BarSeries::rescale()
{
    double top = 0;
    const int n = points.size();
    for (int i = 0; i < n; ++i) {
        const Point &p = points.at(i);
        top = std::max(top, p.y);
        p.mark->replace(0, QPointF(p.x + HalfBar * (i - (n - 1) / 2.0), p.y));
    }
    const double middle = points.isEmpty() ? 0 : points.first().x;
    chart->axisX()->setRange(middle - 1, middle + 1);
    // Room above the highest bar for its label.
    chart->axisY()->setRange(0, std::max(1.0, top * 1.15));
    chart->axisY()->applyNiceNumbers();
}
