#pragma once

#include <QChartView>
#include <QColor>
#include <QList>
#include <QStringList>

#include <memory>

class QAreaSeries;
class QScatterSeries;
class QValueAxis;

// A chart whose title is a list of lines, with one X and one Y axis for the bar series on it.
class BarChart : public QChartView
{
    Q_OBJECT

public:
    explicit BarChart(QWidget *parent = nullptr);
    ~BarChart() override;

    void clearTitle();
    void addTitleLine(const QString &line);
    QStringList titleLines() const { return lines; }

    QValueAxis *axisX() const
    {
        placeAxes();
        return xAxis;
    }
    QValueAxis *axisY() const
    {
        placeAxes();
        return yAxis;
    }

private:
    // The axes join the chart when they are first asked for: laid out on a chart that nobody has
    // seen yet, their labels cost memory at every start of the program.
    void placeAxes() const;

    QStringList lines;
    QValueAxis *xAxis;
    QValueAxis *yAxis;
    // Owns the axes until they join the chart, which owns them from then on.
    mutable std::unique_ptr<QValueAxis> pendingX;
    mutable std::unique_ptr<QValueAxis> pendingY;
};

// Bars on a BarChart. Each bar is a point with an X value, a Y value, a label and a colour; it
// stands at its X value, from 0 up to its Y value, with its label above its top and a row in the
// legend with its colour, label and value. Bars at the same X value overlap, each drawn over the
// ones before it in point order (ascending X, equal ones in the order they were added); their
// labels stand side by side so that bars of equal height keep readable marks.
class BarSeries : public QObject
{
    Q_OBJECT

public:
    // Given as a point's colour, draws that point in the colour of the series.
    static QColor seriesColorMarker() { return {}; }

    explicit BarSeries(BarChart *chart);

    void setSeriesColor(const QColor &color) { ownColor = color; }
    QColor seriesColor() const { return ownColor; }

    void addPoint(double x, double y, const QString &label, const QColor &color);
    void deletePoint(int index);

    int count() const { return points.size(); }
    double xValue(int index) const { return points.at(index).x; }
    double yValue(int index) const { return points.at(index).y; }
    QString label(int index) const { return points.at(index).label; }
    // The colour the bar is drawn in: its own, or the series colour for the marker.
    QColor color(int index) const;

private:
    struct Point
    {
        double x;
        double y;
        QString label;
        QColor color;
        QAreaSeries *bar;
        QScatterSeries *mark;
    };

    void rescale();

    BarChart *chart;
    QColor ownColor = Qt::red;
    QList<Point> points;
};
