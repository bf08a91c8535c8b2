#pragma once
// The strategy comparison of the Tools menu: every search algorithm with every turn-cost
// strategy run headless on one maze, with the maze settings of the moment, in a sortable table.
// The best figure of each column is marked, a double click runs that row live in the maze
// windows, and the table can be saved as CSV. One window, refilled at each comparison; it lives
// beside the maze windows, outside the frame.

#include <QDialog>
#include <vector>

#include "run/HeadlessRun.h"
#include "run/MazeDocument.h"
#include "run/StrategyComparison.h"

class QFileDialog;
class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace varnok {

class MouseComparisonRuns;
class TMainForm;

class StrategyComparisonWindow : public QDialog {
    Q_OBJECT
public:
    enum Column {
        AlgorithmColumn,
        StrategyColumn,
        ResultColumn,
        SearchStepsColumn,
        RouteStepsColumn,
        RouteTurnsColumn,
        PlansColumn,
        ProvenColumn,
        FastRunColumn,      // the estimated fast run, orthogonal moves only (s)
        FastRunDiagColumn,  // the same with diagonals (s)
        ContestColumn,      // the search at turn speed plus the diagonal fast run (s)
        ColumnCount,
    };

    explicit StrategyComparisonWindow(TMainForm& mainForm);

    QLabel* Summary = nullptr;
    QTableWidget* Table = nullptr;
    QPushButton* SaveCsvButton = nullptr;
    QPushButton* CloseButton = nullptr;
    QFileDialog* CsvDialog = nullptr;

    // Runs the 28 combinations on setup, the maze of document, and shows them in the order
    // algorithm by algorithm, strategy by strategy.
    void Compare(const MazeDocumentRef& document, const HeadlessRunSetup& setup);
    const std::vector<ComparisonRow>& Rows() const { return rows_; }
    // The user's mouse programs, run headless on the same maze beside the 28 combinations.
    const MouseComparisonRuns& MouseRows() const { return *mouseRuns_; }
    // Whether the cell holds the best figure of its column.
    static bool IsMarkedBest(const QTableWidgetItem& item);

    // Asks for a file name, then writes the table there; a failure is reported.
    void SaveCsvExecute();
    bool SaveCsv(const QString& path);
    // The double click: the table row's combination runs live on the compared maze.
    void RunRow(int row);
    void RunMouseRow(int index);

private:
    void Fill();
    void WidenToContents(int column);
    void FitToTable();
    void MarkBest();
    void KeepClearOfMaze();
    void FillMouseRow(int index);
    int TableRowOfMouse(int index) const;

    TMainForm& mainForm_;
    MazeDocumentRef document_;
    QString caption_;
    std::vector<ComparisonRow> rows_;
    MouseComparisonRuns* mouseRuns_ = nullptr;
};

}  // namespace varnok
