/*
 * Holds the scanned library items in a vector, one row each, and shows them as seven columns
 * through the display, decoration, tooltip, path and sort roles. Rows only grow through Append, in
 * the order the scan hands them over, or all go at once through Clear. MarkDuplicates fills in
 * each entry's duplicateOf once the list is whole. Text builds every cell's words and is reused by
 * the tooltip and as the sort value of text columns. Readable rows can be dragged out as file
 * URLs.
 */
#include "ui/library/LibraryModel.h"

#include <QApplication>
#include <QMimeData>
#include <QStyle>
#include <QUrl>
#include <set>

#include "files/LibraryScan.h"

namespace varnok {

LibraryModel::LibraryModel(QObject* parent) : QAbstractTableModel(parent) {}

void LibraryModel::Clear() {
    // A reset, not a row removal, so views drop every row, selection and current index at once.
    beginResetModel();
    items_.clear();
    endResetModel();
}

void LibraryModel::Append(const std::vector<LibraryItem>& items) {
    // Skipped when empty, since beginInsertRows needs last not below first.
    if (items.empty()) return;
    const int first = static_cast<int>(items_.size());
    // With 10 rows held and 3 items appended, rows 10 to 12 are announced before the vector grows.
    beginInsertRows({}, first, first + static_cast<int>(items.size()) - 1);
    items_.insert(items_.end(), items.begin(), items.end());
    endInsertRows();
}

void LibraryModel::MarkDuplicates() {
    // The free MarkDuplicates works on entries, so it is handed a copy and only duplicateOf is
    // copied back into the items.
    std::vector<LibraryEntry> entries;
    entries.reserve(items_.size());
    for (const LibraryItem& item : items_) entries.push_back(item.entry);
    varnok::MarkDuplicates(entries);
    for (size_t i = 0; i < items_.size(); ++i) items_[i].entry.duplicateOf = entries[i].duplicateOf;
    // Every cell is announced as changed because the tooltip of every column can now carry the
    // duplicate line.
    if (!items_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

int LibraryModel::rowCount(const QModelIndex& parent) const {
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

int LibraryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

// The words of one cell; used for display, in tooltips and as the sort value of columns without a
// numeric one.
QString LibraryModel::Text(const LibraryItem& item, int column) const {
    const LibraryEntry& entry = item.entry;
    switch (column) {
        case Name:
            return QString::fromStdString(entry.name);
        case Size:
            // Shown as width then height, blank for a file that could not be read.
            return entry.Readable() ? QStringLiteral("%1 x %2").arg(entry.width).arg(entry.height)
                                    : QString();
        case Goals: {
            QStringList cells;
            for (const int32_t cell : entry.goalCells) {
                // Each goal cell becomes x,y and the cells are joined by spaces, so two goals read
                // like 7,7 7,8.
                cells.append(QStringLiteral("%1,%2").arg(CellX(cell)).arg(CellY(cell)));
            }
            return cells.join(QLatin1Char(' '));
        }
        case Folder:
            return QString::fromStdString(entry.folder);
        case Contest:
            return QString::fromStdString(entry.origin.contest);
        case Year:
            // A year of 0 stands for none and shows blank.
            return entry.origin.year != 0 ? QString::number(entry.origin.year) : QString();
        case Verdict:
            if (!entry.Readable())
                return tr("読めません: %1").arg(QString::fromStdString(entry.error));
            if (entry.Passed()) return tr("合格");
            {
                QStringList rules;
                for (const std::string& rule : entry.failedRules) {
                    rules.append(QString::fromStdString(rule));
                }
                return tr("不合格: %1").arg(rules.join(QStringLiteral(", ")));
            }
        default:
            return {};
    }
}

QVariant LibraryModel::data(const QModelIndex& index, int role) const {
    // Guards against an index whose row is past the current vector.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const LibraryItem& item = items_[static_cast<size_t>(index.row())];
    const LibraryEntry& entry = item.entry;
    switch (role) {
        case Qt::DisplayRole:
            return Text(item, index.column());
        case Qt::DecorationRole:
            if (index.column() != Name) return {};
            // Only the Name column carries a picture: the thumbnail, else a warning icon for an
            // unreadable file, else nothing.
            if (!item.thumbnail.isNull()) return item.thumbnail;
            // A file that cannot be read still has a picture in the grid of thumbnails.
            if (!entry.Readable()) {
                return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
            }
            return {};
        case Qt::ToolTipRole: {
            // Readable example: the path, then 16 x 16, then the verdict, then a same-maze line
            // when duplicateOf is set.
            QString tip = QString::fromStdString(entry.path);
            // The grid shows only the name: the rest is told here.
            if (entry.Readable()) tip += QLatin1Char('\n') + Text(item, Size);
            tip += QLatin1Char('\n') + Text(item, Verdict);
            if (!entry.duplicateOf.empty()) {
                tip += QLatin1Char('\n') +
                       tr("%1 と同じ迷路").arg(QString::fromStdString(entry.duplicateOf));
            }
            // The Verdict column drops the rest and shows only the verdict, which may be long.
            if (index.column() == Verdict) tip = Text(item, Verdict);
            return tip;
        }
        case PathRole:
            // The window reads paths through this role from proxy indexes.
            return QString::fromStdString(entry.path);
        case SortRole:
            switch (index.column()) {
                case Size:
                    // 16 x 16 gives 1616, 16 x 32 gives 1632, 32 x 32 gives 3232, so rows order by
                    // width then height while height stays under 100.
                    return entry.width * 100 + entry.height;
                case Year:
                    return entry.origin.year;
                case Goals:
                    return static_cast<int>(entry.goalCells.size());
                case Verdict:
                    // Passed first, then by the number of rules broken, unreadable last.
                    return entry.Readable() ? static_cast<int>(entry.failedRules.size()) : 1000;
                default:
                    return Text(item, index.column());
            }
        default:
            return {};
    }
}

QVariant LibraryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only the horizontal header has titles; the window also takes them as the sort box's entries.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
        case Name:
            return tr("名前");
        case Size:
            return tr("大きさ");
        case Goals:
            return tr("ゴール区画");
        case Folder:
            return tr("フォルダー");
        case Contest:
            return tr("大会");
        case Year:
            return tr("年");
        case Verdict:
            return tr("迷路チェック");
        default:
            return {};
    }
}

Qt::ItemFlags LibraryModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Unreadable files are not draggable, so they cannot be dropped on the main window.
    if (index.isValid() && items_[static_cast<size_t>(index.row())].entry.Readable()) {
        flags |= Qt::ItemIsDragEnabled;
    }
    return flags;
}

QStringList LibraryModel::mimeTypes() const {
    // The only type produced, matching the URLs set in mimeData.
    return {QStringLiteral("text/uri-list")};
}

// Dragged files are plain file URLs, as a file manager gives them: the main window opens them
// when they are dropped on it.
QMimeData* LibraryModel::mimeData(const QModelIndexList& indexes) const {
    // A whole selected row brings one index per column; the set keeps each row once and puts the
    // URLs in model-row order.
    std::set<int> rows;
    for (const QModelIndex& index : indexes) rows.insert(index.row());
    QList<QUrl> urls;
    for (const int row : rows) {
        urls.append(QUrl::fromLocalFile(
            QString::fromStdString(items_[static_cast<size_t>(row)].entry.path)));
    }
    // A new object each call; the drag that asks for it takes it over.
    auto* data = new QMimeData;
    data->setUrls(urls);
    return data;
}

}  // namespace varnok
