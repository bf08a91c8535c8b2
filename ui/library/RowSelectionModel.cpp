/*
 * Widens every selection that any view makes to whole rows by adding the Rows flag to its command.
 */
#include "ui/library/RowSelectionModel.h"

namespace varnok {

RowSelectionModel::RowSelectionModel(QAbstractItemModel* model, QObject* parent)
    : QItemSelectionModel(model, parent) {}

void RowSelectionModel::select(const QItemSelection& selection, SelectionFlags command) {
    QItemSelectionModel::select(selection, command | Rows);
}

}  // namespace varnok
