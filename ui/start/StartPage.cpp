/*
 * Builds the start page as a child of the MDI area's viewport, below its maze windows, and keeps
 * it at the viewport's size through an event filter on resize. Update decides whether it shows,
 * from whether the frame has any maze window, and rebuilds the recent-file buttons each time it
 * does. The first column's buttons call the frame's file commands or open the shipped maze and
 * start a run. The recent buttons open their file later, from the event loop, and then call Update
 * again.
 */
#include "ui/start/StartPage.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QVBoxLayout>

#include "files/ShippedMazes.h"
#include "ui/library/ShippedMazeFolder.h"
#include "ui/maze/TMDIChild.h"
#include "ui/program/MouseLiveRun.h"
#include "ui/program/MouseProgramStore.h"
#include "ui/shell/TMainForm.h"
#include "ui/shell/ToolCommands.h"
#include "ui/start/RecentFiles.h"

namespace varnok {

StartPage::StartPage(TMainForm& main) : QWidget(main.MdiArea->viewport()), main_(main) {
    setObjectName(QStringLiteral("StartPage"));
    setAutoFillBackground(false);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("StartPanel"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setAutoFillBackground(true);
    panel->setMaximumWidth(760);
    auto* outer = new QVBoxLayout(this);
    // Stretch 1 above and 2 below puts a third of the spare height over the panel and two thirds
    // under it; across, 1:4:1 gives the panel about two thirds of the width, up to 760 pixels.
    outer->addStretch(1);
    auto* middle = new QHBoxLayout;
    middle->addStretch(1);
    middle->addWidget(panel, 4);
    middle->addStretch(1);
    outer->addLayout(middle);
    outer->addStretch(2);

    auto* layout = new QVBoxLayout(panel);
    auto* title = new QLabel(tr("Varnok へようこそ"), panel);
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    title->setFont(big);
    layout->addWidget(title);
    auto* lead = new QLabel(tr("迷路を描くか開き、マウスを走らせてみましょう。使い方はヘルプ → "
                               "使い方ガイドにあります。"),
                            panel);
    lead->setWordWrap(true);
    layout->addWidget(lead);

    auto* columns = new QHBoxLayout;
    layout->addLayout(columns);
    auto* start = new QVBoxLayout;
    columns->addLayout(start, 1);
    auto* heading = new QLabel(QStringLiteral("<b>%1</b>").arg(tr("はじめる")), panel);
    start->addWidget(heading);
    NewButton = AddButton(*start, tr("新しい迷路(&N)"), tr("枠だけの 32 x 32 の迷路を描き始める"));
    OpenButton = AddButton(*start, tr("迷路を開く(&O)..."), tr("迷路データファイルを開く"));
    LibraryButton = AddButton(*start, tr("迷路ライブラリ(&L)..."),
                              tr("フォルダーの迷路を縮小図で見て選ぶ"));
    BuiltInRunButton = AddButton(*start, tr("組み込みマウスを走らせる(&B)"),
                                 tr("同梱の 16 x 16 迷路を開き、組み込みのマウスで探索する"));
    ExampleRunButton = AddButton(*start, tr("自作マウスの例を走らせる(&E)"),
                                 tr("同梱の 16 x 16 迷路を開き、例のマウスプログラムを走らせる"));
    start->addStretch(1);

    recentColumn_ = new QVBoxLayout;
    columns->addLayout(recentColumn_, 1);
    recentColumn_->addWidget(
        new QLabel(QStringLiteral("<b>%1</b>").arg(tr("最近使ったファイル")), panel));
    NoRecentLabel = new QLabel(tr("まだありません。開いた迷路ファイルがここに並びます。"), panel);
    NoRecentLabel->setWordWrap(true);
    recentColumn_->addWidget(NoRecentLabel);
    // This stretch stays last in the column; FillRecent inserts each button just before it.
    recentColumn_->addStretch(1);

    connect(NewButton, &QPushButton::clicked, &main_, &TMainForm::FileNew1Execute);
    connect(OpenButton, &QPushButton::clicked, &main_, &TMainForm::FileOpen1Execute);
    connect(LibraryButton, &QPushButton::clicked, &main_, &TMainForm::FileLibrary1Execute);
    connect(BuiltInRunButton, &QPushButton::clicked, this,
            [this] { RunBuiltInMouse(ShippedMazePath()); });
    connect(ExampleRunButton, &QPushButton::clicked, this,
            [this] { RunExampleMouse(ShippedMazePath(), ExampleMousePrograms()); });

    // Without the filter the page would keep the viewport's size from construction; lower puts it
    // under the maze windows, which share the viewport as parent.
    parentWidget()->installEventFilter(this);
    setGeometry(parentWidget()->rect());
    lower();
    Update();
}

QPushButton* StartPage::AddButton(QVBoxLayout& column, const QString& text, const QString& hint) {
    auto* button = new QPushButton(text, this);
    button->setToolTip(hint);
    button->setStatusTip(hint);
    column.addWidget(button);
    return button;
}

bool StartPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
    }
    return QWidget::eventFilter(watched, event);
}

void StartPage::Update() {
    const bool empty = main_.MazeWindows().isEmpty();
    // The list is rebuilt only when the page is to show; setVisible runs only on a change, so
    // repeated calls with no maze window just refresh the list.
    if (empty) FillRecent();
    if (empty != isVisible()) setVisible(empty);
    if (empty) lower();
}

void StartPage::FillRecent() {
    // The old buttons are deleted outright, their connections with them; each call builds the list
    // anew from RecentFiles.
    qDeleteAll(RecentButtons);
    RecentButtons.clear();
    const QStringList paths = RecentFiles();
    NoRecentLabel->setVisible(paths.isEmpty());
    for (const QString& path : paths) {
        QString name = QFileInfo(path).fileName();
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        auto* button = new QPushButton(name, this);
        button->setFlat(true);
        button->setStyleSheet(QStringLiteral("text-align: left"));
        button->setToolTip(QDir::toNativeSeparators(path));
        button->setStatusTip(QDir::toNativeSeparators(path));
        // count() - 1 is the trailing stretch, so each button lands after the label and the
        // earlier buttons, keeping newest first.
        recentColumn_->insertWidget(recentColumn_->count() - 1, button);
        // Later: the page may go (a window opened) while its button is still being clicked.
        connect(button, &QPushButton::clicked, this, [this, path] {
            QMetaObject::invokeMethod(
                &main_,
                [this, path] {
                    OpenRecentFile(main_, path);
                    // Update afterwards hides the page if the file opened, or redraws the list if
                    // OpenRecentFile dropped a missing path.
                    Update();
                },
                Qt::QueuedConnection);
        });
        RecentButtons.append(button);
    }
}

QString StartPage::ShippedMazePath() {
    const QString folder = ShippedMazeFolder();
    if (folder.isEmpty()) return {};
    // The first entry of kShippedMazes, joined to the shipped folder; whether the file is there is
    // left to OpenShipped.
    return QDir(folder).filePath(QString::fromStdString(ShippedMazeFileName(kShippedMazes[0])));
}

TMDIChild* StartPage::OpenShipped(const QString& maze) {
    // An empty path means no folder was found, and the message says so instead of naming a path.
    if (maze.isEmpty() || !QFileInfo(maze).isFile()) {
        main_.ShowFileError(tr("同梱の迷路が見つかりません (%1)。迷路を開くか新しく描いてから"
                               "走らせてください。")
                                .arg(maze.isEmpty() ? tr("mazes フォルダーがありません") : maze));
        return nullptr;
    }
    return main_.OpenMazeFile(maze);
}

void StartPage::RunBuiltInMouse(const QString& maze) {
    TMDIChild* child = OpenShipped(maze);
    if (child == nullptr) return;
    // Runs with the frame's current SearchAlgorithm and RunStrategy on the opened window's Ref.
    main_.RunCombination(child->Ref(), main_.SearchAlgorithm, main_.RunStrategy);
}

void StartPage::RunExampleMouse(const QString& maze, const std::vector<MouseProgram>& examples) {
    // Checked before the maze opens, so a missing example leaves no maze window behind.
    if (examples.empty()) {
        main_.ShowFileError(tr("例のマウスプログラムが見つかりません。examples/mice をビルドするか、"
                               "ツール → 自作マウス... で自分のプログラムを登録してください。"));
        return;
    }
    if (OpenShipped(maze) == nullptr) return;
    main_.Tools->MouseRun->Start(examples.front());
}

}  // namespace varnok
