// The fast run animated: the route's arcs on the maze, the mouse and the clock at a moment of the
// run, the chart and its scrubbing, and the GIF, PNG and SVG it saves.
#include <gtest/gtest.h>

#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLineSeries>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "core/FastRunModel.h"
#include "tests/ui/GuiHelpers.h"
#include "tests/ui/PixelProbe.h"
#include "testsupport/Scenarios.h"
#include "ui/fastrun/FastRunGifExport.h"
#include "ui/fastrun/FastRunMouseOverlay.h"
#include "ui/fastrun/FastRunPlayer.h"
#include "ui/fastrun/FastRunSpeedChart.h"
#include "ui/maze/Canvas.h"
#include "ui/maze/MazeDrawing.h"
#include "ui/maze/TMDIChild.h"
#include "ui/run/FastRouteDrawing.h"
#include "ui/shell/TMainForm.h"

namespace varnok {
namespace {

using namespace varnok::testing;

const QRgb kOrange = qRgb(255, 140, 0);

// North two cells, then a small 90 East into the goal.
constexpr const char* kHook = R"(
o---o---o
|       |
o   o---o
|   |   |
o   o---o
|   |   |
o---o---o
)";

// A staircase: diagonals with 45 and 135 degree turns, then orthogonal turns to the goal.
constexpr const char* kStairs = R"(
o---o---o---o---o---o
|   |   |           |
o---o---o   o---o---o
|   |       |   |   |
o---o   o---o---o---o
|       |   |   |   |
o   o---o---o---o---o
|   |   |   |   |   |
o   o---o---o---o---o
|   |   |   |   |   |
o---o---o---o---o---o
)";

FastRunPlan PlanOf(const scenarios::TrueMaze& maze, int goal, const MouseProfile& profile) {
    FastRunKnowledge k;
    k.walls = maze.walls;
    k.width = maze.width;
    k.height = maze.height;
    k.visited.fill(1);
    k.goals = {goal, goal, goal, goal};
    return *FastRunModel(profile).Plan(k, true);
}

TEST(FastRouteDrawing, TurnsAreArcsNotCorners) {
    const MouseProfile profile = MouseProfile::Classic();
    const FastRunPlan plan = PlanOf(scenarios::ParseAscii(kHook), CellIndex(1, 2), profile);
    Canvas canvas(kSurfaceSize, kSurfaceSize);
    DrawFastRoute(canvas, plan, profile);
    const QImage& image = canvas.Image();
    // The small 90's arc about the cell corner (2, 4) in half cells, pixel (16, 451), passes
    // half-way at 45 degrees: 7.5 pixels from that corner up and to the left.
    const double middleX = 16 - 7.5 * std::sqrt(0.5);
    const double middleY = 451 - 7.5 * std::sqrt(0.5);
    int near = 0;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            near += PixelAt(image, int(std::lround(middleX)) + dx,
                            int(std::lround(middleY)) + dy) == (kOrange | 0xFF000000u);
        }
    }
    EXPECT_GE(near, 2);
    // The lattice corner the old drawing went through, (1, 5): pixel (8.5, 443.5), is cut.
    EXPECT_EQ(CountPixels(image, QRect(7, 442, 3, 3), kOrange), 0);
    // The straight from the start cell's centre and the stop in the goal cell's centre.
    EXPECT_EQ(PixelAt(image, 9, 465), kOrange | 0xFF000000u);
    EXPECT_EQ(PixelAt(image, 20, 444), kOrange | 0xFF000000u);
}

class FastRunPlayerTest : public ::testing::Test {
protected:
    FastRunPlayerTest() {
        const scenarios::TrueMaze maze = scenarios::ParseAscii(kStairs);
        window = app.main().CreateMazeWindow();
        window->Maze = maze.walls;
        window->DrawMaze();
        plan = PlanOf(maze, CellIndex(4, 4), profile);
        player = new FastRunPlayer(app.main(), *window, plan, profile);
        player->show();
        Settle();
    }
    ~FastRunPlayerTest() override {
        if (player != nullptr) player->close();
        Settle();
    }

    QImage ShownMaze() const { return window->Image1->grab().toImage(); }

    StartedApplication app;
    MouseProfile profile = MouseProfile::Classic();
    FastRunPlan plan;
    TMDIChild* window = nullptr;
    QPointer<FastRunPlayer> player;
};

TEST_F(FastRunPlayerTest, MouseClockAndMarkerShowTheChosenMoment) {
    const FastRunMotion& motion = player->Motion();
    EXPECT_NEAR(motion.Duration(), plan.seconds, 1e-9);
    const double t = motion.Segments()[2].startTime + 0.01;
    player->SeekTo(t);
    Settle();
    const MotionState state = motion.At(t);
    const QPointF at = SurfacePoint(state.pose.x, state.pose.y, profile.pitch);
    // The yellow body under the pose, on the shown window; the maze's own bitmap is untouched.
    EXPECT_EQ(PixelAt(ShownMaze(), int(at.x()), int(at.y())), kYellowPixel | 0xFF000000u);
    EXPECT_NE(PixelAt(window->Image1->image(), int(at.x()), int(at.y())),
              kYellowPixel | 0xFF000000u);
    const QString clock = FastRunMouseOverlay::ClockText(t, motion.Duration());
    EXPECT_TRUE(player->ClockLabel->text().startsWith(clock));
    EXPECT_EQ(player->Slider->value(), int(std::lround(t * 1000)));
}

TEST_F(FastRunPlayerTest, SlowMotionAndTheEndOfTheRun) {
    player->SpeedBox->setCurrentIndex(2);  // x0.25
    player->SeekTo(0);
    player->SetPlaying(true);
    player->Advance(1.0);
    EXPECT_NEAR(player->Time(), 0.25, 1e-12);
    player->SpeedBox->setCurrentIndex(3);  // x0.1
    player->Advance(1.0);
    EXPECT_NEAR(player->Time(), 0.35, 1e-12);
    // Past the end: stopped at the goal; playing again starts from the start.
    player->Advance(1000);
    EXPECT_DOUBLE_EQ(player->Time(), player->Motion().Duration());
    EXPECT_FALSE(player->Playing());
    player->SetPlaying(true);
    EXPECT_EQ(player->Time(), 0);
    EXPECT_TRUE(player->Playing());
}

TEST_F(FastRunPlayerTest, ChartHoldsTheRunAndScrubbingMovesTheMouse) {
    const FastRunMotion& motion = player->Motion();
    const std::vector<SpeedSample> samples = motion.SpeedSamples();
    const QList<QPointF> points = player->Chart->Speed()->points();
    ASSERT_EQ(points.size(), qsizetype(samples.size()));
    for (size_t i = 0; i < samples.size(); ++i) {
        EXPECT_DOUBLE_EQ(points[qsizetype(i)].x(), samples[i].time);
        EXPECT_DOUBLE_EQ(points[qsizetype(i)].y(), samples[i].speed);
    }
    QStringList turns;
    for (const FastRunMove& move : plan.moves) {
        if (move.kind == FastRunMoveKind::Turn)
            turns.append(FastRunSpeedChart::TurnLabel(move.turn));
    }
    EXPECT_EQ(player->Chart->TurnLabels(), turns);
    EXPECT_TRUE(turns.contains(QStringLiteral("45入")) || turns.contains(QStringLiteral("135入")));

    // A press at two thirds of the run, then a drag back to a third.
    QChart& chart = *player->Chart->chart();
    const auto viewPoint = [&](double seconds) {
        const QPointF scene = chart.mapToScene(chart.mapToPosition({seconds, 0.5}));
        return player->Chart->mapFromScene(scene);
    };
    const double tolerance = 2 * motion.Duration() / chart.plotArea().width();
    player->SetPlaying(true);
    QTest::mousePress(player->Chart->viewport(), Qt::LeftButton, {},
                      viewPoint(motion.Duration() * 2 / 3));
    EXPECT_NEAR(player->Time(), motion.Duration() * 2 / 3, tolerance);
    EXPECT_FALSE(player->Playing());
    QMouseEvent drag(QEvent::MouseMove, viewPoint(motion.Duration() / 3),
                     player->Chart->viewport()->mapToGlobal(viewPoint(motion.Duration() / 3)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(player->Chart->viewport(), &drag);
    EXPECT_NEAR(player->Time(), motion.Duration() / 3, tolerance);
    // The slider too.
    player->Slider->setValue(player->Slider->maximum() / 2);
    EXPECT_NEAR(player->Time(), player->Slider->maximum() / 2 / 1000.0, 1e-9);
}

// A long winding route: turns stand closer on the chart than a label is wide, as turns back to
// back do on any chart. Each keeps its label all the same, none over another, in time order.
TEST(FastRunSpeedChartLabels, EveryTurnHasItsLabelAlsoWhereTurnsCrowd) {
    const MouseProfile profile = MouseProfile::Classic();
    const FastRunMotion motion(
        PlanOf(scenarios::RandomPerfect(32, 32, 5), CellIndex(16, 16), profile), profile);
    FastRunSpeedChart chart(nullptr);
    chart.resize(360, 240);
    chart.SetMotion(motion);
    chart.show();
    Settle();
    std::vector<double> centres;
    for (const MotionSegment& s : motion.Segments()) {
        if (s.kind != FastRunMoveKind::Turn) continue;
        centres.push_back(
            chart.chart()->mapToPosition({(s.startTime + s.endTime) / 2, 0}, chart.Speed()).x());
    }
    const std::vector<QRectF> areas = chart.TurnLabelAreas();
    ASSERT_EQ(areas.size(), centres.size());
    ASSERT_GE(areas.size(), 2u);
    bool crowded = false;
    for (size_t i = 1; i < centres.size(); ++i) {
        crowded |= centres[i] - centres[i - 1] < areas[0].width();
    }
    ASSERT_TRUE(crowded) << "labels would collide on this chart";
    for (size_t i = 0; i < areas.size(); ++i) {
        EXPECT_FALSE(areas[i].isEmpty()) << "label " << i << " hidden";
        if (i > 0) EXPECT_LE(areas[i - 1].right(), areas[i].left() + 0.5) << "labels " << i;
    }
}

TEST_F(FastRunPlayerTest, SavesTheAnimationAndTheChart) {
    QTemporaryDir dir;
    // Something a run or its replay left on the maze window (a mouse in the cell (4, 0)): the
    // GIF draws the maze and the route afresh, without it.
    window->DrawWith([](Canvas& canvas) {
        canvas.SetBrushColor(QColor(255, 255, 255));
        canvas.FillRect(65, 470, 70, 475);
    });
    player->SpeedBox->setCurrentIndex(1);  // x0.5 shown; the GIF is at real time all the same
    const auto framesAt = [&](double slowMotion) {
        FastRunGifOptions options;
        options.slowMotion = slowMotion;
        return FastRunGifFrameCount(player->Motion(), options);
    };
    const QString gif = dir.filePath(QStringLiteral("最短走行.gif"));
    ASSERT_EQ(player->SaveGif(gif), std::nullopt);
    EXPECT_EQ(QImageReader(gif, "gif").imageCount(), framesAt(1.0));
    player->GifSlowBox->setChecked(true);  // asked for: twice the frames of real time
    ASSERT_EQ(player->SaveGif(gif), std::nullopt);
    const int frames = framesAt(0.5);
    EXPECT_EQ(frames, int(std::ceil(plan.seconds / 0.02 - 1e-9)) + 1);
    QImageReader reader(gif, "gif");
    EXPECT_EQ(reader.imageCount(), frames);
    QImage first;
    ASSERT_TRUE(reader.read(&first));
    EXPECT_EQ(first.size(), QSize(kSurfaceSize, kSurfaceSize));
    // The first frame: the mouse on the start cell's centre, the route beside it in orange.
    EXPECT_EQ(first.convertToFormat(QImage::Format_RGB32).pixel(8, 473) | 0xFF000000u,
              kYellowPixel | 0xFF000000u);
    EXPECT_EQ(first.convertToFormat(QImage::Format_RGB32).pixel(67, 472) | 0xFF000000u, 0xFF000000u)
        << "the window's stale mouse is not in the GIF";

    const QString png = dir.filePath(QStringLiteral("chart.png"));
    ASSERT_EQ(player->SaveChartPng(png), std::nullopt);
    EXPECT_EQ(QImage(png).size(), player->Chart->size());
    const QString svg = dir.filePath(QStringLiteral("chart.svg"));
    ASSERT_EQ(player->SaveChartSvg(svg), std::nullopt);
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("<svg"));
    EXPECT_TRUE(text.contains("</svg>"));

    // A folder that is not there: a reason, and no file.
    const QString nowhere = dir.filePath(QStringLiteral("missing/chart.svg"));
    EXPECT_NE(player->SaveChartSvg(nowhere), std::nullopt);
    EXPECT_NE(player->SaveGif(dir.filePath(QStringLiteral("missing/run.gif"))), std::nullopt);
    EXPECT_FALSE(QFile::exists(nowhere));
}

TEST_F(FastRunPlayerTest, ClosingTakesTheMouseOffAndTheMazeWindowClosesThePlayer) {
    EXPECT_NE(window->Image1->findChild<FastRunMouseOverlay*>(), nullptr);
    player->close();
    Settle();
    EXPECT_EQ(window->Image1->findChild<FastRunMouseOverlay*>(), nullptr);
    EXPECT_TRUE(player.isNull());

    player = new FastRunPlayer(app.main(), *window, plan, profile);
    player->show();
    Settle();
    window->CloseWithoutQuestion();
    Settle();
    Settle();
    EXPECT_TRUE(player.isNull());
}

TEST_F(FastRunPlayerTest, ANewRunClosesThePlayer) {
    app.main().Running = 1;
    // The player looks a few times a second; give it ample time on a busy machine.
    QElapsedTimer waited;
    waited.start();
    while (!player.isNull() && waited.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        Settle();
    }
    app.main().Running = 0;
    EXPECT_TRUE(player.isNull());
    EXPECT_EQ(window->Image1->findChild<FastRunMouseOverlay*>(), nullptr);
}

}  // namespace
}  // namespace varnok
