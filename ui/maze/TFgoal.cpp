/*
 * Builds the maze settings dialog with fixed pixel geometry: five rows, each with a caption, a "×"
 * label and two edits, all made from one table. The widgets keep the numbers 1 to 10, so other
 * code reaches an edit by its index.
 */
#include "ui/maze/TFgoal.h"

#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

#include "ui/shell/FormFonts.h"

namespace varnok {

TFgoal::TFgoal(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("Fgoal"));
    setWindowTitle(tr("迷路設定"));
    setFont(JapaneseGothic(12));
    resize(199, 144);
    move(192, 114);

    struct Row {
        int top;
        int first;  // the row's label and left edit; the "×" label and right edit are next
        const char* caption;
        const char* designed;
    };
    // Each row takes two consecutive indices from first: the size row 9 and 10, the goal rows 1/2
    // to 7/8. designed is each edit's starting text.
    static constexpr std::array<Row, 5> kRows{{
        {8, 9, QT_TRANSLATE_NOOP("varnok::TFgoal", "迷路サイズ"), "32"},
        {32, 1, QT_TRANSLATE_NOOP("varnok::TFgoal", "ゴール位置１"), "16"},
        {56, 3, QT_TRANSLATE_NOOP("varnok::TFgoal", "ゴール位置２"), "16"},
        {80, 5, QT_TRANSLATE_NOOP("varnok::TFgoal", "ゴール位置３"), "16"},
        {104, 7, QT_TRANSLATE_NOOP("varnok::TFgoal", "ゴール位置４"), "16"},
    }};
    for (const Row& row : kRows) {
        Label[row.first] = new QLabel(tr(row.caption), this);
        Label[row.first]->setGeometry(14, row.top + 4, 78, 14);
        Label[row.first + 1] = new QLabel(QStringLiteral("×"), this);
        Label[row.first + 1]->setGeometry(130, row.top + 4, 16, 14);
        Edit[row.first] = new QLineEdit(QString::fromUtf8(row.designed), this);
        Edit[row.first]->setGeometry(92, row.top, 31, 20);
        Edit[row.first + 1] = new QLineEdit(QString::fromUtf8(row.designed), this);
        Edit[row.first + 1]->setGeometry(148, row.top, 31, 20);
    }
    // The loop above creates every widget from 1 to 10, so none is null here; index 0 stays
    // unused.
    for (int i = 1; i <= 10; ++i) {
        Edit[i]->setObjectName(QStringLiteral("Edit%1").arg(i));
        Label[i]->setObjectName(QStringLiteral("Label%1").arg(i));
    }
    // Tab order: Edit1 to Edit8, then Edit9, then Edit10.
    for (int i = 1; i < 10; ++i) setTabOrder(Edit[i], Edit[i + 1]);
}

void TFgoal::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Focus is set after the base showEvent, once the dialog is being shown.
    Edit[1]->setFocus(Qt::TabFocusReason);
}

}  // namespace varnok
