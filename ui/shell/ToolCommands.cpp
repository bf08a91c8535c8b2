/*
 * Builds the ツール menu and the 機体設定 item under 設定, owns the dialogs the tools reuse, and carries
 * each tool's handler. Most handlers first resolve the window to act on: an info window stands for
 * the maze of its run, and a message box answers when there is none. The comparison and check
 * windows are made on first use and kept. The replay timeline is made on first use and replaced
 * when the run it shows changes, while the fast-run player is made anew on each call. Save as
 * picture leads, by the dialog's filter position, to a PNG at scale 1 or 2 or to an animated GIF
 * of the last run.
 */
#include "ui/shell/ToolCommands.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QStyle>
#include <QToolBar>

#include "core/FastRunModel.h"
#include "core/GoalSelection.h"
#include "core/RandomMaze.h"
#include "run/FastRunFigures.h"
#include "ui/fastrun/FastRunPlayer.h"
#include "ui/fastrun/LastRunFastRoute.h"
#include "ui/bench/BenchmarkLauncher.h"
#include "ui/maze/MazePicture.h"
#include "ui/maze/MazeSettingsOffer.h"
#include "ui/maze/RandomMazeDialog.h"
#include "ui/maze/TMDIChild.h"
#include "ui/program/MouseLiveRun.h"
#include "ui/program/MouseLogLink.h"
#include "ui/program/MouseProgramsDialog.h"
#include "ui/program/MouseReplay.h"
#include "ui/replay/GifExportDialog.h"
#include "ui/replay/ReplayTimeline.h"
#include "ui/replay/RunGifExport.h"
#include "ui/replay/RunReplay.h"
#include "ui/run/MazeWindowRunSetup.h"
#include "ui/run/ContestCheckWindow.h"
#include "ui/run/FastRouteDrawing.h"
#include "ui/run/MouseProfileDialog.h"
#include "ui/run/StrategyComparisonWindow.h"
#include "ui/shell/ApplicationForms.h"
#include "ui/shell/TMainForm.h"
#include "ui/shell/WindowPlacement.h"

namespace varnok {

namespace {

// Appends an item to menu, in call order, so the menu's item order is that of the constructor's
// AddItem calls.
QAction* AddItem(QMenu* menu, const char* name, const QString& caption, const QString& tip) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(QString::fromUtf8(name));
    item->setStatusTip(tip);
    return item;
}

}  // namespace

ToolCommands::ToolCommands(TMainForm& mainForm) : QObject(&mainForm), mainForm_(mainForm) {
    setObjectName(QStringLiteral("Tools"));
    Menu = new QMenu(tr("ツール(&T)"), &mainForm);
    Menu->setObjectName(QStringLiteral("ToolsMenu"));
    Menu->menuAction()->setStatusTip(tr("迷路を調べる道具"));
    CompareStrategiesItem = AddItem(Menu, "CompareStrategiesItem", tr("戦略比較(&C)..."),
                                    tr("すべての探索アルゴリズムと戦略をこの迷路で試して表にする"));
    CheckMazeItem = AddItem(Menu, "CheckMazeItem", tr("迷路チェック(&K)..."),
                            tr("この迷路が大会の迷路の規則に合っているかを調べる"));
    RandomMazeItem = AddItem(Menu, "RandomMazeItem", tr("ランダム迷路(&R)..."),
                             tr("シードから迷路を作って新しい迷路ウインドに開く"));
    MouseProgramsItem = AddItem(Menu, "MouseProgramsItem", tr("自作マウス(&M)..."),
                                tr("標準入出力で命令するマウスのプログラムをこの迷路で走らせる"));
    BenchmarkItem = AddItem(Menu, "BenchmarkItem", tr("ベンチマーク(&B)..."),
                            tr("選んだマウスを多くの迷路で走らせて、表とチャートで比べる"));
    // A lambda, because the benchmark window is opened by a free function given the main form.
    connect(BenchmarkItem, &QAction::triggered, this, [this] { ShowBenchmarkWindow(mainForm_); });
    ShowFastRouteItem =
        AddItem(Menu, "ShowFastRouteItem", tr("最速経路を表示(&F)"),
                tr("探索で確かめた通路だけを通る最短時間の走行 (斜めあり) を迷路に描く"));
    PlayFastRunItem = AddItem(Menu, "PlayFastRunItem", tr("最短走行を再生(&A)..."),
                              tr("最速経路を走るマウスを実時間やスローモーションで動かし、"
                                 "速度のグラフと並べて見る"));
    ShowMapErrorsItem =
        AddItem(Menu, "ShowMapErrorsItem", tr("地図の誤りを表示(&E)"),
                tr("自作マウスが宣言した壁と本当の迷路との食い違いをマウス内部情報に描く"));
    ShowMapErrorsItem->setCheckable(true);
    ReplayItem = AddItem(Menu, "ReplayItem", tr("走行の再生(&L)..."),
                         tr("最後の走行を1手ずつ、または好きな速さで見直す"));
    ReplayItem->setIcon(mainForm.style()->standardIcon(QStyle::SP_MediaPlay));
    Menu->addSeparator();
    SavePictureItem = AddItem(Menu, "SavePictureItem", tr("画像として保存(&P)..."),
                              tr("迷路ウインドの絵を PNG 画像ファイルに保存する"));
    connect(CompareStrategiesItem, &QAction::triggered, this,
            &ToolCommands::CompareStrategiesExecute);
    connect(CheckMazeItem, &QAction::triggered, this, &ToolCommands::CheckMazeExecute);
    connect(RandomMazeItem, &QAction::triggered, this, &ToolCommands::RandomMazeExecute);
    connect(SavePictureItem, &QAction::triggered, this, &ToolCommands::SavePictureExecute);
    connect(MouseProgramsItem, &QAction::triggered, this, &ToolCommands::MouseProgramsExecute);
    connect(ShowFastRouteItem, &QAction::triggered, this, &ToolCommands::ShowFastRouteExecute);
    connect(ReplayItem, &QAction::triggered, this, &ToolCommands::ReplayExecute);
    connect(PlayFastRunItem, &QAction::triggered, this, &ToolCommands::PlayFastRunExecute);

    // The 設定 menu exists already; the mouse's settings sit under the maze's.
    if (mainForm.N4 != nullptr) {
        MouseProfileItem = mainForm.N4->addAction(tr("機体設定"));
        MouseProfileItem->setObjectName(QStringLiteral("MouseProfileItem"));
        MouseProfileItem->setStatusTip(
            tr("最短走行の推定に使うマウスの速度、加速度、ターンの半径"));
        connect(MouseProfileItem, &QAction::triggered, this, &ToolCommands::MouseProfileExecute);
    }
    // Each dialog is made once, parented to the main form, and reloaded or prepared before each
    // exec.
    ProfileDialog = new MouseProfileDialog(&mainForm);
    RandomDialog = new RandomMazeDialog(&mainForm);
    MouseDialog = new MouseProgramsDialog(&mainForm);
    MouseRun = new MouseLiveRun(mainForm);
    // The check mark and MouseLiveRun are linked both ways: toggling the item tells the run, and
    // the run's own change sets the mark. setChecked with an unchanged value emits no toggled, so
    // the two connections do not loop.
    connect(ShowMapErrorsItem, &QAction::toggled, MouseRun, &MouseLiveRun::ShowMapErrors);
    connect(MouseRun, &MouseLiveRun::MapErrorsShownChanged, ShowMapErrorsItem,
            &QAction::setChecked);

    PictureDialog = new QFileDialog(&mainForm, QString(), QStringLiteral("."));
    PictureDialog->setObjectName(QStringLiteral("PictureDialog"));
    PictureDialog->setOption(QFileDialog::DontUseNativeDialog);
    PictureDialog->setAcceptMode(QFileDialog::AcceptSave);
    PictureDialog->setFileMode(QFileDialog::AnyFile);
    PictureDialog->setDefaultSuffix(QStringLiteral("png"));
    PictureDialog->setOption(QFileDialog::HideNameFilterDetails);
    PictureDialog->setNameFilters({tr("PNG画像 等倍(483×483) (*.png)"),
                                   tr("PNG画像 2倍(966×966) (*.png)"),
                                   tr("アニメーションGIF 最後の走行 (*.gif)")});
    // The third filter is the GIF one, so a name typed without an extension gets .gif there and
    // .png under either PNG filter.
    connect(PictureDialog, &QFileDialog::filterSelected, this, [this](const QString& filter) {
        // By position: the filters' texts are translated.
        PictureDialog->setDefaultSuffix(PictureDialog->nameFilters().indexOf(filter) == 2
                                            ? QStringLiteral("gif")
                                            : QStringLiteral("png"));
    });
    GifDialog = new GifExportDialog(&mainForm);
}

StrategyComparisonWindow* ToolCommands::ComparisonWindow() const {
    return comparison_;
}

// Gives the active maze window, or, for an info window, the maze window of its run. It returns
// null after a message, both when no window is active and when the run's maze window has closed.
TMDIChild* ToolCommands::MazeOfActiveWindow(const QString& caption,
                                             const QString& noWindow) const {
    TMDIChild* active = mainForm_.ActiveMazeWindow();
    if (active == nullptr) {
        QMessageBox::information(&mainForm_, caption, noWindow);
        return nullptr;
    }
    if (!active->IsInfoWindow()) return active;
    // The run's maze is taken to be a TMDIChild, as maze windows are.
    auto* maze = static_cast<TMDIChild*>(active->RunMaze());
    if (maze == nullptr) {
        QMessageBox::information(&mainForm_, caption,
                                 tr("このマウス内部情報の走行の迷路ウインドはもう閉じられて"
                                    "います。迷路ウインドを選んでください。"));
    }
    return maze;
}

void ToolCommands::CompareStrategiesExecute() {
    TMDIChild* child = MazeOfActiveWindow(tr("戦略比較"),
                                          tr("比較する迷路ウインドがありません。迷路を開くか"
                                             "新規作成してから選んでください。"));
    if (child == nullptr) return;
    // The setup is read from the window and the search settings at this moment; the comparison
    // runs on that copy.
    const HeadlessRunSetup setup = MazeWindowRunSetup(*child, mainForm_.AdachForm());
    // Made on first use and kept, so later comparisons reuse the same window.
    if (comparison_ == nullptr) comparison_ = new StrategyComparisonWindow(mainForm_);
    comparison_->Compare(child->Ref(), setup);
    comparison_->show();
    comparison_->raise();
    comparison_->activateWindow();
}

void ToolCommands::ShowFastRouteExecute() {
    const std::optional<LastRunFastRoute> route =
        LastRunFastRoute::Find(mainForm_, *this, tr("最速経路を表示"));
    if (!route) return;
    route->maze->DrawWith(
        [&](Canvas& canvas) { DrawFastRoute(canvas, route->plan, route->profile); });
    // The estimate comes from the plan just drawn; SecondsText gets an empty second argument here.
    mainForm_.SetStatusText(tr("最速経路 推定 %1 秒 (斜めあり)")
                                .arg(QString::fromStdString(SecondsText(route->plan.seconds, ""))));
}

void ToolCommands::PlayFastRunExecute() {
    const std::optional<LastRunFastRoute> route =
        LastRunFastRoute::Find(mainForm_, *this, tr("最短走行を再生"));
    if (!route) return;
    // Each call makes a new player; the old one is closed and the pointer moves to the new one.
    if (fastRunPlayer_ != nullptr) fastRunPlayer_->close();  // deleted later: forget it now
    fastRunPlayer_ = new FastRunPlayer(mainForm_, *route->maze, route->plan, route->profile);
    fastRunPlayer_->adjustSize();
    MoveClearOf(*fastRunPlayer_, MazeAndInfoArea(*route->maze), QSize(560, 380));
    fastRunPlayer_->show();
    fastRunPlayer_->raise();
    // Playback starts at once rather than waiting for the user.
    fastRunPlayer_->SetPlaying(true);
}

FastRunPlayer* ToolCommands::FastRunPlayerWindow() const {
    return fastRunPlayer_;
}

void ToolCommands::MouseProfileExecute() {
    // Reloaded before each exec so the dialog shows the current profile rather than what it showed
    // last time.
    ProfileDialog->Reload();
    ProfileDialog->exec();
}

void ToolCommands::AddToolBarButtons(QToolBar& bar) {
    bar.addAction(ReplayItem);
    // The tool button exists only after addAction, so it is named here.
    bar.widgetForAction(ReplayItem)->setObjectName(QStringLiteral("ReplayButton"));
}

void ToolCommands::MouseProgramsExecute() {
    MouseDialog->Reload();
    // Nothing starts when the dialog is cancelled, or when it is accepted with no program chosen.
    if (MouseDialog->exec() != QDialog::Accepted) return;
    if (const std::optional<MouseProgram> program = MouseDialog->Chosen()) {
        MouseRun->Start(*program);
    }
}

ContestCheckWindow* ToolCommands::CheckWindow() const {
    return check_;
}

void ToolCommands::CheckMazeExecute() {
    TMDIChild* child = MazeOfActiveWindow(tr("迷路チェック"),
                                          tr("調べる迷路ウインドがありません。迷路を開くか"
                                             "新規作成してから選んでください。"));
    if (child == nullptr) return;
    const TAdachForm& search = mainForm_.AdachForm();
    if (check_ == nullptr) check_ = new ContestCheckWindow(mainForm_);
    // The goals to judge come from the window's marked goals, the four goal fields of the search
    // settings and the maze size.
    const std::vector<int32_t> goals =
        GoalCellsToJudge(child->MarkedGoals, {search.Goal1, search.Goal2, search.Goal3, search.Goal4},
                         child->Maze, search.MazeWidth, search.MazeHeight);
    check_->Check(child->Ref(), search.MazeWidth, search.MazeHeight, goals);
    check_->show();
    check_->raise();
    check_->activateWindow();
}

ReplayTimeline* ToolCommands::Timeline() const {
    return timeline_;
}

// Tries the last run of QtRunHost first, then the live mouse program's run. A candidate counts
// only when its history exists, both its windows are still open and the active window, or the info
// window's maze, is its maze window. Only the mouse case fills program, so the timeline can be
// tied to MouseLiveRun.
std::optional<ToolCommands::ActiveRun> ToolCommands::RunOfActiveWindow() const {
    TMDIChild* active = mainForm_.ActiveMazeWindow();
    if (active != nullptr && active->IsInfoWindow()) {
        active = static_cast<TMDIChild*>(active->RunMaze());
    }
    // A new run of either kind closes the other's info window: at most one has both open.
    QtRunHost& host = mainForm_.Host();
    auto* maze = static_cast<TMDIChild*>(host.LastRunMaze().Get());
    auto* info = static_cast<TMDIChild*>(host.LastRunInfo().Get());
    if (host.LastHistory() && maze != nullptr && info != nullptr && active == maze) {
        return ActiveRun{std::make_shared<RunReplay>(host.LastHistory()), maze, info, nullptr};
    }
    maze = static_cast<TMDIChild*>(MouseRun->RunMaze().Get());
    info = static_cast<TMDIChild*>(MouseRun->RunInfo().Get());
    if (MouseRun->History() && maze != nullptr && info != nullptr && active == maze) {
        auto replay = std::make_shared<MouseReplay>(MouseRun->History());
        return ActiveRun{replay, maze, info, replay};
    }
    return std::nullopt;
}

namespace {

// A free function, so it uses translate with the class's context, the same context tr uses inside
// ToolCommands.
void SayNoRun(TMainForm& mainForm, const QString& caption) {
    QMessageBox::information(
        &mainForm, caption,
        QCoreApplication::translate("varnok::ToolCommands",
                                    "この迷路ウインドには再生できる走行がありません。"
                                    "走行させた迷路か、そのマウス内部情報を選んで"
                                    "ください。"));
}

}  // namespace

// The run is resolved before the dialog opens; the dialog is prepared with its step count. A
// failed write is reported, a successful one gives no message.
void ToolCommands::SaveGif(const QString& path) {
    const std::optional<ActiveRun> run = RunOfActiveWindow();
    if (!run) {
        SayNoRun(mainForm_, tr("アニメーションGIF"));
        return;
    }
    GifDialog->Prepare(run->source->StepCount());
    if (GifDialog->exec() != QDialog::Accepted) return;
    // The history stays ours even if the dialog's loop closed the run's windows.
    if (const std::optional<QString> reason =
            WriteRunGif(*run->source, path, GifDialog->Options())) {
        mainForm_.ShowFileError(tr("画像ファイル「%1」を保存できません: %2。").arg(path, *reason));
    }
}

void ToolCommands::ReplayExecute() {
    const std::optional<ActiveRun> run = RunOfActiveWindow();
    if (!run) {
        SayNoRun(mainForm_, tr("走行の再生"));
        return;
    }
    // A timeline showing a different recording is replaced; one showing the same recording is kept
    // and only moved and raised.
    if (timeline_ != nullptr && timeline_->Source().Recording() != run->source->Recording()) {
        timeline_->close();  // deleted later: forget it now
        timeline_ = nullptr;
    }
    if (timeline_ == nullptr) {
        timeline_ = new ReplayTimeline(mainForm_, run->source, *run->maze, *run->info);
        // Only a mouse program's replay carries program, so only it is tied to the live run.
        if (run->program) TieTimelineToMouseRun(*timeline_, *MouseRun, run->program);
        // Its own size before it is placed: placed at a guessed size, it would outgrow the room.
        timeline_->adjustSize();
    }
    // Clear of the windows it animates; a place the user chose that covers neither is kept.
    MoveClearOf(*timeline_, MazeAndInfoArea(*run->maze), QSize(360, 120));
    timeline_->show();
    timeline_->raise();
    timeline_->activateWindow();
}

void ToolCommands::RandomMazeExecute() {
    const TAdachForm& search = mainForm_.AdachForm();
    // The suggested seed lies in 1 to 999999, since bounded excludes its upper limit.
    RandomDialog->Prepare(search.MazeWidth, search.MazeHeight,
                          QRandomGenerator::global()->bounded(1U, 1000000U));
    if (RandomDialog->exec() != QDialog::Accepted) return;
    const std::optional<uint64_t> seed = RandomDialog->Seed();
    // An accepted dialog may still give no seed; then no maze is made.
    if (!seed) return;
    NewRandomMaze(*seed, RandomDialog->LoopShare(), RandomDialog->ApplyGoals());
}

// Generates a maze of the search settings' size from seed and loopShare. With applyGoals, the
// maze's goal offer goes into the goal form and the search settings before the document is made.
// The new window is unnamed, has FileKind 1, and shows the maze at once.
TMDIChild* ToolCommands::NewRandomMaze(uint64_t seed, int32_t loopShare, bool applyGoals) {
    TAdachForm& search = mainForm_.AdachForm();
    const RandomMaze maze =
        GenerateRandomMaze(search.MazeWidth, search.MazeHeight, seed, loopShare);
    if (applyGoals) ApplyOffer(OfferForRandomMaze(maze), *mainForm_.Forms().Fgoal, search);
    TMDIChild* child = mainForm_.CreateDocument(TMainForm::NoNameCaption());
    child->Maze = maze.maze;
    child->MarkedGoals = maze.goalArea;
    child->FileKind = 1;
    child->DrawMaze();
    // For seed 42 and loop share 10, the status reads "乱数迷路 シード 42 ループ 10%"; the last % is literal
    // text.
    mainForm_.SetStatusText(tr("乱数迷路 シード %1 ループ %2%").arg(maze.seed).arg(maze.loopShare));
    return child;
}

void ToolCommands::SavePictureExecute() {
    TMDIChild* child = mainForm_.ActiveMazeWindow();
    if (child == nullptr) {
        QMessageBox::information(&mainForm_, tr("画像として保存"),
                                 tr("画像にする迷路ウインドがありません。"));
        return;
    }
    // Taken before the dialog so that a window closed during the dialog's event loop shows up as a
    // null Get.
    const MazeDocumentRef document = child->Ref();
    // The picture is of the window shown; its name is that of the maze it shows.
    const MazeDocument* named = child->IsInfoWindow() && child->RunMaze() != nullptr
                                    ? child->RunMaze()
                                    : child;
    PictureDialog->selectFile(
        PictureFileName(QString::fromStdString(named->Caption()), QStringLiteral(".png")));
    const std::optional<FileChoice> choice = mainForm_.RunFileDialog(*PictureDialog);
    // The dialog ran an event loop: the window may have gone meanwhile.
    const auto* still = static_cast<const TMDIChild*>(document.Get());
    if (!choice || still == nullptr) return;
    // Filter 3 is the GIF; filter 2 gives scale 2 and any other index, 0 included, scale 1.
    if (choice->filterIndex == 3) {
        SaveGif(choice->path);
        return;
    }
    SavePicture(*still, choice->path, choice->filterIndex == 2 ? 2 : 1);
}

// Scales the window's current image by scale and writes it as PNG. On failure it shows the reason
// and returns false, and returns true otherwise.
bool ToolCommands::SavePicture(const TMDIChild& child, const QString& path, int scale) {
    const QImage picture = MazePicture(child.Image1->image(), scale);
    if (const std::optional<QString> reason = WritePng(path, picture)) {
        mainForm_.ShowFileError(tr("画像ファイル「%1」を保存できません: %2。").arg(path, *reason));
        return false;
    }
    return true;
}

}  // namespace varnok
