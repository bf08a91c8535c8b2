#include "ui/library/LibraryFilter.h"

#include "ui/library/LibraryModel.h"

namespace varnok {

LibraryFilter::LibraryFilter(QObject* parent) : QSortFilterProxyModel(parent) {
    setSortRole(LibraryModel::SortRole);
    setSortCaseSensitivity(Qt::CaseInsensitive);
    setSortLocaleAware(true);
}

void LibraryFilter::SetText(const QString& text) {
    words_ = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    invalidateFilter();
}

void LibraryFilter::SetClass(Class mazeClass) {
    class_ = mazeClass;
    invalidateFilter();
}

void LibraryFilter::SetVerdict(Verdict verdict) {
    verdict_ = verdict;
    invalidateFilter();
}

bool LibraryFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    const auto* model = qobject_cast<const LibraryModel*>(sourceModel());
    if (model == nullptr || sourceParent.isValid()) return true;
    const LibraryEntry& entry = model->Item(sourceRow).entry;
    if (class_ != Class::Any &&
        (!entry.Readable() || entry.Classic() != (class_ == Class::Classic))) {
        return false;
    }
    switch (verdict_) {
    case Verdict::Any:
        break;
    case Verdict::Passed:
        if (!entry.Passed()) return false;
        break;
    case Verdict::Failed:
        if (!entry.Readable() || entry.Passed()) return false;
        break;
    case Verdict::Unreadable:
        if (entry.Readable()) return false;
        break;
    }
    if (words_.isEmpty()) return true;
    QString haystack;
    for (const int column : {LibraryModel::Name, LibraryModel::Folder, LibraryModel::Contest,
                             LibraryModel::Year, LibraryModel::Size}) {
        haystack += model->index(sourceRow, column).data().toString() + QLatin1Char('\n');
    }
    for (const QString& word : words_) {
        if (!haystack.contains(word, Qt::CaseInsensitive)) return false;
    }
    return true;
}

}  // namespace varnok
