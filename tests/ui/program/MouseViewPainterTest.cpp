// The picture of a mouse program's run is kept up to date by parts; after any change it must be
// exactly the picture a whole drawing gives.
#include <gtest/gtest.h>

#include <random>

#include "ui/maze/Canvas.h"
#include "ui/program/MouseViewPainter.h"

namespace varnok {
namespace {

// One random change of the kind a run makes: the mouse moves to a centre or an edge midpoint
// or turns, a cell gets a mark, a diagonal path line, a colour or a text, a wall appears, now
// and then one goes away.
void Change(MouseViewState& state, std::mt19937& random) {
    const int cell = CellIndex(static_cast<int>(random() % 6), static_cast<int>(random() % 6));
    switch (random() % 8) {
        case 0: {
            LatticePoint point{static_cast<int32_t>(1 + random() % 12),
                               static_cast<int32_t>(1 + random() % 12)};
            if (point.x % 2 == 0 && point.y % 2 == 0) ++point.y;  // never a post
            state.position = point;
            state.heading = static_cast<MouseHeading>(random() % 8);
            state.marks[cell] = 1;
            break;
        }
        case 7:
            state.diagonals[cell] |= static_cast<uint8_t>(1u << (random() % 4));
            break;
        case 1:
            state.colors[cell] = "kbacgorwyBCAGRY"[random() % 15];
            break;
        case 2:
            state.texts[cell] = std::to_string(random() % 1000);
            break;
        case 3:
            state.colors[cell] = 0;
            state.texts[cell].clear();
            break;
        case 4:
        case 5: {
            const uint8_t side = std::array<uint8_t, 4>{West, North, East, South}[random() % 4];
            state.walls[cell] |= side & 0x0F;
            break;
        }
        default:
            state.walls[cell] = 0;
            break;
    }
}

TEST(MouseViewPainterTest, DrawingByPartsGivesTheWholeDrawing) {
    for (const int markWidth : {4, 8}) {
        std::mt19937 random(static_cast<unsigned>(markWidth));
        MouseViewState state;
        // The start cell and a goal cell in the changed corner, so labels are repainted too.
        state.goals = {CellIndex(2, 2), CellIndex(2, 3), CellIndex(3, 2), CellIndex(3, 3)};
        Canvas byParts(483, 483);
        MouseViewPainter painter(markWidth);
        for (int step = 0; step < 400; ++step) {
            Change(state, random);
            painter.Paint(byParts, state);
            Canvas whole(483, 483);
            MouseViewPainter(markWidth).Paint(whole, state);
            ASSERT_EQ(byParts.Image(), whole.Image()) << "mark " << markWidth << " step " << step;
        }
    }
}

TEST(MouseViewPainterTest, TheMouseStandsOnItsLatticePointWithItsHeading) {
    const QColor yellow = MazeColors::Yellow;
    const auto at = [](const Canvas& canvas, int x, int y) {
        return canvas.Image().pixelColor(x, y);
    };
    MouseViewState state;
    state.position = {2, 1};  // the midpoint of the edge between (0,0) and (1,0), on its wall line
    state.heading = MouseHeading::E;
    Canvas edge(483, 483);
    MouseViewPainter(8).Paint(edge, state);
    EXPECT_EQ(at(edge, 21, 474), yellow);  // the nose, 5 pixels East of the wall line
    EXPECT_EQ(at(edge, 16, 474), MazeColors::Black);
    EXPECT_NE(at(edge, 13, 474), yellow);  // nothing where the centre of (0,0) would put it

    state.position = {1, 1};
    state.heading = MouseHeading::NE;
    state.diagonals[CellIndex(1, 0)] = 8;  // a diagonal half step cut the North-West corner
    Canvas diagonal(483, 483);
    MouseViewPainter(8).Paint(diagonal, state);
    EXPECT_EQ(at(diagonal, 12, 470), yellow);  // the nose, up and to the right
    EXPECT_EQ(at(diagonal, 8, 469), MazeColors::Black);
    EXPECT_EQ(at(diagonal, 20, 470), yellow);             // the path line near that corner of (1,0)
    EXPECT_EQ(at(diagonal, 23, 474), MazeColors::Black);  // the centre of (1,0) without a mark
}

}  // namespace
}  // namespace varnok
