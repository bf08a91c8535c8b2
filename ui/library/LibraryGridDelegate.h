#pragma once
// Draws the names under the thumbnails of the library's grid so that neighbours with long common
// parts stay told apart (see NameElision.h); the full name is in the tooltip.

#include <QStyledItemDelegate>

namespace varnok {

class LibraryGridDelegate : public QStyledItemDelegate {
public:
    // textWidth: the pixels a name may take under its thumbnail.
    LibraryGridDelegate(int textWidth, QObject* parent);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    int textWidth_;
};

}  // namespace varnok
