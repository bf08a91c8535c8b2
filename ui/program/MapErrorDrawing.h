#pragma once
// The errors of a program's map drawn over the info window: a declared wall that is not in the
// maze as a red dashed line, a true wall never declared as an orange one. They stay on the
// surface until the next full drawing.

namespace varnok {

class Canvas;
struct MouseMapErrors;

void DrawMapErrors(Canvas& canvas, const MouseMapErrors& errors);

}  // namespace varnok
