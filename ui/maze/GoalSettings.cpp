/*
 * Reads the maze dialog's ten edit texts in the table's order and writes each good value into the
 * search state at once, so an error leaves earlier fields applied and later ones untouched.
 */
#include "ui/maze/GoalSettings.h"

#include <QCoreApplication>
#include <QLineEdit>

#include "core/TAdachForm.h"
#include "ui/maze/TFgoal.h"

namespace varnok {

namespace {

// One dialog field: the index of its edit in dialog.Edit, its label as the translation source, and
// the inclusive range low..high.
struct Field {
    int edit;
    const char* name;
    int low;
    int high;
};

// Field names as the dialog labels them, with the axis.
constexpr Field kFields[] = {
    {10, QT_TRANSLATE_NOOP("GoalSettings", "迷路サイズ（縦）"), 1, 32},
    {9, QT_TRANSLATE_NOOP("GoalSettings", "迷路サイズ（横）"), 1, 32},
    {1, QT_TRANSLATE_NOOP("GoalSettings", "ゴール位置１のX"), 0, 31},
    {2, QT_TRANSLATE_NOOP("GoalSettings", "ゴール位置１のY"), 0, 31},
    {3, QT_TRANSLATE_NOOP("GoalSettings", "ゴール位置２のX"), 0, 31},
    {4, QT_TRANSLATE_NOOP("GoalSettings", "ゴール位置２のY"), 0, 31},
    {5, QT_TRANSLATE_NOOP("GoalSettings", "ゴール位置３のX"), 0, 31},
    {6, QT_TRANSLATE_NOOP("GoalSettings", "ゴール位置３のY"), 0, 31},
    {7, QT_TRANSLATE_NOOP("GoalSettings", "ゴール位置４のX"), 0, 31},
    {8, QT_TRANSLATE_NOOP("GoalSettings", "ゴール位置４のY"), 0, 31},
};

}  // namespace

std::optional<QString> ApplyGoalSettings(const TFgoal& dialog, TAdachForm& search) {
    // Indexed by edit number (1..10), so a goal's Y field can find the X converted just before it.
    int values[11] = {};
    int32_t* const goals[] = {&search.Goal1, &search.Goal2, &search.Goal3, &search.Goal4};
    for (const Field& field : kFields) {
        const QString text = dialog.Edit[field.edit]->text();
        bool ok = false;
        const int value = text.toInt(&ok, 10);
        if (!ok)
            return QCoreApplication::translate("GoalSettings", "'%1' は整数ではありません")
                .arg(text);
        if (value < field.low || value > field.high) {
            return QCoreApplication::translate(
                       "GoalSettings",
                       "%1 の値 %2 は範囲外です。%3 から %4 までの整数を指定してください。")
                .arg(QCoreApplication::translate("GoalSettings", field.name))
                .arg(value)
                .arg(field.low)
                .arg(field.high);
        }
        values[field.edit] = value;
        // Stored as soon as the field (for a goal: both of its fields) is converted.
        if (field.edit == 10) search.MazeHeight = value;
        if (field.edit == 9) search.MazeWidth = value;
        // Only the even edits 2, 4, 6 and 8 complete a goal: edit 6 writes goals[6 / 2 - 1], which
        // is Goal3, from values[5] (Edit5's X) and this Y. The table puts each X before its Y, so
        // values[edit - 1] is already set here.
        if (field.edit <= 8 && field.edit % 2 == 0) {
            *goals[field.edit / 2 - 1] = CellIndex(values[field.edit - 1], value);
        }
    }
    return std::nullopt;
}

}  // namespace varnok
