#pragma once
// The row of a program run's output window that steps through the run: 一時停止 / 再開,
// 1コマンド, 1マス, a cell typed as x,y with ここまで実行, and a line saying where the run stands.
// The buttons show the actions of MouseStepControls, which does the work.

#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

namespace varnok {

class MouseStepBar : public QWidget {
    Q_OBJECT
public:
    explicit MouseStepBar(QWidget* parent);

    QToolButton* PauseButton = nullptr;
    QToolButton* StepCommandButton = nullptr;
    QToolButton* StepCellButton = nullptr;
    QLineEdit* CellEdit = nullptr;
    QToolButton* RunToButton = nullptr;
    QLabel* State = nullptr;
};

}  // namespace varnok
