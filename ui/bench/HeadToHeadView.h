#pragma once
// Two contestants head to head: wins, losses and ties over the mazes both ran, the mazes one
// solves and the other does not, and the mazes where their contest times differ most.

#include <QWidget>

#include "program/BenchmarkResults.h"

class QComboBox;
class QLabel;
class QTableWidget;

namespace varnok {

class HeadToHeadView : public QWidget {
    Q_OBJECT

public:
    // How many mazes of largest difference are listed.
    static constexpr int kDifferencesShown = 20;

    HeadToHeadView(const BenchmarkResults& results, QWidget* parent = nullptr);

    // The contestants may have changed: fills the choices and the lists again.
    void Refresh();
    void Choose(int first, int second);

signals:
    // A listed maze was double-clicked: run the contestant of its column (first or second).
    void RunRequested(size_t maze, size_t contestant);

private:
    void Fill();

    const BenchmarkResults& results_;
    QComboBox* first_ = nullptr;
    QComboBox* second_ = nullptr;
    QLabel* score_ = nullptr;
    QLabel* onlyFirstLabel_ = nullptr;
    QLabel* onlySecondLabel_ = nullptr;
    QTableWidget* onlyFirst_ = nullptr;
    QTableWidget* onlySecond_ = nullptr;
    QTableWidget* differences_ = nullptr;
};

}  // namespace varnok
