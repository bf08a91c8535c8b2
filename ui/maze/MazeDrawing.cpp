/*
 * Turns maze state into pixels on a Canvas: walls as red 3-pixel lines, visited cells as green
 * dots, labels as text on black boxes, routes as polylines and the mouse as a closed outline.
 * LeaveToolsAsDrawMaze recreates the tool state a full DrawMaze ends with, so drawings made by
 * parts go on exactly as after a full one.
 */
#include "ui/maze/MazeDrawing.h"

#include <QPoint>
#include <QString>

#include "ui/maze/Canvas.h"

namespace varnok {

namespace {

constexpr int CentreX(int x) {
    return 15 * x + 8;
}
// Y runs upwards in the maze but downwards on screen: y = 0 gives 474, y = 1 gives 459.
constexpr int CentreY(int y) {
    return 474 - 15 * y;
}

// A side that is open still gets a zero-length line at its far corner: the post.
void Side(Canvas& canvas, bool walled, int x, int y) {
    // Either way the current point ends at (x, y), so four calls walk the cell's outline corner to
    // corner; an open side just leaves the pen-wide dot at that corner.
    if (!walled) canvas.MoveTo(x, y);
    canvas.LineTo(x, y);
}

}  // namespace

void DrawWalls(Canvas& canvas, const WallMap& maze) {
    canvas.SetBrushColor(MazeColors::Black);
    canvas.FillRect(0, 0, kSurfaceSize, kSurfaceSize);
    canvas.SetPen(MazeColors::Red, 3);
    for (int x = 0; x < kGridSize; ++x) {
        for (int y = 0; y < kGridSize; ++y) {
            const uint8_t w = maze[CellIndex(x, y)];
            const int left = 15 * x + 1;
            const int right = left + 15;
            const int bottom = 481 - 15 * y;
            const int top = bottom - 15;
            // Cell (0, 0) runs from (1, 481) up to (1, 466), across to (16, 466), down to (16,
            // 481) and back; neighbours share these lines, and redrawing them in copy mode with
            // the same pen changes nothing.
            canvas.MoveTo(left, bottom);
            Side(canvas, (w & West) != 0, left, top);
            Side(canvas, (w & North) != 0, right, top);
            Side(canvas, (w & East) != 0, right, bottom);
            Side(canvas, (w & South) != 0, left, bottom);
        }
    }
}

void DrawMaze(Canvas& canvas, const WallMap& maze, const CellBytes& marks, const GoalCells& goals) {
    DrawWalls(canvas, maze);
    // The marks lie inside the cells, clear of every wall line.
    for (int c = 0; c < kCellCount; ++c) {
        if (marks[c] != 0) DrawMark(canvas, c);
    }
    DrawLabels(canvas, goals);
    LeaveToolsAsDrawMaze(canvas, marks);
}

void DrawWallSide(Canvas& canvas, int cell, uint8_t side) {
    const int left = 15 * CellX(cell) + 1;
    const int right = left + 15;
    const int bottom = 481 - 15 * CellY(cell);
    const int top = bottom - 15;
    canvas.SetPen(MazeColors::Red, 3);
    // Each case draws the same segment, in the same direction, as DrawWalls does for that side, so
    // a side added alone gives the same pixels there.
    switch (side) {
        case West:
            canvas.MoveTo(left, bottom);
            canvas.LineTo(left, top);
            break;
        case North:
            canvas.MoveTo(left, top);
            canvas.LineTo(right, top);
            break;
        case East:
            canvas.MoveTo(right, top);
            canvas.LineTo(right, bottom);
            break;
        case South:
            canvas.MoveTo(right, bottom);
            canvas.LineTo(left, bottom);
            break;
        default:
            break;
    }
}

void DrawMark(Canvas& canvas, int cell) {
    canvas.SetPen(MazeColors::Green, 8);
    // A zero-length line with an 8-pixel pen leaves an 8-pixel dot at the centre.
    canvas.MoveTo(CentreX(CellX(cell)), CentreY(CellY(cell)));
    canvas.LineTo(CentreX(CellX(cell)), CentreY(CellY(cell)));
}

void DrawLabels(Canvas& canvas, const GoalCells& goals) {
    canvas.SetBrushColor(MazeColors::Black);
    canvas.SetFont(MazeColors::White, 8);
    canvas.TextOut(7, 472, QStringLiteral("S"));
    for (const int32_t g : goals) {
        // Truncating division and a remainder with the sign of g, as the label formula asks.
        const int gx = g / kGridSize;
        const int gy = g % kGridSize;
        // Cells are numbered column by column, so g splits into column gx and row gy the same way
        // DrawRoute and DrawMouse split theirs.
        canvas.TextOut(15 * gx + 7, 472 - 15 * gy, QStringLiteral("G"));
    }
}

std::vector<QRect> LabelReach(const GoalCells& goals) {
    // A letter of 8 points stands on a box of about 8 x 15 pixels from its point; a cell of
    // margin all round covers any glyph that overhangs its box.
    const auto around = [](int x, int y) { return QRect(x - 15, y - 15, 45, 45); };
    // The first rectangle is for "S"; it runs from (-8, 457) to (36, 501), past the surface's
    // edge.
    std::vector<QRect> reach{around(7, 472)};
    for (const int32_t g : goals) {
        reach.push_back(around(15 * (g / kGridSize) + 7, 472 - 15 * (g % kGridSize)));
    }
    return reach;
}

void LeaveToolsAsDrawMaze(Canvas& canvas, const CellBytes& marks) {
    canvas.SetBrushColor(MazeColors::Black);
    canvas.SetFont(MazeColors::White, 8);
    canvas.SetPen(MazeColors::Green, 8);
    // The last line DrawMaze draws: the last marked cell's mark, else the last cell's South side.
    QPoint last(15 * (kGridSize - 1) + 1, 481 - 15 * (kGridSize - 1));
    // Scanning down from the top cell finds the mark DrawMaze drew last, since it draws marks in
    // ascending cell order.
    for (int c = kCellCount - 1; c >= 0; --c) {
        if (marks[c] != 0) {
            last = QPoint(CentreX(CellX(c)), CentreY(CellY(c)));
            break;
        }
    }
    canvas.MoveTo(last.x(), last.y());
}

void DrawStepNumbers(Canvas& canvas, const CellWords& stepNumbers) {
    canvas.SetFont(MazeColors::White, 8);
    for (int x = 0; x < kGridSize; ++x) {
        for (int y = 0; y < kGridSize; ++y) {
            const int32_t v = stepNumbers[CellIndex(x, y)];
            // Values of 4095 and above are not drawn; each number's top-left corner sits 2 pixels
            // in from the cell's West and North lines.
            if (v < 4095) canvas.TextOut(15 * x + 3, 468 - 15 * y, QString::number(v));
        }
    }
}

void DrawRoute(Canvas& canvas, const RouteCodes& route, int index, int cell, uint8_t heading,
               bool blue) {
    int x = cell / kGridSize;
    int y = cell % kGridSize;
    uint8_t h = heading;
    canvas.SetPen(blue ? MazeColors::Blue : MazeColors::White, 2);
    canvas.MoveTo(CentreX(x), CentreY(y));
    // Walks the buffer backwards from index; a 0 byte or either end of the buffer stops the walk.
    for (int i = index; i >= 0 && i < kRouteCapacity && route[i] != 0; --i) {
        const uint8_t b = route[i];
        // A code with the top bit set is a straight run of b & 0x3F cells along h: 0x83 facing
        // East moves three cells and draws one line to that centre. Other codes only turn the
        // heading and draw nothing.
        if ((b & 0x80) != 0) {
            const int n = b & 0x3F;
            switch (h) {
                case West:
                    x -= n;
                    break;
                case North:
                    y += n;
                    break;
                case East:
                    x += n;
                    break;
                case South:
                    y -= n;
                    break;
                default:
                    break;
            }
            canvas.LineTo(CentreX(x), CentreY(y));
        } else if ((b & 0x02) != 0) {
            h = TurnedRight(h);
        } else if ((b & 0x08) != 0) {
            h = TurnedLeft(h);
        } else {
            h = Reversed(h);
        }
    }
}

void DrawMouse(Canvas& canvas, int cell, uint8_t heading) {
    const int cx = CentreX(cell / kGridSize);
    const int cy = CentreY(cell % kGridSize);
    // Vertex offsets per heading; vertex 3 is the point, 5 pixels ahead of the centre.
    using Outline = std::array<std::array<int, 2>, 5>;
    static constexpr Outline kWest{{{5, -5}, {0, -5}, {-5, 0}, {0, 5}, {5, 5}}};
    static constexpr Outline kNorth{{{5, 5}, {5, 0}, {0, -5}, {-5, 0}, {-5, 5}}};
    static constexpr Outline kEast{{{-5, 5}, {0, 5}, {5, 0}, {0, -5}, {-5, -5}}};
    static constexpr Outline kSouth{{{-5, -5}, {-5, 0}, {0, 5}, {5, 0}, {5, -5}}};
    const Outline* outline = nullptr;
    // The first heading bit in the order West, North, East, South picks the outline; a heading
    // with none of them draws nothing and leaves the pen as it was.
    if ((heading & West) != 0) {
        outline = &kWest;
    } else if ((heading & North) != 0) {
        outline = &kNorth;
    } else if ((heading & East) != 0) {
        outline = &kEast;
    } else if ((heading & South) != 0) {
        outline = &kSouth;
    } else {
        return;
    }
    canvas.SetPen(MazeColors::Yellow, 2);
    canvas.MoveTo(cx + (*outline)[0][0], cy + (*outline)[0][1]);
    // Index v % 5 brings the last line back to vertex 0, closing the outline.
    for (int v = 1; v <= 5; ++v) {
        const auto& vertex = (*outline)[v % 5];
        canvas.LineTo(cx + vertex[0], cy + vertex[1]);
    }
}

}  // namespace varnok
