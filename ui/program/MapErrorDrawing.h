#pragma once
// The errors of a program's map drawn over the info window, in marks no wall ever has: a
// declared wall that is not in the maze is taken off the picture and crossed with a magenta ×; a
// true wall the program's questions revealed but it never declared is an orange line. They stay
// on the surface until the next full drawing. The legend's swatches show the same marks.

#include <QPixmap>

namespace varnok {

class Canvas;
struct MouseMapErrors;

void DrawMapErrors(Canvas& canvas, const MouseMapErrors& errors);

enum class MapErrorKind { FalseWall, MissedWall };
// A small picture of one kind's mark on an edge of the info window's black ground.
QPixmap MapErrorSwatch(MapErrorKind kind);

}  // namespace varnok
