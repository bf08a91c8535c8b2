#pragma once
// The maze library's files as a table: one row per file, with its thumbnail beside its name.

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <vector>

#include "ui/library/LibraryScanJob.h"

namespace varnok {

class LibraryModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Name, Size, Goals, Folder, Contest, Year, Verdict, ColumnCount };
    // The value a column sorts by: numbers for Size (cells), Year and Goals; text otherwise.
    static constexpr int SortRole = Qt::UserRole;
    static constexpr int PathRole = Qt::UserRole + 1;

    explicit LibraryModel(QObject* parent = nullptr);

    void Clear();
    void Append(const std::vector<LibraryItem>& items);
    // Notes each file whose maze an earlier row holds already.
    void MarkDuplicates();
    const LibraryItem& Item(int row) const { return items_[static_cast<size_t>(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;

private:
    QString Text(const LibraryItem& item, int column) const;
    std::vector<LibraryItem> items_;
};

}  // namespace varnok
