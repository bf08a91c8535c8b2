// Where a tool window opens so that the maze windows it works on stay in view.
#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QStatusBar>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>

#include "tests/ui/GuiHelpers.h"
#include "ui/shell/MainWindowGeometry.h"
#include "ui/shell/TMainForm.h"
#include "ui/shell/WindowPlacement.h"

namespace varnok {
namespace {

struct PlacementCase {
    const char* name;
    QRect avoid;
    QSize size;
    QRect expected;
};

void PrintTo(const PlacementCase& c, std::ostream* out) {
    *out << c.name;
}

class PlaceClearOfTest : public ::testing::TestWithParam<PlacementCase> {};

const QRect kScreen(0, 0, 1280, 1024);
const QSize kMinimum(360, 240);

TEST_P(PlaceClearOfTest, LeavesTheAvoidedWindowsInView) {
    const PlacementCase& c = GetParam();
    const QRect window = PlaceClearOf(c.avoid, c.size, kMinimum, kScreen);
    EXPECT_EQ(window, c.expected) << window.x() << "," << window.y() << " " << window.width() << "x"
                                  << window.height();
    EXPECT_TRUE(kScreen.contains(window));
}

INSTANTIATE_TEST_SUITE_P(
    Sides, PlaceClearOfTest,
    ::testing::Values(
        PlacementCase{"RightOfTheMaze", {10, 100, 491, 517}, {700, 500}, {501, 100, 700, 500}},
        PlacementCase{
            "LeftWhenTheRightIsFull", {760, 100, 491, 517}, {700, 500}, {60, 100, 700, 500}},
        PlacementCase{
            "BelowWhenBothSidesAreFull", {100, 50, 982, 517}, {700, 400}, {100, 567, 700, 400}},
        PlacementCase{
            "AboveWhenOnlyThatIsLeft", {100, 500, 982, 500}, {700, 400}, {100, 100, 700, 400}},
        // Maze and info window side by side at 600: the window narrows into the room on the left.
        PlacementCase{
            "ShrunkIntoTheRoomiestSide", {600, 230, 982, 517}, {700, 700}, {0, 230, 600, 700}},
        // No side leaves the minimum: the wanted size where it covers least, on screen.
        PlacementCase{"LeastOverlapWhenNoSideHasRoom",
                      {100, 100, 1100, 850},
                      {700, 400},
                      {100, 0, 700, 400}}),
    [](const auto& info) { return std::string(info.param.name); });

struct PairCase {
    const char* name;
    QRect area;
    QPoint maze;
    QPoint expectedMaze;
    QPoint expectedInfo;
};

void PrintTo(const PairCase& c, std::ostream* out) {
    *out << c.name;
}

class PlacePairInViewTest : public ::testing::TestWithParam<PairCase> {};

// A run's info window opens right of its maze, inside the visible area of the frame.
TEST_P(PlacePairInViewTest, InfoWindowStaysInTheVisibleArea) {
    const PairCase& c = GetParam();
    const QSize window(491, 517);
    const PairPlace place = PlacePairInView(QRect(c.maze, window), window, c.area);
    EXPECT_EQ(place.maze, c.expectedMaze);
    EXPECT_EQ(place.info, c.expectedInfo);
    const QRect info(place.info, window);
    if (c.area.width() >= window.width()) {
        EXPECT_TRUE(c.area.contains(info)) << info.x() << "," << info.y();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, PlacePairInViewTest,
    ::testing::Values(
        PairCase{"RightOfTheMazeWhereItFits", {0, 0, 1000, 700}, {10, 10}, {10, 10}, {501, 10}},
        PairCase{"PairMovedLeftJustEnough", {0, 0, 1000, 700}, {700, 10}, {18, 10}, {509, 10}},
        PairCase{"NarrowAreaPutsTheInfoAtItsRightEdge",
                 {0, 0, 800, 700},
                 {300, 10},
                 {0, 10},
                 {309, 10}},
        PairCase{"LowMazeKeepsTheInfoInView", {0, 0, 1200, 700}, {10, 400}, {10, 400}, {501, 183}}),
    [](const auto& info) { return std::string(info.param.name); });

struct FitCase {
    const char* name;
    QRect frame;
    QRect expected;
};

void PrintTo(const FitCase& c, std::ostream* out) {
    *out << c.name;
}

class FitOnScreenTest : public ::testing::TestWithParam<FitCase> {};

// A window kept on a larger screen comes back whole on this one.
TEST_P(FitOnScreenTest, FrameLiesOnTheScreen) {
    const FitCase& c = GetParam();
    const QRect fitted = FitOnScreen(c.frame, kScreen);
    EXPECT_EQ(fitted, c.expected) << fitted.x() << "," << fitted.y() << " " << fitted.width()
                                  << "x" << fitted.height();
}

INSTANTIATE_TEST_SUITE_P(
    Frames, FitOnScreenTest,
    ::testing::Values(
        FitCase{"OnScreenStaysPut", {100, 80, 900, 700}, {100, 80, 900, 700}},
        FitCase{"WiderThanTheScreenShrunk", {80, 60, 1440, 900}, {0, 60, 1280, 900}},
        FitCase{"PastTheRightEdgeMovedBack", {700, 100, 800, 600}, {480, 100, 800, 600}},
        FitCase{"TallerAndLowerBothFitted", {-50, 300, 1000, 1200}, {0, 0, 1000, 1024}},
        FitCase{"OnAScreenThatIsGoneBroughtBack", {1600, 1100, 900, 700}, {380, 324, 900, 700}}),
    [](const auto& info) { return std::string(info.param.name); });

struct TakenCase {
    const char* name;
    QRect place;
    QList<QRect> taken;
    QRect expected;
};

void PrintTo(const TakenCase& c, std::ostream* out) {
    *out << c.name;
}

class AwayFromTakenTest : public ::testing::TestWithParam<TakenCase> {};

const QRect kMazes(10, 100, 982, 517);

// A second window placed clear of the same maze windows does not open over the first.
TEST_P(AwayFromTakenTest, NeverAtAnotherWindowsPlace) {
    const TakenCase& c = GetParam();
    const QRect place = AwayFromTaken(c.place, c.taken, kMazes, kScreen);
    EXPECT_EQ(place, c.expected) << place.x() << "," << place.y();
    EXPECT_EQ(place.size(), c.place.size());
    EXPECT_TRUE(kScreen.contains(place));
    if (!c.place.intersects(kMazes)) {
        EXPECT_FALSE(place.intersects(kMazes));
    }
    for (const QRect& other : c.taken) EXPECT_NE(place.topLeft(), other.topLeft());
}

INSTANTIATE_TEST_SUITE_P(
    Places, AwayFromTakenTest,
    ::testing::Values(
        TakenCase{"FreePlaceKept", {992, 100, 280, 300}, {{10, 700, 400, 200}}, {992, 100, 280, 300}},
        TakenCase{"TakenPlaceStepsDown",
                  {992, 100, 280, 300},
                  {{992, 100, 280, 300}},
                  {992, 132, 280, 300}},
        TakenCase{"NearlyTheSamePlaceCounts",
                  {992, 100, 280, 300},
                  {{995, 103, 400, 400}},
                  {992, 132, 280, 300}},
        TakenCase{"SeveralTakenStepsFurther",
                  {992, 100, 280, 300},
                  {{992, 100, 280, 300}, {992, 132, 280, 300}},
                  {992, 164, 280, 300}},
        // At the screen's bottom edge: no room below, a step right.
        TakenCase{"NoRoomBelowStepsRight", {10, 724, 982, 300}, {{10, 724, 982, 300}},
                  {42, 724, 982, 300}},
        // Right of the mazes at the screen's corner: below and right are off screen, up is free.
        TakenCase{"InTheCornerStepsUp", {992, 724, 288, 300}, {{992, 724, 288, 300}},
                  {992, 692, 288, 300}}),
    [](const auto& info) { return std::string(info.param.name); });

// Two tool windows placed clear of the same maze window open at two places, neither over it.
TEST(MoveClearOf, TwoWindowsOpenAtTwoPlaces) {
    testing::StartedApplication app;
    TMainForm& main = app.main();
    main.setGeometry(main.screen()->availableGeometry());
    testing::Settle();
    const QRect maze(main.mapToGlobal(QPoint(10, 80)), QSize(491, 517));
    QDialog first(&main);
    QDialog second(&main);
    for (QDialog* tool : {&first, &second}) {
        tool->resize(200, 150);
        MoveClearOf(*tool, maze, QSize(160, 120));
        tool->show();
        testing::Settle();
        EXPECT_FALSE(tool->frameGeometry().intersects(maze));
    }
    EXPECT_NE(first.frameGeometry().topLeft(), second.frameGeometry().topLeft());
}

// A tool window of the main window opens above its status bar, shrunk if need be: the status
// bar stays readable.
TEST(MoveClearOf, ToolWindowLeavesTheStatusBarInView) {
    testing::StartedApplication app;
    TMainForm& main = app.main();
    const QRect screen = main.screen()->availableGeometry();
    main.setGeometry(screen);
    testing::Settle();
    const QRect bar(main.StatusBar->mapToGlobal(QPoint(0, 0)), main.StatusBar->size());
    ASSERT_GT(bar.top(), screen.top() + 400);
    QDialog tool(&main);
    tool.resize(312, 158);
    // The maze windows end 180 px above the status bar: the room below them is tall enough for
    // the window only over the status bar.
    const QRect avoid(QPoint(screen.left(), screen.top() + 50),
                      QPoint(screen.right() - 100, bar.top() - 181));
    ASSERT_GE(screen.bottom() - avoid.bottom(), 190);
    MoveClearOf(tool, avoid, QSize(320, 160));
    const QRect frame(tool.pos(), tool.size() + QSize(8, 32));
    EXPECT_FALSE(frame.intersects(bar)) << frame.y() << "+" << frame.height() << " / " << bar.y();
    EXPECT_FALSE(frame.intersects(avoid));
    EXPECT_GE(frame.height(), 160);
}

// A first start takes nine tenths of the screen each way, centred.
TEST(MainWindowGeometry, FirstStartTakesMostOfTheScreen) {
    for (const QRect& available : {QRect(0, 0, 1600, 1000), QRect(0, 0, 1280, 1024),
                                   QRect(1600, 30, 1920, 1050)}) {
        const QRect frame = FirstStartGeometry(available);
        EXPECT_EQ(frame.size(), available.size() * 9 / 10);
        EXPECT_TRUE(available.contains(frame));
        EXPECT_LE((frame.center() - available.center()).manhattanLength(), 1);
    }
}

// Closing the main window keeps its place, size and maximised state for the next start.
TEST(MainWindowGeometry, KeptAtCloseAndTakenAtTheNextStart) {
    QSettings().remove(QStringLiteral("ui/mainWindowGeometry"));
    QMainWindow first;
    RestoreMainWindowGeometry(first);
    EXPECT_EQ(first.geometry(),
              FirstStartGeometry(QGuiApplication::primaryScreen()->availableGeometry()));

    {
        testing::StartedApplication app;
        app.main().setGeometry(100, 120, 600, 400);
        app.main().close();
    }
    QMainWindow second;
    RestoreMainWindowGeometry(second);
    EXPECT_EQ(second.geometry(), QRect(100, 120, 600, 400));
    EXPECT_FALSE(second.windowState() & Qt::WindowMaximized);

    second.showMaximized();
    testing::Settle();
    SaveMainWindowGeometry(second);
    QMainWindow third;
    RestoreMainWindowGeometry(third);
    EXPECT_TRUE(third.windowState() & Qt::WindowMaximized);
    QSettings().remove(QStringLiteral("ui/mainWindowGeometry"));
}

// A window kept on a larger screen comes back moved and shrunk onto this one, its frame whole.
TEST(MainWindowGeometry, KeptOnALargerScreenIsFittedToThisOne) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    {
        QMainWindow larger;
        larger.setGeometry(QRect(available.topLeft() + QPoint(80, 60),
                                 available.size() + QSize(160, 100)));
        SaveMainWindowGeometry(larger);
    }
    QMainWindow restored;
    RestoreMainWindowGeometry(restored);
    restored.show();
    testing::Settle();
    EXPECT_TRUE(available.contains(restored.frameGeometry()))
        << restored.frameGeometry().x() << "," << restored.frameGeometry().y() << " "
        << restored.frameGeometry().width() << "x" << restored.frameGeometry().height();
    EXPECT_GE(restored.width(), available.width() - 40);
    QSettings().remove(QStringLiteral("ui/mainWindowGeometry"));
}

}  // namespace
}  // namespace varnok
