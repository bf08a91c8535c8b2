// A mouse program run live in the windows: what it declares reaches the info window, and every
// way the run can end (its exit, 停止, a closed window, exit of the application, a failed build)
// ends the program and everything it started.
#include <gtest/gtest.h>
#include <signal.h>

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <memory>
#include <string>

#include "program/MouseCommandLine.h"
#include "tests/run/HeadlessSetup.h"
#include "tests/ui/GuiHelpers.h"
#include "tests/ui/PixelProbe.h"
#include "testsupport/Scenarios.h"
#include "ui/maze/TMDIChild.h"
#include "ui/program/MouseComparisonRuns.h"
#include "ui/program/MouseLiveRun.h"
#include "ui/program/MouseOutputWindow.h"
#include "ui/program/MouseProgramStore.h"
#include "ui/program/MouseProgramsDialog.h"
#include "ui/run/StrategyComparisonWindow.h"
#include "ui/shell/TerminationSignals.h"
#include "ui/shell/ToolCommands.h"

namespace varnok {
namespace {

using namespace varnok::testing;

bool BecomesGone(pid_t pid) {
    return QTest::qWaitFor([pid] { return ProcessGone(pid); }, 5000);
}

MouseProgram Program(const std::vector<std::string>& argv) {
    return {"test mouse", JoinCommandLine(argv), "", ""};
}

class MouseLiveRunTest : public ::testing::Test {
public:
    MouseLiveRunTest()
        : answerer([this](QDialog& dialog) {
              if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
                  boxes.append(box->windowTitle() + QStringLiteral(": ") + box->text());
                  box->done(QMessageBox::Ok);
              }
          }) {
        TAdachForm& search = main.AdachForm();
        search.MazeWidth = 3;
        search.MazeHeight = 3;
        search.Goal1 = search.Goal2 = search.Goal3 = search.Goal4 = CellIndex(2, 2);
        main.RunSpeed = 10;
        maze = main.CreateMazeWindow();
        maze->SetCaption("NONAME");
        maze->Maze = scenarios::OpenMaze(3, 3).walls;
        maze->DrawMaze();
    }

    // Starts program and waits until its run has ended.
    bool RunToEnd(const MouseProgram& program) {
        QSignalSpy finished(&run, &MouseLiveRun::Finished);
        if (run.Start(program) && !finished.wait(10000)) return false;
        return WaitForBox();
    }
    bool WaitForBox() {
        return QTest::qWaitFor([this] { return !boxes.isEmpty(); }, 5000);
    }
    TMDIChild* Info() const { return static_cast<TMDIChild*>(main.InfoWindow.Get()); }
    // Waits until the program has been started and has asked something.
    bool Asked() {
        return QTest::qWaitFor(
            [this] {
                return run.Session() != nullptr && run.Session()->Protocol().Stats().commands > 0;
            },
            5000);
    }

    StartedApplication app;
    TMainForm& main = app.main();
    MouseLiveRun& run = *main.Tools->MouseRun;
    TMDIChild* maze = nullptr;
    QStringList boxes;
    DialogAnswerer answerer;
};

TEST_F(MouseLiveRunTest, DeclaredWallsColoursAndTextsReachTheInfoWindow) {
    ASSERT_TRUE(
        RunToEnd(Program({SCRIPTED_MOUSE, "setWall 0 0 e", "setColor 1 1 r", "setText 2 2 hi",
                          "?moveForward", "?turnRight", "?wallFront 5", "!exit 0"})));
    TMDIChild* info = Info();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Caption(), "マウス内部情報");
    EXPECT_EQ(main.ActiveMaze.Get(), maze);
    const QImage& picture = info->Image1->image();
    // The declared East wall of (0,0), the red inside of (1,1), white letters in (2,2).
    EXPECT_EQ(picture.pixelColor(16, 474), QColor(255, 0, 0));
    EXPECT_EQ(picture.pixelColor(19, 456), QColor(255, 0, 0));
    EXPECT_GT(CountPixels(picture, QRect(33, 438, 12, 12), kWhitePixel), 0);
    // The mouse stands in (0,1) facing East on both windows.
    EXPECT_GT(CountPixels(picture, QRect(3, 453, 12, 12), kYellowPixel), 0);
    EXPECT_GT(CountPixels(maze->Image1->image(), QRect(3, 453, 12, 12), kYellowPixel), 0);

    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(
        boxes[0].startsWith(MouseLiveRun::ResultCaption() +
                            QStringLiteral(": プログラム「test mouse」: プログラムが終了しました")))
        << boxes[0].toStdString();
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("走行距離 1区画  旋回 1回")));
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("スコア 2000")));
    // The program's standard error, in the output window.
    EXPECT_TRUE(run.Output()->Text->toPlainText().contains(QStringLiteral("wallFront 5 => true")));
    EXPECT_FALSE(run.Output()->StopButton->isEnabled());
}

TEST_F(MouseLiveRunTest, HalfStepsAndDiagonalsRunLive) {
    // Half a cell North, then diagonally across (0,1) and (1,1) onto the edge above (1,1).
    ASSERT_TRUE(RunToEnd(Program(
        {SCRIPTED_MOUSE, "?moveForwardHalf", "?turnRight45", "?moveForwardHalf 2", "!exit 0"})));
    const QImage& picture = maze->Image1->image();
    // The mouse straddles the wall line between (1,1) and (1,2), which lies at rows 450 to 452.
    EXPECT_GT(CountPixels(picture, QRect(18, 451, 12, 2), kYellowPixel), 0);
    // The diagonal half steps as lines across the corners they cut.
    EXPECT_GT(CountPixels(picture, QRect(10, 460, 5, 5), kYellowPixel), 0);
    EXPECT_GT(CountPixels(Info()->Image1->image(), QRect(18, 454, 4, 4), kYellowPixel), 0);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("走行距離 1.5区画  旋回 0.5回  実効距離 1.5")))
        << boxes[0].toStdString();
    EXPECT_TRUE(
        run.Output()->Text->toPlainText().contains(QStringLiteral("moveForwardHalf 2 => ack")));
}

// A planted bug: the start cell's East wall, which the program asked about, written as its North
// wall. The box counts the errors (the false North wall and the East wall it knew of but did not
// declare) and names the command of the first; the box of the output window and the menu item
// both draw them over the info window, with their legend, and take them away.
TEST_F(MouseLiveRunTest, MapErrorsShowOnDemandAndTheBoxCountsThem) {
    ASSERT_TRUE(RunToEnd(
        Program({SCRIPTED_MOUSE, "?wallRight", "setWall 0 0 n", "?moveForward", "!exit 0"})));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(
        boxes[0].contains(QStringLiteral("地図の誤り 2 か所 (最初の誤った壁は 2 コマンド目)")))
        << boxes[0].toStdString();
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("最良走行 なし / 探索済みの最速経路 なし")))
        << boxes[0].toStdString();
    const auto pixel = [&](int x, int y) { return Info()->Image1->image().pixelColor(x, y); };
    const QColor cross(255, 0, 255);
    const QColor missedWall(255, 140, 0);
    // The North wall of (0,0) lies on row 466 (its middle at column 8), the East wall on
    // column 16.
    EXPECT_EQ(pixel(5, 466), QColor(255, 0, 0));
    EXPECT_NE(pixel(16, 474), missedWall);
    EXPECT_FALSE(run.Output()->MapErrorsLegend->isVisibleTo(run.Output()));

    run.Output()->MapErrorsBox->setChecked(true);
    EXPECT_TRUE(main.Tools->ShowMapErrorsItem->isChecked());
    EXPECT_TRUE(run.Output()->MapErrorsLegend->isVisibleTo(run.Output()));
    // The false wall is no red line any more: taken off, crossed in a colour no wall has.
    EXPECT_EQ(pixel(5, 466), QColor(0, 0, 0));
    EXPECT_EQ(pixel(8, 466), cross);
    EXPECT_EQ(pixel(4, 462), cross);
    EXPECT_EQ(pixel(16, 474), missedWall);

    main.Tools->ShowMapErrorsItem->setChecked(false);
    EXPECT_FALSE(run.Output()->MapErrorsBox->isChecked());
    EXPECT_FALSE(run.Output()->MapErrorsLegend->isVisibleTo(run.Output()));
    EXPECT_EQ(pixel(5, 466), QColor(255, 0, 0));
    EXPECT_NE(pixel(16, 474), missedWall);
}

// After a program's run, the fast route over what it verified is drawn on its maze, from its
// info window too; the box says how its own best run compares.
TEST_F(MouseLiveRunTest, FastRouteAndBestRunOfAProgram) {
    ASSERT_TRUE(RunToEnd(
        Program({SCRIPTED_MOUSE, "?moveForward 2", "?turnRight", "?moveForward 2", "!exit 0"})));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("最良走行 0.80 秒 / 探索済みの最速経路 ")))
        << boxes[0].toStdString();
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("地図の誤り 判定なし")));
    main.MdiArea->setActiveSubWindow(Info());
    main.Tools->ShowFastRouteExecute();
    EXPECT_EQ(boxes.size(), 1) << boxes.last().toStdString();
    EXPECT_GT(CountPixels(maze->Image1->image(), QRect(0, 0, 483, 483), qRgb(255, 140, 0)), 0);
}

struct EscapeCase {
    const char* name;
    const char* escape;  // how the program's descendant leaves its process group
    std::function<void(MouseLiveRunTest&)> end;
    bool box;  // 停止 gives a result box; the other ways end the run without a word
};

void PrintTo(const EscapeCase& c, std::ostream* out) {
    *out << c.name;
}

class MouseRunDescendantTest : public MouseLiveRunTest,
                               public ::testing::WithParamInterface<EscapeCase> {};

// However the run ends, the program and everything it started are ended, also descendants that
// left its process group or session (re-parented to the application, which reaps them).
TEST_P(MouseRunDescendantTest, IsEndedWithTheRun) {
    QTemporaryDir dir;
    const std::string pidFile = dir.filePath(QStringLiteral("descendant")).toStdString();
    ASSERT_TRUE(
        run.Start(Program({MISBEHAVING_MOUSE, "grandchild-stays", pidFile, GetParam().escape})));
    ASSERT_TRUE(Asked());
    const pid_t program = run.Session()->Process().Pid();
    std::ifstream file(pidFile);
    pid_t descendant = 0;
    ASSERT_TRUE(file >> descendant);
    EXPECT_TRUE(run.IsRunning());

    GetParam().end(*this);
    Settle();
    EXPECT_FALSE(run.IsRunning());
    EXPECT_TRUE(BecomesGone(program));
    EXPECT_TRUE(QTest::qWaitFor([descendant] { return ProcessLeftNoTrace(descendant); }, 5000))
        << "descendant " << descendant << " outlived the run";
    if (!ProcessLeftNoTrace(descendant)) ::kill(descendant, SIGKILL);
    if (GetParam().box) {
        ASSERT_TRUE(WaitForBox());
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes[0].contains(QStringLiteral("停止しました")));
    }
}

void PressStop(MouseLiveRunTest& t) {
    t.run.Output()->StopButton->click();
}

// A terminating signal as the desktop or a shell sends it: the application ends as 終了 does.
std::function<void(MouseLiveRunTest&)> Terminate(int signal) {
    return [signal](MouseLiveRunTest& t) {
        auto received = std::make_shared<int>(0);
        EndOnTerminationSignals(t.main, [received](int got) { *received = got; });
        ASSERT_EQ(::raise(signal), 0);
        EXPECT_TRUE(QTest::qWaitFor([received] { return *received != 0; }, 5000));
        EXPECT_EQ(*received, signal);
    };
}

INSTANTIATE_TEST_SUITE_P(
    Ways, MouseRunDescendantTest,
    ::testing::Values(EscapeCase{"StopInItsGroup", "", PressStop, true},
                      EscapeCase{"StopSetsid", "setsid", PressStop, true},
                      EscapeCase{"StopDoubleFork", "double-fork", PressStop, true},
                      EscapeCase{"StopSetpgid", "setpgid", PressStop, true},
                      EscapeCase{"InfoWindowSetsid", "setsid",
                                 [](MouseLiveRunTest& t) { t.Info()->close(); }, false},
                      EscapeCase{"MazeWindowDoubleFork", "double-fork",
                                 [](MouseLiveRunTest& t) { t.maze->close(); }, false},
                      EscapeCase{"ExitApplicationSetpgid", "setpgid",
                                 [](MouseLiveRunTest& t) { t.main.close(); }, false},
                      EscapeCase{"SigtermSetsid", "setsid", Terminate(SIGTERM), false},
                      EscapeCase{"SigintDoubleFork", "double-fork", Terminate(SIGINT), false},
                      EscapeCase{"SighupSetpgid", "setpgid", Terminate(SIGHUP), false}),
    [](const auto& info) { return std::string(info.param.name); });

// Qt's warnings while a test runs, for a check that none came.
class QtWarnings {
public:
    QtWarnings() { previous_ = qInstallMessageHandler(&QtWarnings::Collect); }
    ~QtWarnings() { qInstallMessageHandler(previous_); }
    QtWarnings(const QtWarnings&) = delete;
    QtWarnings& operator=(const QtWarnings&) = delete;
    static QStringList& Seen() {
        static QStringList seen;
        return seen;
    }

private:
    static void Collect(QtMsgType, const QMessageLogContext&, const QString& text) {
        Seen().append(text);
    }
    QtMessageHandler previous_ = nullptr;
};

// A program that ends while its last moves are still being paced: its pipes end and are
// closed meanwhile, and no notifier may go on watching a closed descriptor.
TEST_F(MouseLiveRunTest, PipesAreClosedOnlyAfterTheirNotifiersWent) {
    main.RunSpeed = 9;
    QtWarnings::Seen().clear();
    const QtWarnings warnings;
    for (int i = 0; i < 3; ++i) {
        boxes.clear();
        ASSERT_TRUE(RunToEnd(
            Program({SCRIPTED_MOUSE, "moveForward", "turnRight", "moveForward", "!exit 0"})));
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes[0].contains(QStringLiteral("走行距離 2区画"))) << boxes[0].toStdString();
    }
    EXPECT_TRUE(QtWarnings::Seen().filter(QStringLiteral("QSocketNotifier")).isEmpty())
        << QtWarnings::Seen().join(QStringLiteral(" | ")).toStdString();
}

struct ClosingCase {
    const char* name;
    std::function<void(MouseLiveRunTest&)> close;
};

void PrintTo(const ClosingCase& c, std::ostream* out) {
    *out << c.name;
}

class MouseRunClosingTest : public MouseLiveRunTest,
                            public ::testing::WithParamInterface<ClosingCase> {};

// Closing either window, another run or exit ends the program silently.
TEST_P(MouseRunClosingTest, EndsTheProgramWithoutAWord) {
    ASSERT_TRUE(run.Start(Program({MISBEHAVING_MOUSE, "never-answers"})));
    ASSERT_TRUE(QTest::qWaitFor([this] { return run.Session() != nullptr; }, 5000));
    const pid_t program = run.Session()->Process().Pid();
    GetParam().close(*this);
    Settle();
    QTest::qWait(30);  // a box would have been seen by now
    EXPECT_FALSE(run.IsRunning());
    EXPECT_TRUE(BecomesGone(program));
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QStringLiteral(" | ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Ways, MouseRunClosingTest,
    ::testing::Values(ClosingCase{"InfoWindow", [](MouseLiveRunTest& t) { t.Info()->close(); }},
                      ClosingCase{"MazeWindow", [](MouseLiveRunTest& t) { t.maze->close(); }},
                      ClosingCase{"ExitApplication", [](MouseLiveRunTest& t) { t.main.close(); }},
                      ClosingCase{"SearchRun",
                                  [](MouseLiveRunTest& t) {
                                      t.main.Host().SkipRunSettingsOnce();
                                      t.main.RunExecute();
                                      t.boxes.clear();  // the search's own final box
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

class MouseRunFloodTest : public MouseLiveRunTest,
                          public ::testing::WithParamInterface<const char*> {};

// A program that floods its output or its standard error leaves the windows usable: timers keep
// firing, the output window keeps its last 10,000 lines, and 停止 ends it.
TEST_P(MouseRunFloodTest, LeavesTheApplicationResponsive) {
    ASSERT_TRUE(run.Start(Program({MISBEHAVING_MOUSE, GetParam()})));
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(10);
    EXPECT_TRUE(QTest::qWaitFor([&ticks] { return ticks >= 20; }, 10000));
    EXPECT_TRUE(run.IsRunning());
    const pid_t program = run.Session()->Process().Pid();
    run.Output()->StopButton->click();
    EXPECT_FALSE(run.IsRunning());
    EXPECT_TRUE(BecomesGone(program));
    EXPECT_LE(static_cast<size_t>(run.Output()->Text->blockCount()), MouseOutputWindow::kMaxLines);
    ASSERT_TRUE(WaitForBox());
}

INSTANTIATE_TEST_SUITE_P(Floods, MouseRunFloodTest,
                         ::testing::Values("flood-commands", "flood-errors"), [](const auto& info) {
                             return std::string(info.param) == "flood-commands" ? "Commands"
                                                                                : "Errors";
                         });

struct EndingCase {
    const char* name;
    const char* mode;
    const char* says;  // in the result box
};

void PrintTo(const EndingCase& c, std::ostream* out) {
    *out << c.name;
}

class MouseRunEndingTest : public MouseLiveRunTest,
                           public ::testing::WithParamInterface<EndingCase> {};

// However the program ends, the run ends with a result box that says how.
TEST_P(MouseRunEndingTest, EndsWithABoxThatSaysHow) {
    ASSERT_TRUE(RunToEnd(Program({MISBEHAVING_MOUSE, GetParam().mode})));
    EXPECT_FALSE(run.IsRunning());
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(QString::fromUtf8(GetParam().says))) << boxes[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Endings, MouseRunEndingTest,
    ::testing::Values(EndingCase{"ExitsAtOnce", "exit-at-once", "プログラムが終了しました"},
                      EndingCase{"ExitsNonZero", "exit-nonzero",
                                 "プログラムが異常終了しました (終了コード 3 で終了しました)"},
                      EndingCase{"Aborts", "abort",
                                 "プログラムが異常終了しました (シグナル 6 (SIGABRT) で"},
                      EndingCase{"ClosesItsInput", "close-input", "プログラムが"},
                      EndingCase{"LastLineWithoutNewline", "no-newline", "走行距離 2区画"}),
    [](const auto& info) { return std::string(info.param.name); });

struct LaterRunCase {
    const char* name;
    bool build;      // the later program is built first
    bool otherMaze;  // it runs on another maze, and the earlier run's maze is closed meanwhile
};

void PrintTo(const LaterRunCase& c, std::ostream* out) {
    *out << c.name;
}

class MouseRunAfterRunTest : public MouseLiveRunTest,
                             public ::testing::WithParamInterface<LaterRunCase> {};

// Only the windows of the run going on end it: the earlier run's info window, which the start
// closes, and its maze going later leave the new run going.
TEST_P(MouseRunAfterRunTest, WindowsOfTheEarlierRunGoingLeaveItRunning) {
    ASSERT_TRUE(RunToEnd(Program({SCRIPTED_MOUSE, "?moveForward", "!exit 0"})));
    boxes.clear();
    TMDIChild* earlierMaze = maze;
    if (GetParam().otherMaze) {
        maze = main.CreateMazeWindow();
        maze->SetCaption("other");
        maze->Maze = scenarios::OpenMaze(3, 3).walls;
        main.MdiArea->setActiveSubWindow(maze);
    }
    MouseProgram program = Program({MISBEHAVING_MOUSE, "never-answers"});
    if (GetParam().build) program.buildCommandLine = JoinCommandLine({SCRIPTED_MOUSE, "!exit 0"});
    run.Start(program);
    ASSERT_TRUE(QTest::qWaitFor([this] { return run.Session() != nullptr; }, 5000));
    if (GetParam().otherMaze) earlierMaze->CloseWithoutQuestion();
    Settle();
    QTest::qWait(30);
    EXPECT_TRUE(run.IsRunning());
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QStringLiteral(" | ")).toStdString();
    run.Output()->StopButton->click();
    ASSERT_TRUE(WaitForBox());
    EXPECT_TRUE(boxes.last().contains(QStringLiteral("停止しました")))
        << boxes.last().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, MouseRunAfterRunTest,
                         ::testing::Values(LaterRunCase{"SameMaze", false, false},
                                           LaterRunCase{"SameMazeBuiltFirst", true, false},
                                           LaterRunCase{"EarlierMazeClosed", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A build command that fails stops the start; its output is shown.
TEST_F(MouseLiveRunTest, FailedBuildStartsNothing) {
    MouseProgram program = Program({SCRIPTED_MOUSE, "!exit 0"});
    program.buildCommandLine = JoinCommandLine({SCRIPTED_MOUSE, "!exit 2"});
    ASSERT_TRUE(RunToEnd(program));
    EXPECT_EQ(main.InfoWindow.Get(), nullptr);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(
        boxes[0].contains(QStringLiteral("ビルドに失敗しました (終了コード 2 で終了しました)")))
        << boxes[0].toStdString();
}

TEST_F(MouseLiveRunTest, ProgramThatCannotStartIsReported) {
    EXPECT_FALSE(run.Start(Program({"/nonexistent/varnok-mouse"})));
    ASSERT_TRUE(WaitForBox());
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("プログラムを起動できませんでした")));
}

// The configured programs join the comparison as rows of their own, filled in when their
// headless run ends, with the time model's figures; those of the built-in search alone stay
// empty.
TEST_F(MouseLiveRunTest, ComparisonShowsTheProgramsAsRows) {
    SaveMousePrograms(
        {Program({SCRIPTED_MOUSE, "?moveForward 2", "?turnRight", "?moveForward 2", "!exit 0"})});
    main.Tools->CompareStrategiesExecute();
    StrategyComparisonWindow& window = *main.Tools->ComparisonWindow();
    QTableWidget& table = *window.Table;
    ASSERT_EQ(table.rowCount(), 29);
    QSignalSpy finished(&window.MouseRows(), &MouseComparisonRuns::RowFinished);
    ASSERT_TRUE(window.MouseRows().Done() || finished.wait(10000));
    int row = -1;
    for (int r = 0; r < table.rowCount(); ++r) {
        if (table.item(r, StrategyComparisonWindow::StrategyColumn)->text() ==
            QStringLiteral("自作マウス")) {
            row = r;
        }
    }
    ASSERT_GE(row, 0);
    using Window = StrategyComparisonWindow;
    EXPECT_EQ(table.item(row, Window::AlgorithmColumn)->text(), QStringLiteral("test mouse"));
    EXPECT_EQ(table.item(row, Window::ResultColumn)->text(), QStringLiteral("ゴール到達"));
    EXPECT_EQ(table.item(row, Window::SearchStepsColumn)->text(), QStringLiteral("4"));
    EXPECT_EQ(table.item(row, Window::RouteStepsColumn)->text(), QStringLiteral("4"));
    EXPECT_EQ(table.item(row, Window::RouteTurnsColumn)->text(), QStringLiteral("1"));
    EXPECT_EQ(table.item(row, Window::PlansColumn)->text(), QString());
    EXPECT_EQ(table.item(row, Window::ProvenColumn)->text(), QString());
    // The time model's figures of the program's run, as its report (and varnok-run) has them.
    const FastRunFigures& times = window.MouseRows().Rows()[0].report->fastRun;
    ASSERT_TRUE(times.diagonal && times.Contest());
    EXPECT_EQ(table.item(row, Window::FastRunColumn)->text().toStdString(),
              SecondsText(times.orthogonal, ""));
    EXPECT_EQ(table.item(row, Window::FastRunDiagColumn)->text().toStdString(),
              SecondsText(times.diagonal, ""));
    EXPECT_EQ(table.item(row, Window::ContestColumn)->text().toStdString(),
              SecondsText(times.Contest(), ""));
    window.close();
    SaveMousePrograms({});
}

// The programs run one after another: the first says it runs, the others that they wait; a
// longer result once known widens its column, so it is never cut.
TEST_F(MouseLiveRunTest, ComparisonRowsWaitTheirTurnAndTheirResultsShowWhole) {
    MouseProgram slow = Program({"/bin/sleep", "1"});
    slow.name = "slow";
    MouseProgram quick = Program({SCRIPTED_MOUSE, "!exit 0"});
    quick.name = "quick";
    SaveMousePrograms({slow, quick});
    main.Tools->CompareStrategiesExecute();
    StrategyComparisonWindow& window = *main.Tools->ComparisonWindow();
    QTableWidget& table = *window.Table;
    using Window = StrategyComparisonWindow;
    const auto resultOf = [&](const QString& name) {
        for (int r = 0; r < table.rowCount(); ++r) {
            if (table.item(r, Window::AlgorithmColumn)->text() == name) {
                return table.item(r, Window::ResultColumn)->text();
            }
        }
        return QString();
    };
    EXPECT_EQ(resultOf("slow"), QStringLiteral("実行中…"));
    EXPECT_EQ(resultOf("quick"), QStringLiteral("待機中"));
    QSignalSpy finished(&window.MouseRows(), &MouseComparisonRuns::RowFinished);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.MouseRows().Done(); }, 10000));
    Settle();
    for (const char* name : {"slow", "quick"}) {
        const QString result = resultOf(QString::fromUtf8(name));
        EXPECT_NE(result, QStringLiteral("待機中"));
        EXPECT_GE(table.columnWidth(Window::ResultColumn),
                  table.fontMetrics().horizontalAdvance(result))
            << name;
    }
    window.close();
    SaveMousePrograms({});
}

// The dialog keeps the programs in the settings and refuses a command line it cannot split.
TEST(MouseProgramsDialogTest, KeepsProgramsAndRefusesABrokenCommandLine) {
    StartedApplication app;
    SaveMousePrograms({});
    MouseProgramsDialog dialog(&app.main());
    dialog.Reload();
    const int before = dialog.List->count();
    dialog.AddProgram();
    dialog.NameEdit->clear();
    QTest::keyClicks(dialog.NameEdit, QStringLiteral("my mouse"));
    QTest::keyClicks(dialog.CommandEdit, QStringLiteral("python3 'my mouse.py"));
    EXPECT_FALSE(dialog.Problem->text().isEmpty());
    dialog.RunProgram();
    EXPECT_FALSE(dialog.Chosen().has_value());
    QTest::keyClicks(dialog.CommandEdit, QStringLiteral("'"));
    EXPECT_TRUE(dialog.Problem->text().isEmpty());

    MouseProgramsDialog again(&app.main());
    again.Reload();
    ASSERT_EQ(again.List->count(), before + 1);
    const MouseProgram& kept = again.Programs().back();
    EXPECT_EQ(kept.name, "my mouse");
    EXPECT_EQ(kept.commandLine, "python3 'my mouse.py'");
    again.List->setCurrentRow(before);
    again.RunProgram();
    ASSERT_TRUE(again.Chosen().has_value());
    EXPECT_EQ(again.Chosen()->commandLine, "python3 'my mouse.py'");
    again.RemoveProgram();
    EXPECT_EQ(LoadMousePrograms().size(), static_cast<size_t>(before));
}

}  // namespace
}  // namespace varnok
