#include "ui/bench/BenchmarkCharts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QBoxPlotSeries>
#include <QBoxSet>
#include <QChart>
#include <QChartView>
#include <QFileInfo>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QValueAxis>
#include <cmath>

namespace varnok {

namespace {

QChartView* NewView(QWidget* parent, const QString& name) {
    auto* view = new QChartView(new QChart, parent);
    view->setObjectName(name);
    view->setRenderHint(QPainter::Antialiasing);
    view->chart()->legend()->setVisible(false);
    return view;
}

// Removes the old series and axes, keeping the chart and its view.
void Clear(QChart& chart) {
    chart.removeAllSeries();
    for (QAbstractAxis* axis : chart.axes()) {
        chart.removeAxis(axis);
        delete axis;
    }
}

constexpr int kMarkerSize = 7;

// A round dot, drawn once: copying it to each point is much faster than painting an ellipse
// per point.
QImage Marker(const QColor& colour) {
    QImage dot(kMarkerSize, kMarkerSize, QImage::Format_ARGB32_Premultiplied);
    dot.fill(Qt::transparent);
    QPainter painter(&dot);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(0.5, 0.5, kMarkerSize - 1, kMarkerSize - 1));
    return dot;
}

QStringList Names(const BenchmarkResults& results) {
    QStringList names;
    for (const std::string& name : results.Contestants())
        names.append(QString::fromStdString(name));
    return names;
}

}  // namespace

int BenchmarkCharts::CountStep(size_t most) {
    // 1, 2, 5, 10, 20, 50, ...: the first that needs at most ten ticks.
    for (int step = 1;; step *= 10) {
        for (const int factor : {1, 2, 5}) {
            if (static_cast<size_t>(step * factor) * 10 >= most) return step * factor;
        }
    }
}

BenchmarkCharts::BenchmarkCharts(QWidget* parent) : QObject(parent) {
    steps_ = NewView(parent, QStringLiteral("StepsChart"));
    steps_->chart()->setTitle(
        tr("完走した走行の探索距離 (内蔵マウスは動いた区画数、自作マウスは走った距離)"));
    times_ = NewView(parent, QStringLiteral("TimesChart"));
    times_->chart()->setTitle(tr("探索時間と最短走行時間 (点は迷路、色は出場者)"));
    times_->chart()->legend()->setVisible(true);
    times_->chart()->legend()->setAlignment(Qt::AlignRight);
    solved_ = NewView(parent, QStringLiteral("SolvedChart"));
    solved_->chart()->setTitle(tr("完走した迷路の数"));
}

void BenchmarkCharts::Show(const BenchmarkResults& results) {
    for (int chart = 0; chart < ChartCount; ++chart) Show(results, static_cast<Chart>(chart));
}

void BenchmarkCharts::Show(const BenchmarkResults& results, Chart chart) {
    switch (chart) {
        case Steps:
            ShowSteps(results);
            break;
        case Times:
            ShowTimes(results);
            break;
        default:
            ShowSolved(results);
            break;
    }
}

void BenchmarkCharts::ShowSteps(const BenchmarkResults& results) {
    const QStringList names = Names(results);
    const size_t contestants = results.Contestants().size();
    QChart& steps = *steps_->chart();
    Clear(steps);
    auto* boxes = new QBoxPlotSeries;
    double most = 0;
    for (size_t c = 0; c < contestants; ++c) {
        auto* set = new QBoxSet(names[static_cast<int>(c)]);
        if (const auto box = BoxOf(results.SearchSteps(c))) {
            set->setValue(QBoxSet::LowerExtreme, box->least);
            set->setValue(QBoxSet::LowerQuartile, box->lowerQuartile);
            set->setValue(QBoxSet::Median, box->median);
            set->setValue(QBoxSet::UpperQuartile, box->upperQuartile);
            set->setValue(QBoxSet::UpperExtreme, box->greatest);
            most = std::max(most, box->greatest);
        }
        boxes->append(set);
    }
    steps.addSeries(boxes);
    auto* stepNames = new QBarCategoryAxis;
    stepNames->append(names);
    stepNames->setLabelsAngle(-60);
    auto* stepAxis = new QValueAxis;
    stepAxis->setTitleText(tr("探索距離 区画"));
    stepAxis->setRange(0, most > 0 ? most * 1.05 : 1);
    stepAxis->applyNiceNumbers();
    steps.addAxis(stepNames, Qt::AlignBottom);
    steps.addAxis(stepAxis, Qt::AlignLeft);
    boxes->attachAxis(stepNames);
    boxes->attachAxis(stepAxis);
}

void BenchmarkCharts::ShowTimes(const BenchmarkResults& results) {
    const QStringList names = Names(results);
    const size_t contestants = results.Contestants().size();
    QChart& times = *times_->chart();
    Clear(times);
    pointMazes_.assign(contestants, {});
    std::vector<QList<QPointF>> points(contestants);
    double longestSearch = 0;
    double longestFastRun = 0;
    for (const BenchmarkEntry& entry : results.Entries()) {
        const BenchmarkFigures& figures = entry.figures;
        if (!figures.searchSeconds || !figures.fastRunSeconds) continue;
        points[entry.run.contestant].append({*figures.searchSeconds, *figures.fastRunSeconds});
        pointMazes_[entry.run.contestant].push_back(entry.run.maze);
        longestSearch = std::max(longestSearch, *figures.searchSeconds);
        longestFastRun = std::max(longestFastRun, *figures.fastRunSeconds);
    }
    auto* searchAxis = new QValueAxis;
    searchAxis->setTitleText(tr("探索時間 s"));
    searchAxis->setRange(0, longestSearch > 0 ? longestSearch * 1.05 : 1);
    auto* fastAxis = new QValueAxis;
    fastAxis->setTitleText(tr("最短走行時間 s"));
    fastAxis->setRange(0, longestFastRun > 0 ? longestFastRun * 1.05 : 1);
    searchAxis->applyNiceNumbers();
    fastAxis->applyNiceNumbers();
    times.addAxis(searchAxis, Qt::AlignBottom);
    times.addAxis(fastAxis, Qt::AlignLeft);
    for (size_t c = 0; c < contestants; ++c) {
        // Points without lines: a line series paints all its points in one item, where a
        // scatter series makes an item per point, far too slow for thousands of mazes.
        auto* series = new QLineSeries;
        series->setName(names[static_cast<int>(c)]);
        // Hues spread round the circle, so that neighbours in the list differ most.
        const QColor colour = QColor::fromHsv(static_cast<int>((c * 137) % 360), 200, 210);
        series->setPen(QPen(colour, 0, Qt::NoPen));
        series->setColor(colour);
        series->setPointsVisible(true);
        series->setMarkerSize(kMarkerSize);
        series->setLightMarker(Marker(colour));
        times.addSeries(series);
        series->attachAxis(searchAxis);
        series->attachAxis(fastAxis);
        // The points last: each change of axes before would lay them all out again.
        series->replace(points[c]);
        connect(series, &QLineSeries::clicked, this, [this, series, c](const QPointF& point) {
            // The nearest point of the series is the one clicked.
            const QList<QPointF> shown = series->points();
            qsizetype nearest = -1;
            double best = 0;
            for (qsizetype i = 0; i < shown.size(); ++i) {
                const double distance =
                    std::hypot(shown[i].x() - point.x(), shown[i].y() - point.y());
                if (nearest < 0 || distance < best) {
                    nearest = i;
                    best = distance;
                }
            }
            if (nearest >= 0 && static_cast<size_t>(nearest) < pointMazes_[c].size()) {
                emit PointClicked(pointMazes_[c][static_cast<size_t>(nearest)], c);
            }
        });
    }
}

void BenchmarkCharts::ShowSolved(const BenchmarkResults& results) {
    const QStringList names = Names(results);
    const size_t contestants = results.Contestants().size();
    QChart& solved = *solved_->chart();
    Clear(solved);
    auto* bars = new QBarSeries;
    auto* counts = new QBarSet(tr("完走"));
    size_t mostSolved = 0;
    for (size_t c = 0; c < contestants; ++c) {
        const size_t count = results.Summary(c).solved;
        counts->append(static_cast<double>(count));
        mostSolved = std::max(mostSolved, count);
    }
    bars->append(counts);
    bars->setLabelsVisible(true);
    solved.addSeries(bars);
    auto* solvedNames = new QBarCategoryAxis;
    solvedNames->append(names);
    solvedNames->setLabelsAngle(-60);
    auto* countAxis = new QValueAxis;
    countAxis->setTitleText(tr("完走した迷路"));
    // Ticks on whole numbers: a count has no 12.25, which "%d" would show as 12.
    const int step = CountStep(results.Mazes().size());
    const auto mazes = static_cast<int>(std::max<size_t>(results.Mazes().size(), 1));
    countAxis->setRange(0, (mazes + step - 1) / step * step);
    countAxis->setTickType(QValueAxis::TicksDynamic);
    countAxis->setTickAnchor(0);
    countAxis->setTickInterval(step);
    countAxis->setLabelFormat(QStringLiteral("%d"));
    solved.addAxis(solvedNames, Qt::AlignBottom);
    solved.addAxis(countAxis, Qt::AlignLeft);
    bars->attachAxis(solvedNames);
    bars->attachAxis(countAxis);
}

QString BenchmarkCharts::Export(QChartView& view, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return tr("「%1」に書き込めません: %2").arg(path, file.errorString());
    }
    const QSize size = view.size();
    if (QFileInfo(path).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0) {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(view.chart()->title());
        QPainter painter(&svg);
        view.render(&painter);
        painter.end();
    } else if (!view.grab().toImage().save(&file, "PNG")) {
        file.cancelWriting();
        return tr("「%1」に PNG 画像を書けませんでした").arg(path);
    }
    if (!file.commit()) return tr("「%1」に書き込めません: %2").arg(path, file.errorString());
    return {};
}

}  // namespace varnok
