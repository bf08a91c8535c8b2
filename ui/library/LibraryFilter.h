#pragma once
// What of the maze library the window shows: a text to find in the name, folder, contest or
// year, the maze's size, the contest class and the maze check's verdict; sorted by the column's
// sort value.

#include <QSortFilterProxyModel>

namespace varnok {

class LibraryFilter : public QSortFilterProxyModel {
    Q_OBJECT

public:
    enum class Class { Any, Classic, HalfSize };
    enum class Verdict { Any, Passed, Failed, Unreadable };
    // The two contest sizes, or any other (a file that cannot be read has no size).
    enum class Size { Any, Sixteen, ThirtyTwo, Other };

    explicit LibraryFilter(QObject* parent = nullptr);

    void SetText(const QString& text);
    void SetClass(Class mazeClass);
    void SetVerdict(Verdict verdict);
    void SetSize(Size size);

protected:
    // Numbers inside texts compare by value: seed127 before seed1203.
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QStringList words_;  // every word must be found, ignoring case
    Class class_ = Class::Any;
    Verdict verdict_ = Verdict::Any;
    Size size_ = Size::Any;
};

}  // namespace varnok
