#pragma once
// The output of a running mouse program: its standard error (where its debug prints go) and
// Varnok's own log lines, live and bounded to the last 10,000 lines, with the run's buttons
// 停止 and リセット, and the step bar that pauses and steps it.

#include <QDialog>
#include <cstdint>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace varnok {

class MouseStepBar;

class MouseOutputWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr size_t kMaxLines = 10000;

    explicit MouseOutputWindow(QWidget* parent);

    QLabel* Figures = nullptr;  // the getStat figures of the run
    QPlainTextEdit* Text = nullptr;
    QPushButton* StopButton = nullptr;
    QPushButton* ResetButton = nullptr;
    QPushButton* CloseButton = nullptr;
    MouseStepBar* StepBar = nullptr;
    // Shows in the info window where the program's map disagrees with the true maze.
    QCheckBox* MapErrorsBox = nullptr;
    // What the marks mean; shown while the box is ticked.
    QWidget* MapErrorsLegend = nullptr;

    // A new run of program: the text is cleared, the buttons are enabled.
    void BeginRun(const QString& program);
    void AppendLines(const std::vector<std::string>& lines);
    // Lines given to AppendLines since BeginRun (the oldest of them may have been dropped).
    uint64_t LinesAppended() const { return appended_; }
    // The figures line; the window widens (within its screen) so that the line shows whole.
    void ShowFigures(const QString& figures);
    // The run is over: 停止 and リセット no longer apply.
    void EndRun();

private:
    uint64_t appended_ = 0;
};

}  // namespace varnok
