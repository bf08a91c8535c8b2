/*
 * Shows the contest-rule check of one maze window as a three-column table and marks a chosen
 * rule's cells on that window. Check runs CheckContestRules and keeps the result and a reference
 * to the document. It then writes the summary and calls Fill, which rebuilds the rows with signals
 * blocked and leaves no row current. Choosing a row reaches ShowRule through currentCellChanged.
 * ShowRule redraws the maze before marking, so only one rule's marks are shown at a time, and it
 * does nothing once the referenced window has gone.
 */
#include "ui/run/ContestCheckWindow.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/maze/MazeSettingsOffer.h"
#include "ui/maze/TMDIChild.h"
#include "ui/shell/TMainForm.h"
#include "ui/shell/WindowPlacement.h"

namespace varnok {

namespace {

// More cells than this are summed up after the first ones.
constexpr size_t kCellsListed = 12;

// Applied to all three cells of a failed rule's row.
const QColor kFailedBackground(255, 214, 214);

// Lists at most kCellsListed coordinates and then counts the rest. For example, 15 cells give 12
// pairs followed by the remainder 3. The PostsHaveWalls entries are posts, so they get a posts
// prefix, but an empty list stays empty.
QString CellsText(const ContestRuleResult& result) {
    const bool posts = result.rule == ContestRule::PostsHaveWalls;
    QStringList names;
    for (size_t i = 0; i < result.cells.size() && i < kCellsListed; ++i) {
        const int32_t cell = result.cells[i];
        names.append(QStringLiteral("(%1,%2)").arg(CellX(cell)).arg(CellY(cell)));
    }
    QString text = names.join(QLatin1Char(' '));
    if (result.cells.size() > kCellsListed) {
        text += QCoreApplication::translate("varnok::ContestCheckWindow", " … ほか %1")
                    .arg(result.cells.size() - kCellsListed);
    }
    if (!text.isEmpty() && posts) {
        text = QCoreApplication::translate("varnok::ContestCheckWindow", "柱 %1").arg(text);
    }
    return text;
}

}  // namespace

// Each ContestRule value has a case; the empty string after the switch covers a value outside the
// enumeration.
QString ContestCheckWindow::RuleName(ContestRule rule) {
    switch (rule) {
        case ContestRule::FrameClosed:
            return tr("外周の壁がすべてある");
        case ContestRule::WallsConsistent:
            return tr("壁の記録が両側の区画で一致する");
        case ContestRule::StartCell:
            return tr("スタート区画は西・南・東が壁で北が開いている");
        case ContestRule::AllReachable:
            return tr("すべての区画にスタートから行ける");
        case ContestRule::GoalAreaHollow:
            return tr("ゴール区画の間に壁がない");
        case ContestRule::OneGoalEntrance:
            return tr("ゴールの入口がちょうど一つ");
        case ContestRule::PostsHaveWalls:
            return tr("どの柱にも壁が接している");
        case ContestRule::NoWallFollower:
            return tr("左手法・右手法ではゴールに着かない");
    }
    return {};
}

ContestCheckWindow::ContestCheckWindow(TMainForm& mainForm) : QDialog(&mainForm) {
    setObjectName(QStringLiteral("ContestCheckWindow"));
    setWindowTitle(tr("迷路チェック"));
    setSizeGripEnabled(true);

    Summary = new QLabel(this);
    Summary->setObjectName(QStringLiteral("Summary"));
    Summary->setWordWrap(true);

    Table = new QTableWidget(0, ColumnCount, this);
    Table->setObjectName(QStringLiteral("Table"));
    Table->setHorizontalHeaderLabels({tr("規則"), tr("結果"), tr("破っている区画・柱")});
    Table->verticalHeader()->setVisible(false);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->horizontalHeader()->setStretchLastSection(true);
    // Lets the table ask for room for all its rows and columns in the layout's size hint, which
    // Fill uses.
    Table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);

    auto* hint = new QLabel(tr("規則を選ぶと、破っている区画を迷路ウインドに印で示します"
                               "（迷路を描き直すと消えます）。"),
                            this);
    hint->setWordWrap(true);
    CloseButton = new QPushButton(tr("閉じる"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    // Keeps the button from becoming the dialog's default button when it takes focus.
    CloseButton->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(hint, 1);
    buttons->addWidget(CloseButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Summary);
    layout->addWidget(Table, 1);
    layout->addLayout(buttons);

    // Only the row is passed on. When no cell is current the row is -1, and ShowRule ignores it.
    connect(Table, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int, int) { ShowRule(row); });
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);
}

void ContestCheckWindow::Check(const MazeDocumentRef& document, int32_t width, int32_t height,
                               std::span<const int32_t> goals) {
    // A closed document leaves the previous result, table and title as they were.
    const MazeDocument* maze = document.Get();
    if (maze == nullptr) return;
    document_ = document;
    // check_ is replaced before Fill reads it.
    check_ = CheckContestRules(maze->Maze, width, height, goals);
    // The summary shows the whole caption, but the title shows only its file-name part.
    const QString caption = QString::fromStdString(maze->Caption());
    setWindowTitle(tr("迷路チェック - %1").arg(QFileInfo(caption).fileName()));
    int failed = 0;
    // The count of rules that did not pass selects the closing phrase of the summary.
    for (const ContestRuleResult& result : check_.rules) failed += result.passed ? 0 : 1;
    Summary->setText(tr("迷路「%1」　サイズ %2 × %3　ゴール %4　%5")
                         .arg(caption)
                         .arg(width)
                         .arg(height)
                         .arg(GoalCellsText(goals))
                         .arg(failed == 0 ? tr("すべての規則に合格しました。")
                                          : tr("%1 個の規則に不合格です。").arg(failed)));
    Fill();
    // Beside the maze it marks, never over it (nor over the info window of its run).
    MoveClearOf(*this, MazeAndInfoArea(*static_cast<const TMDIChild*>(maze)), QSize(360, 240));
}

void ContestCheckWindow::Fill() {
    // Refilling moves the current row; the marks wait for the user's choice.
    const QSignalBlocker blocker(Table);
    Table->clearContents();
    // Row r shows check_.rules[r]; this reads kContestRuleCount entries of it.
    Table->setRowCount(kContestRuleCount);
    for (int row = 0; row < kContestRuleCount; ++row) {
        const ContestRuleResult& result = check_.rules[static_cast<size_t>(row)];
        auto* rule = new QTableWidgetItem(RuleName(result.rule));
        // The rule's identifier appears as the tooltip of its name.
        rule->setToolTip(QString::fromStdString(std::string(ContestRuleId(result.rule))));
        auto* verdict = new QTableWidgetItem(result.passed ? tr("合格") : tr("不合格"));
        verdict->setTextAlignment(Qt::AlignCenter);
        auto* cells = new QTableWidgetItem(CellsText(result));
        if (!result.passed) {
            for (QTableWidgetItem* item : {rule, verdict, cells}) {
                item->setBackground(kFailedBackground);
            }
        }
        Table->setItem(row, RuleColumn, rule);
        Table->setItem(row, ResultColumn, verdict);
        Table->setItem(row, CellsColumn, cells);
    }
    // With no current row, choosing any row afterwards, even the first, changes the current cell
    // and so marks its cells.
    Table->setCurrentCell(-1, -1);
    Table->resizeColumnsToContents();
    // The dialog is sized only while hidden, so an open dialog keeps the size the user gave it;
    // the size is at least 640 × 360.
    if (!isVisible()) resize(layout()->sizeHint().expandedTo(QSize(640, 360)));
}

void ContestCheckWindow::ShowRule(int row) {
    auto* child = static_cast<TMDIChild*>(document_.Get());
    // document_ yields null once the checked window has gone, and then nothing is drawn.
    if (child == nullptr || row < 0 || row >= kContestRuleCount) return;
    const ContestRuleResult& result = check_.rules[static_cast<size_t>(row)];
    // Redrawing first clears the marks of any rule shown before.
    child->DrawMaze();
    // The second argument says whether the cells are posts rather than cells.
    child->DrawRuleMarks(result.cells, result.rule == ContestRule::PostsHaveWalls);
}

}  // namespace varnok
