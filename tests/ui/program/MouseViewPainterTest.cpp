// The picture of a mouse program's run is kept up to date by parts; after any change it must be
// exactly the picture a whole drawing gives.
#include <gtest/gtest.h>

#include <random>

#include "ui/maze/Canvas.h"
#include "ui/program/MouseViewPainter.h"

namespace varnok {
namespace {

// One random change of the kind a run makes: the mouse moves or turns, a cell gets a mark, a
// colour or a text, a wall appears, now and then one goes away.
void Change(MouseViewState& state, std::mt19937& random) {
    const int cell = CellIndex(static_cast<int>(random() % 6), static_cast<int>(random() % 6));
    switch (random() % 7) {
        case 0:
            state.cell = cell;
            state.heading = std::array<uint8_t, 4>{North, East, South, West}[random() % 4];
            state.marks[cell] = 1;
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

}  // namespace
}  // namespace varnok
