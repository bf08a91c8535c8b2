#pragma once
// The maze view's drawings on a maze window's canvas. Geometry: 15 pixels per cell; cell (x, y)
// has its West line at X = 15x + 1, its South line at Y = 481 - 15y and its centre at
// (15x + 8, 474 - 15y). The maze fills the square (0,0)-(483,483). These functions only draw;
// they never change the arrays they read.

#include <QColor>
#include <QRect>
#include <array>
#include <cstdint>
#include <vector>

#include "core/MazeModel.h"
#include "core/TAdachForm.h"

namespace varnok {

class Canvas;

inline constexpr int kSurfaceSize = 483;

// The colours of the maze view, for every drawing on a maze window.
struct MazeColors {
    static inline const QColor Black{0, 0, 0};
    static inline const QColor White{255, 255, 255};
    static inline const QColor Red{255, 0, 0};
    static inline const QColor Green{0, 128, 0};
    static inline const QColor Blue{0, 0, 255};
    static inline const QColor Yellow{255, 255, 0};
};

using GoalCells = std::array<int32_t, 4>;

// Black background, red walls and posts.
void DrawWalls(Canvas& canvas, const WallMap& maze);
// Black background, red walls and posts, green marks, "S" and the four "G" labels (goals
// outside the grid are labelled where the formula puts them).
void DrawMaze(Canvas& canvas, const WallMap& maze, const CellBytes& marks, const GoalCells& goals);
// The parts of DrawMaze, for a drawing brought up to date by parts (MazeBackdrop). Walls and
// marks never overlap, so they may come in any order; the labels come last, on black boxes.
// One side of a cell's wall line, in the walls' pen.
void DrawWallSide(Canvas& canvas, int cell, uint8_t side);
// The green mark of a visited cell.
void DrawMark(Canvas& canvas, int cell);
// "S" and the four "G" labels.
void DrawLabels(Canvas& canvas, const GoalCells& goals);
// Rectangles that hold every pixel the labels may touch: a drawing outside them leaves the
// labels as they were.
std::vector<QRect> LabelReach(const GoalCells& goals);
// The brush, pen, font and current point as DrawMaze leaves them, which later drawings (the
// step numbers' boxes) go on with.
void LeaveToolsAsDrawMaze(Canvas& canvas, const CellBytes& marks);

// One decimal number per cell below 4095, on boxes of the current brush colour.
void DrawStepNumbers(Canvas& canvas, const CellWords& stepNumbers);
// The codes from route[index] downwards to the first 0 byte, from the centre of cell facing
// heading: white for a leg, blue for a course or the final route. A start index outside the
// buffer draws nothing.
void DrawRoute(Canvas& canvas, const RouteCodes& route, int index, int cell, uint8_t heading,
               bool blue);
// The yellow five-sided outline of the mouse in cell, its point towards heading.
void DrawMouse(Canvas& canvas, int cell, uint8_t heading);

}  // namespace varnok
