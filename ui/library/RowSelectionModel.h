#pragma once
// A selection of whole rows, whichever view makes it: the library's grid shows one column of
// the model, its table all of them, and both share this selection, so that a maze picked in one
// is picked in the other and selectedRows() answers the same for both.

#include <QItemSelectionModel>

namespace varnok {

class RowSelectionModel : public QItemSelectionModel {
    Q_OBJECT

public:
    explicit RowSelectionModel(QAbstractItemModel* model, QObject* parent = nullptr);

    using QItemSelectionModel::select;
    void select(const QItemSelection& selection, SelectionFlags command) override;
};

}  // namespace varnok
