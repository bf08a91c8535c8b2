#pragma once
// Applying the maze settings dialog to the search state, in its order: rows (Edit10), columns
// (Edit9), then the goals 1 to 4 (x, y from Edit1/Edit2 .. Edit7/Edit8). A goal is stored only
// when both of its texts are good.

#include <QString>
#include <optional>

namespace varnok {

class TAdachForm;
class TFgoal;

// Stores the values in order and stops at the first bad text, which keeps its field's old
// value (and so do the fields after it). Returns the message for the user, or nullopt when
// all ten were applied. A text that is not an optionally signed decimal integer gives
// "'%s' は整数ではありません"; a size outside 1..32 or a goal coordinate outside 0..31 is
// refused with a message naming the field and the range.
std::optional<QString> ApplyGoalSettings(const TFgoal& dialog, TAdachForm& search);

}  // namespace varnok
