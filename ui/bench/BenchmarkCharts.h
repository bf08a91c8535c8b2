#pragma once
// The benchmark's charts: a box plot of search steps per contestant, search time against
// fast-run time (a colour per contestant, a point per maze), and the mazes each solved. Every
// figure comes from the results the tables show. Each chart can be written as PNG or SVG.

#include <QObject>
#include <QString>
#include <vector>

#include "program/BenchmarkResults.h"

class QChartView;
class QWidget;

namespace varnok {

class BenchmarkCharts : public QObject {
    Q_OBJECT

public:
    explicit BenchmarkCharts(QWidget* parent);

    enum Chart { Steps, Times, Solved, ChartCount };
    // Draws the charts of results anew: every chart, or one.
    void Show(const BenchmarkResults& results);
    void Show(const BenchmarkResults& results, Chart chart);

    QChartView* StepsView() const { return steps_; }
    QChartView* TimesView() const { return times_; }
    QChartView* SolvedView() const { return solved_; }
    // The maze of each point of the scatter series of contestant, in the order of its points.
    const std::vector<size_t>& MazesOfPoints(size_t contestant) const {
        return pointMazes_[contestant];
    }

    // The tick interval of an axis of counts from 0 to most: a whole number.
    static int CountStep(size_t most);

    // Writes view's chart to path: SVG when the name ends in .svg, else PNG. An error message,
    // or empty on success; a failed write leaves no file.
    static QString Export(QChartView& view, const QString& path);

signals:
    // A point of the scatter was clicked.
    void PointClicked(size_t maze, size_t contestant);

private:
    void ShowSteps(const BenchmarkResults& results);
    void ShowTimes(const BenchmarkResults& results);
    void ShowSolved(const BenchmarkResults& results);

    QChartView* steps_ = nullptr;
    QChartView* times_ = nullptr;
    QChartView* solved_ = nullptr;
    std::vector<std::vector<size_t>> pointMazes_;
};

}  // namespace varnok
