#pragma once
// The maze check of the Tools menu: the contest rules on one maze window with the maze settings
// of the moment, each rule with 合格 or 不合格 and the cells that break it. Selecting a rule
// marks its cells on the checked window until that window next redraws its maze. One window,
// refilled at each check; it lives beside the maze windows, outside the frame.

#include <QDialog>
#include <array>
#include <cstdint>
#include <span>

#include "core/ContestRules.h"
#include "run/MazeDocument.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace varnok {

class TMainForm;

class ContestCheckWindow : public QDialog {
    Q_OBJECT
public:
    enum Column { RuleColumn, ResultColumn, CellsColumn, ColumnCount };

    explicit ContestCheckWindow(TMainForm& mainForm);

    QLabel* Summary = nullptr;
    QTableWidget* Table = nullptr;
    QPushButton* CloseButton = nullptr;

    // Checks the maze of document with a width x height size and the goal cells (a whole goal
    // area, as GoalCellsToJudge gives it), and lists the rules in their order. A closed
    // document is not checked.
    void Check(const MazeDocumentRef& document, int32_t width, int32_t height,
               std::span<const int32_t> goals);
    const ContestCheck& Result() const { return check_; }
    // The maze redrawn, then the cells of the rule in that row marked on it; nothing once the
    // checked window has gone.
    void ShowRule(int row);

    // What the table calls each rule.
    static QString RuleName(ContestRule rule);

private:
    void Fill();

    MazeDocumentRef document_;
    ContestCheck check_;
};

}  // namespace varnok
