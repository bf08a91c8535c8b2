/*
 * Sorts and filters the library model's rows through a sort/filter proxy. Sorting compares the
 * sort-role values in natural order when both are strings, and otherwise uses the default
 * comparison. Filtering keeps a row only if it passes the class, size and verdict choices and
 * contains every typed word. Each setter stores its choice and makes the proxy filter again.
 */
#include "ui/library/LibraryFilter.h"

#include "ui/library/LibraryModel.h"

namespace varnok {

LibraryFilter::LibraryFilter(QObject* parent) : QSortFilterProxyModel(parent) {
    setSortRole(LibraryModel::SortRole);
}

namespace {

QStringView WithoutLeadingZeros(QStringView digits) {
    qsizetype zeros = 0;
    while (zeros + 1 < digits.size() && digits[zeros] == u'0') ++zeros;
    return digits.sliced(zeros);
}

// Case aside, by character, but a run of digits by its value (then by its length, so that 007
// and 7 still differ).
int NaturalCompare(const QString& a, const QString& b) {
    // Example: "maze9" comes before "maze10", because 9 has fewer digits than 10. "7" comes before
    // "007": the values are equal, but the shorter run of digits goes first.
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype endA = i;
            qsizetype endB = j;
            while (endA < a.size() && a[endA].isDigit()) ++endA;
            while (endB < b.size() && b[endB].isDigit()) ++endB;
            const QStringView digitsA = QStringView(a).sliced(i, endA - i);
            const QStringView digitsB = QStringView(b).sliced(j, endB - j);
            const QStringView valueA = WithoutLeadingZeros(digitsA);
            const QStringView valueB = WithoutLeadingZeros(digitsB);
            if (valueA.size() != valueB.size()) return valueA.size() < valueB.size() ? -1 : 1;
            if (const int order = valueA.compare(valueB); order != 0) return order;
            if (digitsA.size() != digitsB.size()) return digitsA.size() < digitsB.size() ? -1 : 1;
            i = endA;
            j = endB;
            continue;
        }
        // Case-folded characters are compared by their UTF-16 code units.
        const QChar ca = a[i].toCaseFolded();
        const QChar cb = b[j].toCaseFolded();
        if (ca != cb) return ca < cb ? -1 : 1;
        ++i;
        ++j;
    }
    // When one name is a prefix of the other, the shorter one sorts first.
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

}  // namespace

bool LibraryFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const QVariant a = left.data(sortRole());
    const QVariant b = right.data(sortRole());
    // Non-string sort values, or a mix of types, use the default comparison.
    if (a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString) {
        return NaturalCompare(a.toString(), b.toString()) < 0;
    }
    return QSortFilterProxyModel::lessThan(left, right);
}

void LibraryFilter::SetText(const QString& text) {
    // Splits on spaces only; a blank text gives no words and turns off the text filter.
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

void LibraryFilter::SetSize(Size size) {
    size_ = size;
    invalidateFilter();
}

namespace {

bool HasSize(const LibraryEntry& entry, LibraryFilter::Size size) {
    const auto square = [&entry](int32_t side) {
        // An unreadable entry never matches a specific size.
        return entry.Readable() && entry.width == side && entry.height == side;
    };
    switch (size) {
        case LibraryFilter::Size::Any:
            return true;
        case LibraryFilter::Size::Sixteen:
            return square(16);
        case LibraryFilter::Size::ThirtyTwo:
            return square(32);
        case LibraryFilter::Size::Other:
            // Other excludes unreadable entries as well as 16x16 and 32x32 mazes.
            return entry.Readable() && !square(16) && !square(32);
    }
    return true;
}

}  // namespace

bool LibraryFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    const auto* model = qobject_cast<const LibraryModel*>(sourceModel());
    // Rows are accepted unfiltered when the source is not a LibraryModel, and child rows always
    // pass.
    if (model == nullptr || sourceParent.isValid()) return true;
    const LibraryEntry& entry = model->Item(sourceRow).entry;
    // A class filter also hides unreadable entries, since their class cannot be known.
    if (class_ != Class::Any &&
        (!entry.Readable() || entry.Classic() != (class_ == Class::Classic))) {
        return false;
    }
    if (!HasSize(entry, size_)) return false;
    switch (verdict_) {
        case Verdict::Any:
            break;
        case Verdict::Passed:
            if (!entry.Passed()) return false;
            break;
        case Verdict::Failed:
            // Failed means readable but not passed, so an unreadable entry is not counted as
            // failed.
            if (!entry.Readable() || entry.Passed()) return false;
            break;
        case Verdict::Unreadable:
            if (entry.Readable()) return false;
            break;
    }
    if (words_.isEmpty()) return true;
    // The columns are joined with newlines, so a word cannot match across the end of one column
    // and the start of the next.
    QString haystack;
    for (const int column : {LibraryModel::Name, LibraryModel::Folder, LibraryModel::Contest,
                             LibraryModel::Year, LibraryModel::Size}) {
        haystack += model->index(sourceRow, column).data().toString() + QLatin1Char('\n');
    }
    for (const QString& word : words_) {
        // Every word must appear somewhere in the row, ignoring case; a single missing word
        // rejects the row.
        if (!haystack.contains(word, Qt::CaseInsensitive)) return false;
    }
    return true;
}

}  // namespace varnok
