// The fast drawing paths against the plain ones: a line of any pen against its tip stamped on
// every point, and a maze drawing made by parts (a window's backdrop, a replay going step by step)
// against DrawMaze on a fresh canvas.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "core/TAdachForm.h"
#include "run/HeadlessRun.h"
#include "testsupport/Scenarios.h"
#include "ui/maze/Canvas.h"
#include "ui/maze/MazeBackdrop.h"
#include "ui/maze/MazeDrawing.h"
#include "ui/replay/ReplayDrawing.h"

namespace varnok {
namespace {

// The pen as the maze view defines it, one pixel at a time: a disc `width` across (odd widths
// centred on the point, even ones reaching one pixel further right and down) at every point
// of the line from (x0, y0) to (x1, y1), clipped to the image.
void ReferenceLine(QImage& image, QRgb rgb, int width, int x0, int y0, int x1, int y1) {
    const int lo = -((width - 1) / 2);
    const int hi = width / 2;
    const double centre = (lo + hi) / 2.0;
    const auto stamp = [&](int x, int y) {
        for (int dy = lo; dy <= hi; ++dy) {
            for (int dx = lo; dx <= hi; ++dx) {
                const double ex = dx - centre;
                const double ey = dy - centre;
                if (ex * ex + ey * ey > width * width / 4.0 + 1e-9) continue;
                if (image.rect().contains(x + dx, y + dy)) image.setPixel(x + dx, y + dy, rgb);
            }
        }
    };
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        stamp(x0, y0);
        if (x0 == x1 && y0 == y1) break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

struct Line {
    int x0, y0, x1, y1;
};

class PenTest : public ::testing::TestWithParam<int> {};

// Axis lines both ways, dots, diagonals and lines running off every edge.
TEST_P(PenTest, LineCoversExactlyItsTipStampedOnEveryPoint) {
    const int width = GetParam();
    const std::vector<Line> lines{{10, 30, 10, 15}, {10, 15, 10, 30}, {5, 20, 33, 20},
                                  {33, 21, 5, 21},  {20, 20, 20, 20}, {2, 3, 30, 17},
                                  {30, 2, 8, 35},   {0, 0, 0, 39},    {39, 5, 39, 5},
                                  {-3, 12, 45, 12}, {25, -4, 25, 3},  {37, 38, 41, 38}};
    for (const Line& line : lines) {
        Canvas canvas(40, 40);
        canvas.SetBrushColor(Qt::black);
        canvas.FillRect(0, 0, 40, 40);
        canvas.TakeDirtyRect();
        canvas.SetPen(Qt::red, width);
        canvas.MoveTo(line.x0, line.y0);
        canvas.LineTo(line.x1, line.y1);
        QImage expected(40, 40, QImage::Format_RGB32);
        expected.fill(Qt::black);
        ReferenceLine(expected, qRgb(255, 0, 0), width, line.x0, line.y0, line.x1, line.y1);
        const QString where =
            QStringLiteral("(%1,%2)-(%3,%4)").arg(line.x0).arg(line.y0).arg(line.x1).arg(line.y1);
        ASSERT_EQ(canvas.Image(), expected) << where.toStdString();
        // The part marked as drawn on holds every pixel the line lit.
        const QRect dirty = canvas.TakeDirtyRect();
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                if (expected.pixel(x, y) != qRgb(0, 0, 0)) {
                    ASSERT_TRUE(dirty.contains(x, y)) << where.toStdString();
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, PenTest, ::testing::Values(1, 2, 3, 4, 5, 8),
                         [](const auto& info) { return "Width" + std::to_string(info.param); });

// Every pixel in which after differs from before lies in the part marked as drawn on.
void ExpectChangesInside(const QImage& before, const QImage& after, const QRect& dirty,
                         const std::string& where) {
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y)) {
                ASSERT_TRUE(dirty.contains(x, y)) << where << " at " << x << "," << y;
            }
        }
    }
}

QImage Drawn(const WallMap& walls, const CellBytes& marks, const GoalCells& goals) {
    Canvas canvas(kSurfaceSize, kSurfaceSize);
    DrawMaze(canvas, walls, marks, goals);
    return canvas.Image();
}

// A mouse learning a maze: its known walls and visited cells grow round by round, with a route
// and the mouse drawn over each picture, as the info window of a run is drawn. Some rounds take
// knowledge away or move the goals, which the backdrop must redraw whole.
TEST(MazeBackdropTest, EachPictureIsTheOneDrawMazeGives) {
    const WallMap truth = scenarios::RandomPerfect(32, 32, 7).walls;
    std::mt19937 random(5);
    GoalCells goals{CellIndex(0, 1), CellIndex(15, 16), CellIndex(16, 15), CellIndex(16, 16)};
    WallMap walls{};
    CellBytes marks{};
    MazeBackdrop backdrop;
    Canvas window(kSurfaceSize, kSurfaceSize);
    for (int round = 0; round < 40; ++round) {
        // A patch of cells learnt; now and then near the labels of the start and the goals.
        const int cx = round % 3 == 0 ? 0 : static_cast<int>(random() % 32);
        const int cy =
            round % 3 == 0 ? static_cast<int>(random() % 3) : static_cast<int>(random() % 32);
        for (int x = std::max(cx - 2, 0); x <= std::min(cx + 2, 31); ++x) {
            for (int y = std::max(cy - 2, 0); y <= std::min(cy + 2, 31); ++y) {
                walls[CellIndex(x, y)] |= truth[CellIndex(x, y)] & 0x0F;
                if (random() % 2 == 0) marks[CellIndex(x, y)] = 1;
            }
        }
        if (round == 20) walls[CellIndex(cx, cy)] = 0;
        if (round == 25) marks = {};
        if (round == 30)
            goals = {CellIndex(3, 4), CellIndex(3, 4), CellIndex(3, 4), CellIndex(3, 4)};
        if (round == 33)
            walls[CellIndex(5, 5)] = (walls[CellIndex(5, 5)] & 0x0F) << 4;  // same walls

        const QImage before = window.Image().copy();
        window.TakeDirtyRect();
        backdrop.Draw(window, walls, marks, goals);
        const std::string where = "round " + std::to_string(round);
        ASSERT_EQ(window.Image(), Drawn(walls, marks, goals)) << where;
        ExpectChangesInside(before, window.Image(), window.TakeDirtyRect(), where);

        // The tools as DrawMaze leaves them: the step numbers' boxes are black on both.
        Canvas plain(kSurfaceSize, kSurfaceSize);
        DrawMaze(plain, walls, marks, goals);
        CellWords numbers{};
        numbers.fill(4095);
        numbers[CellIndex(cx, cy)] = 12;
        DrawStepNumbers(plain, numbers);
        Canvas fast(kSurfaceSize, kSurfaceSize);
        backdrop.Draw(fast, walls, marks, goals);  // nothing new: the picture as it stands
        DrawStepNumbers(fast, numbers);
        ASSERT_EQ(fast.Image(), plain.Image()) << where;

        // What a run draws over the maze before the next round.
        window.SetPen(MazeColors::White, 2);
        window.MoveTo(15 * cx + 8, 474 - 15 * cy);
        window.LineTo(15 * cx + 8, 474 - 15 * 31);
        DrawMouse(window, CellIndex(cx, cy), East);
    }
}

std::shared_ptr<RunHistory> Recorded(uint64_t seed, int32_t goal) {
    HeadlessRunSetup setup;
    setup.maze = scenarios::RandomPerfect(16, 16, seed).walls;
    setup.width = setup.height = 16;
    setup.goals = {goal, goal, goal, goal};
    setup.showStepMap = true;
    auto history = std::make_shared<RunHistory>();
    TAdachForm search;
    RunHeadless(setup, 1, 1, search, RepeatCheck::On, history);
    return history;
}

// Both windows of a recorded run, step by step forwards, then jumping about, as the GIF export
// and the timeline draw them: the pixels of a fresh drawing at every step, and a changed part
// that holds every change.
TEST(MazeBackdropTest, ReplayByPartsGivesTheFreshPictureAtEveryStep) {
    for (const int32_t goal : {CellIndex(8, 8), CellIndex(3, 2)}) {
        const auto history = Recorded(3, goal);
        const int steps = history->StepCount();
        ASSERT_GT(steps, 5) << "goal " << goal;
        std::vector<int> order;
        for (int step = 0; step <= steps; ++step) order.push_back(step);
        for (int step = steps; step >= 0; step -= 7) order.push_back(step);
        Canvas info(kSurfaceSize, kSurfaceSize);
        Canvas maze(kSurfaceSize, kSurfaceSize);
        MazeBackdrop infoBackdrop;
        MazeBackdrop mazeBackdrop;
        for (const int step : order) {
            const std::string where =
                "goal " + std::to_string(goal) + " step " + std::to_string(step);
            for (const bool trueMaze : {false, true}) {
                Canvas& canvas = trueMaze ? maze : info;
                const QImage before = canvas.Image().copy();
                canvas.TakeDirtyRect();
                Canvas fresh(kSurfaceSize, kSurfaceSize);
                if (trueMaze) {
                    DrawTrueAt(canvas, *history, step, mazeBackdrop);
                    DrawTrueAt(fresh, *history, step);
                } else {
                    DrawInfoAt(canvas, *history, step, infoBackdrop);
                    DrawInfoAt(fresh, *history, step);
                }
                ASSERT_EQ(canvas.Image(), fresh.Image()) << where << (trueMaze ? " true" : " info");
                ExpectChangesInside(before, canvas.Image(), canvas.TakeDirtyRect(), where);
            }
        }
    }
}

}  // namespace
}  // namespace varnok
