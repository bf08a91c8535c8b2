/*
 * Shortens each name under a grid thumbnail to textWidth_ pixels, keeping the part that sets it
 * apart from the names in the rows just above and below.
 */
#include "ui/library/LibraryGridDelegate.h"

#include "ui/library/NameElision.h"

namespace varnok {

LibraryGridDelegate::LibraryGridDelegate(int textWidth, QObject* parent)
    : QStyledItemDelegate(parent), textWidth_(textWidth) {}

void LibraryGridDelegate::initStyleOption(QStyleOptionViewItem* option,
                                          const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (!option->features.testFlag(QStyleOptionViewItem::HasDisplay)) return;
    // Neighbours are rows of the view's model, so the part kept follows the current filter and
    // sort; past the first or last row, siblingAtRow gives an invalid index, whose text is empty.
    const QString before = index.siblingAtRow(index.row() - 1).data().toString();
    const QString after = index.siblingAtRow(index.row() + 1).data().toString();
    const QFontMetrics& metrics = option->fontMetrics;
    // Widths are measured with the item's own font metrics, so the result fits the font the item
    // is drawn in.
    option->text = ElideKeeping(option->text, DistinguishingPart(option->text, before, after),
                                textWidth_,
                                [&metrics](const QString& text) {
                                    return metrics.horizontalAdvance(text);
                                });
}

}  // namespace varnok
