// The maze library: thumbnails kept by path, size and modification time, and the cache pruned;
// the filter and the sort of its table; the window's scan over a folder tree, its list and grid,
// and what it opens.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <filesystem>

#include "files/LibraryEntry.h"
#include "tests/ui/GuiHelpers.h"
#include "ui/library/LibraryFilter.h"
#include "ui/library/LibraryModel.h"
#include "ui/library/LibraryScanJob.h"
#include "ui/library/MazeLibraryWindow.h"
#include "ui/library/MazePreview.h"
#include "ui/library/MazeThumbnail.h"
#include "ui/library/ThumbnailCache.h"
#include "ui/maze/TMDIChild.h"
#include "ui/shell/TMainForm.h"

namespace varnok {
namespace {

using namespace varnok::testing;
namespace fs = std::filesystem;

// 3 x 2, goals on the top row.
const QByteArray kSmall =
    "o---o---o---o\n"
    "| G   G |   |\n"
    "o   o---o   o\n"
    "| S |       |\n"
    "o---o---o---o\n";

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QImage Rgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

TEST(ThumbnailCache, KeepsAThumbnailUntilTheFileChanges) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("small.txt"));
    WriteFile(path, kSmall);
    const ThumbnailCache cache(dir.filePath(QStringLiteral("cache")));
    const LibraryEntry entry = ReadLibraryEntry(path.toStdString(), dir.path().toStdString());
    EXPECT_FALSE(cache.Find(entry));

    bool cached = true;
    const QImage drawn = cache.Get(entry, &cached);
    EXPECT_FALSE(cached);
    EXPECT_EQ(drawn.width(), kThumbnailSize);  // 3 x 2 cells: wider than high
    EXPECT_LT(drawn.height(), kThumbnailSize);
    const QImage kept = cache.Get(entry, &cached);
    EXPECT_TRUE(cached);
    EXPECT_EQ(Rgb(kept), Rgb(drawn));

    // The same path and length with another wall, written a little later: the old thumbnail
    // is not the answer any more.
    QByteArray changed = kSmall;
    changed.replace("o   o---o   o", "o   o   o   o");
    WriteFile(path, changed);
    fs::last_write_time(path.toStdString(),
                        fs::last_write_time(path.toStdString()) + std::chrono::seconds(5));
    const LibraryEntry now = ReadLibraryEntry(path.toStdString(), dir.path().toStdString());
    EXPECT_EQ(now.bytes, entry.bytes);
    EXPECT_FALSE(cache.Find(now));
    const QImage redrawn = cache.Get(now, &cached);
    EXPECT_FALSE(cached);
    EXPECT_NE(Rgb(redrawn), Rgb(drawn));
    EXPECT_EQ(Rgb(redrawn), Rgb(DrawMazeThumbnail(now)));

    // A file that cannot be read has no thumbnail, and none is written.
    const LibraryEntry broken = ReadLibraryEntry(
        dir.filePath(QStringLiteral("missing.txt")).toStdString(), dir.path().toStdString());
    EXPECT_TRUE(cache.Get(broken).isNull());
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("cache"))).entryList(QDir::Files).size(), 2);
}

// The cache is written without waiting for the disk, so a crash may leave a thumbnail cut short
// or empty: such a file is never taken, and the thumbnail is drawn and written whole again.
TEST(ThumbnailCache, ATornThumbnailIsDrawnAgain) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("small.txt"));
    WriteFile(path, kSmall);
    const QString cacheFolder = dir.filePath(QStringLiteral("cache"));
    const ThumbnailCache cache(cacheFolder);
    const LibraryEntry entry = ReadLibraryEntry(path.toStdString(), dir.path().toStdString());
    const QImage drawn = cache.Get(entry);
    QFile kept(cache.FileOf(entry));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    const QByteArray whole = kept.readAll();
    kept.close();
    ASSERT_GT(whole.size(), 40);
    const struct {
        const char* name;
        qsizetype bytes;
    } torn[] = {{"empty", 0}, {"half", whole.size() / 2}, {"all but the last byte", whole.size() - 1}};
    for (const auto& cut : torn) {
        WriteFile(cache.FileOf(entry), whole.left(cut.bytes));
        EXPECT_FALSE(cache.Find(entry)) << cut.name;
        bool cached = true;
        EXPECT_EQ(Rgb(cache.Get(entry, &cached)), Rgb(drawn)) << cut.name;
        EXPECT_FALSE(cached) << cut.name;
        ASSERT_TRUE(cache.Find(entry)) << cut.name;
        EXPECT_EQ(Rgb(*cache.Find(entry)), Rgb(drawn)) << cut.name;
    }
    // Nothing but the thumbnail is left in the folder (no file it was written through).
    EXPECT_EQ(QDir(cacheFolder).entryList(QDir::Files | QDir::Hidden),
              QStringList({ThumbnailCache::FileNameOf(entry)}));
}

// Gives the file a modification time some seconds from now, as an edit a while later would.
void Touch(const QString& path, int seconds) {
    const fs::path file = path.toStdString();
    fs::last_write_time(file, fs::file_time_type::clock::now() + std::chrono::seconds(seconds));
}

QStringList FilesIn(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::System, QDir::Name);
    return names;
}

// The cache keeps the thumbnails of files as they are, and sheds those of files removed or
// changed, old thumbnails that do not say their file, and, over its bound, the oldest of those
// the library does not show; nothing else in or beside its folder is touched.
TEST(ThumbnailCache, PruningRemovesStaleThumbnailsAndTheOldestOverTheBoundOnly) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("迷路"));
    const QString cacheFolder = dir.filePath(QStringLiteral("cache"));
    const ThumbnailCache cache(cacheFolder);
    const auto entryOf = [&dir](const QString& name) {
        return ReadLibraryEntry(dir.filePath(name).toStdString(), dir.path().toStdString());
    };
    QByteArray other = kSmall;
    other.replace("o   o---o   o", "o   o   o   o");
    for (const char* name : {"迷路/kept.txt", "removed.txt", "changed.txt", "older.txt"}) {
        WriteFile(dir.filePath(QString::fromUtf8(name)), name[0] == 'o' ? other : kSmall);
        cache.Get(entryOf(QString::fromUtf8(name)));
    }
    const QString kept = ThumbnailCache::FileNameOf(entryOf(QStringLiteral("迷路/kept.txt")));
    const QString older = ThumbnailCache::FileNameOf(entryOf(QStringLiteral("older.txt")));
    // Things the pruning must leave alone: another file of the folder, a thumbnail-named file
    // in a folder below it and one beside it, and a link to that one.
    const QString lookalike = QString(40, QLatin1Char('a')) + QStringLiteral(".png");
    WriteFile(cacheFolder + QStringLiteral("/notes.txt"), "mine");
    QDir(cacheFolder).mkpath(QStringLiteral("below"));
    WriteFile(cacheFolder + QStringLiteral("/below/") + lookalike, "x");
    WriteFile(dir.filePath(lookalike), "x");
    ASSERT_TRUE(QFile::link(
        dir.filePath(lookalike),
        cacheFolder + QLatin1Char('/') + QString(40, QLatin1Char('b')) + QStringLiteral(".png")));
    // A thumbnail written before thumbnails named their file.
    const QString unnamed = QString(40, QLatin1Char('c')) + QStringLiteral(".png");
    ASSERT_TRUE(DrawMazeThumbnail(entryOf(QStringLiteral("older.txt")))
                    .save(cacheFolder + QLatin1Char('/') + unnamed, "PNG"));

    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("removed.txt"))));
    Touch(dir.filePath(QStringLiteral("changed.txt")), 5);
    const QString changed = ThumbnailCache::FileNameOf(entryOf(QStringLiteral("changed.txt")));
    const QStringList before = FilesIn(cacheFolder);

    ThumbnailCache::Pruned pruned = cache.Prune({}, ThumbnailCache::kMaxBytes);
    EXPECT_EQ(pruned.removed, 3);
    QStringList expected = {kept, older, QStringLiteral("notes.txt"),
                            QString(40, QLatin1Char('b')) + QStringLiteral(".png")};
    expected.sort();
    EXPECT_EQ(FilesIn(cacheFolder), expected) << before.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(QFile::exists(cacheFolder + QStringLiteral("/below/") + lookalike));
    EXPECT_TRUE(QFile::exists(dir.filePath(lookalike)));

    // Over the bound: the older of the two thumbnails not in use goes, then the other; the one
    // in use stays even when it alone is over the bound.
    cache.Get(entryOf(QStringLiteral("changed.txt")));
    const auto setWritten = [&cacheFolder](const QString& name, int secondsAgo) {
        QFile file(cacheFolder + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo),
                                     QFileDevice::FileModificationTime));
    };
    setWritten(older, 100);
    setWritten(changed, 10);
    const auto sizeOf = [&cacheFolder](const QString& name) {
        return QFileInfo(cacheFolder + QLatin1Char('/') + name).size();
    };
    const int64_t all = sizeOf(kept) + sizeOf(older) + sizeOf(changed);
    pruned = cache.Prune({kept}, all - 1);
    EXPECT_EQ(pruned.removed, 1);
    EXPECT_EQ(pruned.keptBytes, sizeOf(kept) + sizeOf(changed));
    EXPECT_FALSE(QFile::exists(cacheFolder + QLatin1Char('/') + older));
    pruned = cache.Prune({kept}, 0);
    EXPECT_EQ(pruned.removed, 1);
    EXPECT_EQ(pruned.keptBytes, sizeOf(kept));
    EXPECT_TRUE(QFile::exists(cacheFolder + QLatin1Char('/') + kept));
    EXPECT_TRUE(QFile::exists(cacheFolder + QStringLiteral("/notes.txt")));

    // Without a cache folder (the system names none) thumbnails are drawn and nothing is kept.
    const ThumbnailCache none{QString()};
    bool cached = true;
    EXPECT_FALSE(none.Get(entryOf(QStringLiteral("older.txt")), &cached).isNull());
    EXPECT_FALSE(cached);
    EXPECT_FALSE(none.Find(entryOf(QStringLiteral("older.txt"))));
    EXPECT_EQ(none.Prune({}, 0).removed, 0);
}

// After a whole scan the cache holds the thumbnails of the files found, and no other.
TEST(LibraryScanJob, PrunesTheCacheOfFilesGoneSinceTheLastScan) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("mazes"));
    const QString cacheFolder = dir.filePath(QStringLiteral("cache"));
    for (const char* name : {"mazes/a.txt", "mazes/b.txt"}) {
        WriteFile(dir.filePath(QString::fromUtf8(name)), kSmall);
    }
    const auto scan = [&] {
        LibraryScanJob job({dir.filePath(QStringLiteral("mazes"))}, ThumbnailCache(cacheFolder));
        QSignalSpy pruned(&job, &LibraryScanJob::CachePruned);
        job.Start();
        EXPECT_TRUE(pruned.wait(30000));
        return pruned.isEmpty() ? -1 : pruned[0][0].toInt();
    };
    EXPECT_EQ(scan(), 0);
    EXPECT_EQ(FilesIn(cacheFolder).size(), 2);
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("mazes/b.txt"))));
    EXPECT_EQ(scan(), 1);
    const LibraryEntry a =
        ReadLibraryEntry(dir.filePath(QStringLiteral("mazes/a.txt")).toStdString(),
                         dir.filePath(QStringLiteral("mazes")).toStdString());
    EXPECT_EQ(FilesIn(cacheFolder), QStringList{ThumbnailCache::FileNameOf(a)});
}

LibraryItem Item(const char* name, int32_t size, const char* contest, int32_t year,
                 std::vector<std::string> failed = {}, const char* error = "") {
    LibraryItem item;
    item.entry.name = name;
    item.entry.path = std::string("/mazes/") + name;
    item.entry.width = item.entry.height = size;
    item.entry.origin = {contest, year};
    item.entry.failedRules = std::move(failed);
    item.entry.error = error;
    return item;
}

QStringList Shown(const LibraryFilter& filter) {
    QStringList names;
    for (int row = 0; row < filter.rowCount(); ++row) {
        names.append(filter.index(row, LibraryModel::Name).data().toString());
    }
    return names;
}

TEST(LibraryFilter, FindsWordsInAnyColumnAndSortsByTheColumnsValues) {
    LibraryModel model;
    model.Append({Item("apec2016.txt", 16, "APEC", 2016),
                  Item("japan2019hef.txt", 32, "All Japan", 2019, {"one_goal_entrance"}),
                  Item("alljapan-005-1984.txt", 16, "All Japan", 1984),
                  Item("broken.txt", 0, "", 0, {}, "broken.txt: line 2"),
                  Item("minos03f.txt", 16, "Minos", 2003, {"no_wall_follower", "start_cell"}),
                  Item("varnok-16x16-seed1203.txt", 16, "", 0),
                  Item("varnok-16x16-seed127.txt", 16, "", 0)});
    LibraryFilter filter;
    filter.setSourceModel(&model);

    filter.sort(LibraryModel::Year, Qt::AscendingOrder);
    EXPECT_EQ(Shown(filter), (QStringList{"broken.txt", "varnok-16x16-seed1203.txt",
                                          "varnok-16x16-seed127.txt", "alljapan-005-1984.txt",
                                          "minos03f.txt", "apec2016.txt", "japan2019hef.txt"}));
    filter.sort(LibraryModel::Size, Qt::DescendingOrder);
    EXPECT_EQ(Shown(filter).first(), "japan2019hef.txt");
    filter.sort(LibraryModel::Verdict, Qt::AscendingOrder);
    EXPECT_EQ(Shown(filter).mid(4),
              (QStringList{"japan2019hef.txt", "minos03f.txt", "broken.txt"}));
    filter.sort(LibraryModel::Name, Qt::AscendingOrder);

    filter.SetText(QStringLiteral("JAPAN"));  // the contest column, in any case
    EXPECT_EQ(Shown(filter), (QStringList{"alljapan-005-1984.txt", "japan2019hef.txt"}));
    filter.SetText(QStringLiteral("japan 1984"));  // every word
    EXPECT_EQ(Shown(filter), QStringList{"alljapan-005-1984.txt"});
    filter.SetText(QString());

    filter.SetClass(LibraryFilter::Class::HalfSize);
    EXPECT_EQ(Shown(filter), QStringList{"japan2019hef.txt"});
    filter.SetClass(LibraryFilter::Class::Classic);
    filter.SetVerdict(LibraryFilter::Verdict::Failed);
    EXPECT_EQ(Shown(filter), QStringList{"minos03f.txt"});
    filter.SetClass(LibraryFilter::Class::Any);
    filter.SetVerdict(LibraryFilter::Verdict::Unreadable);
    EXPECT_EQ(Shown(filter), QStringList{"broken.txt"});
    EXPECT_EQ(filter.index(0, LibraryModel::Verdict).data().toString(),
              "読めません: broken.txt: line 2");
    filter.SetVerdict(LibraryFilter::Verdict::Passed);
    // Numbers within names by value.
    EXPECT_EQ(Shown(filter),
              (QStringList{"alljapan-005-1984.txt", "apec2016.txt", "varnok-16x16-seed127.txt",
                           "varnok-16x16-seed1203.txt"}));
}

// The size narrows to the contest's two squares or to every other size; a file that cannot be
// read has none. It goes along with the other filters.
TEST(LibraryFilter, NarrowsToASize) {
    LibraryModel model;
    LibraryItem wide = Item("wide.txt", 16, "", 0);
    wide.entry.width = 32;
    model.Append({Item("apec2016.txt", 16, "APEC", 2016),
                  Item("japan2019hef.txt", 32, "All Japan", 2019, {"one_goal_entrance"}),
                  Item("tiny.maze", 5, "", 0, {"start_cell"}), wide,
                  Item("broken.txt", 0, "", 0, {}, "broken.txt: line 2")});
    LibraryFilter filter;
    filter.setSourceModel(&model);
    filter.sort(LibraryModel::Name, Qt::AscendingOrder);
    const auto shownFor = [&filter](LibraryFilter::Size size) {
        filter.SetSize(size);
        return Shown(filter);
    };
    EXPECT_EQ(shownFor(LibraryFilter::Size::Sixteen), QStringList{"apec2016.txt"});
    EXPECT_EQ(shownFor(LibraryFilter::Size::ThirtyTwo), QStringList{"japan2019hef.txt"});
    EXPECT_EQ(shownFor(LibraryFilter::Size::Other), (QStringList{"tiny.maze", "wide.txt"}));
    filter.SetVerdict(LibraryFilter::Verdict::Failed);
    EXPECT_EQ(Shown(filter), QStringList{"tiny.maze"});
    filter.SetVerdict(LibraryFilter::Verdict::Any);
    EXPECT_EQ(shownFor(LibraryFilter::Size::Any).size(), 5);
}

bool WaitForScan(MazeLibraryWindow& window) {
    QSignalSpy finished(&window, &MazeLibraryWindow::ScanFinished);
    return window.Scanning() ? finished.wait(10000) : true;
}

TEST(MazeLibraryWindow, ScansTheTreeListsBrokenFilesAndOpensTheChosenOnes) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("mazes/old"));
    WriteFile(dir.filePath(QStringLiteral("mazes/small.txt")), kSmall);
    WriteFile(dir.filePath(QStringLiteral("mazes/old/copy.txt")), kSmall);
    WriteFile(dir.filePath(QStringLiteral("mazes/broken.txt")), "o---o\n| S \no---o\n");
    MazeLibraryWindow window(nullptr, dir.filePath(QStringLiteral("cache")));
    window.SetFolders({});
    EXPECT_TRUE(window.findChild<QLabel*>(QStringLiteral("EmptyHint"))
                    ->text()
                    .contains(MazeLibraryWindow::CloneCommand()));

    window.SetFolders({dir.filePath(QStringLiteral("mazes"))});
    ASSERT_TRUE(WaitForScan(window));
    auto* table = window.findChild<QTableView*>(QStringLiteral("MazeTable"));
    EXPECT_EQ(window.findChild<QStackedWidget*>(QStringLiteral("LibraryStack"))->currentWidget(),
              table);
    ASSERT_EQ(table->model()->rowCount(), 3);
    // Sorted by folder, then as found.
    EXPECT_EQ(Shown(window.Filter()), (QStringList{"broken.txt", "small.txt", "copy.txt"}));
    EXPECT_TRUE(table->model()
                    ->index(0, LibraryModel::Verdict)
                    .data()
                    .toString()
                    .startsWith(QStringLiteral("読めません: ")));
    EXPECT_TRUE(table->model()
                    ->index(1, LibraryModel::Name)
                    .data(Qt::ToolTipRole)
                    .toString()
                    .contains(QStringLiteral("と同じ迷路")));
    EXPECT_FALSE(table->model()->index(1, LibraryModel::Name).data(Qt::DecorationRole).isNull());
    EXPECT_EQ(window.Folders(), QStringList{dir.filePath(QStringLiteral("mazes"))});

    QSignalSpy opened(&window, &MazeLibraryWindow::OpenRequested);
    window.show();
    table->setFocus();
    table->selectRow(1);
    table->selectionModel()->select(table->model()->index(2, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::keyClick(table, Qt::Key_Return);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0][0].toStringList(),
              (QStringList{dir.filePath(QStringLiteral("mazes/small.txt")),
                           dir.filePath(QStringLiteral("mazes/old/copy.txt"))}));
    window.SetFolders({});  // leaves the settings as they were
}

QStringList PathsOf(const QMimeData& data) {
    QStringList paths;
    for (const QUrl& url : data.urls()) paths.append(url.toLocalFile());
    return paths;
}

// The grid shows the table's rows in the table's order and shares its selection: what is picked
// in one is picked in the other, opened by a double click or Enter in the grid, dragged as the
// same files, and previewed; the choice of view is kept.
TEST(MazeLibraryWindow, TheGridSharesTheTablesRowsSelectionAndOpening) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("mazes"));
    QByteArray other = kSmall;
    other.replace("o   o---o   o", "o   o   o   o");
    WriteFile(dir.filePath(QStringLiteral("mazes/a.txt")), kSmall);
    WriteFile(dir.filePath(QStringLiteral("mazes/b.txt")), other);
    WriteFile(dir.filePath(QStringLiteral("mazes/c.txt")), "o---o\n| S \no---o\n");
    auto window =
        std::make_unique<MazeLibraryWindow>(nullptr, dir.filePath(QStringLiteral("cache")));
    window->SetFolders({dir.filePath(QStringLiteral("mazes"))});
    ASSERT_TRUE(WaitForScan(*window));
    window->SetView(MazeLibraryWindow::View::Grid);
    window->show();
    auto* table = window->findChild<QTableView*>(QStringLiteral("MazeTable"));
    auto* grid = window->findChild<QListView*>(QStringLiteral("MazeGrid"));
    auto* stack = window->findChild<QStackedWidget*>(QStringLiteral("LibraryStack"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(stack->currentWidget(), grid);
    EXPECT_EQ(grid->model(), table->model());
    EXPECT_EQ(grid->selectionModel(), table->selectionModel());
    ASSERT_EQ(grid->model()->rowCount(), 3);
    // Every file has a picture, the unreadable one too.
    for (int row = 0; row < 3; ++row) {
        EXPECT_FALSE(
            grid->model()->index(row, grid->modelColumn()).data(Qt::DecorationRole).isNull());
    }

    QSignalSpy open(window.get(), &MazeLibraryWindow::OpenRequested);
    // A click and a Ctrl+click in the grid pick whole rows of the table.
    const QModelIndex first = grid->model()->index(0, grid->modelColumn());
    const QModelIndex second = grid->model()->index(1, grid->modelColumn());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(first).center());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      grid->visualRect(second).center());
    ASSERT_EQ(table->selectionModel()->selectedRows().size(), 2);
    const QStringList both = {dir.filePath(QStringLiteral("mazes/a.txt")),
                              dir.filePath(QStringLiteral("mazes/b.txt"))};
    std::unique_ptr<QMimeData> dragged(
        grid->model()->mimeData(grid->selectionModel()->selectedIndexes()));
    EXPECT_EQ(PathsOf(*dragged), both);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Return);
    ASSERT_EQ(open.size(), 1);
    EXPECT_EQ(open[0][0].toStringList(), both);

    // Sorted from the grid's own controls, a double click opens the file under the pointer.
    auto* sortBox = window->findChild<QComboBox*>(QStringLiteral("SortBox"));
    EXPECT_TRUE(sortBox->isVisible());
    sortBox->setCurrentIndex(LibraryModel::Name);
    emit sortBox->activated(LibraryModel::Name);
    QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("SortOrderButton")),
                      Qt::LeftButton);
    EXPECT_EQ(Shown(window->Filter()), (QStringList{"c.txt", "b.txt", "a.txt"}));
    const QModelIndex top = grid->model()->index(1, grid->modelColumn());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(top).center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(top).center());
    ASSERT_EQ(open.size(), 2);
    EXPECT_EQ(open[1][0].toStringList(), QStringList{dir.filePath(QStringLiteral("mazes/b.txt"))});
    EXPECT_FALSE(window->findChild<QLabel*>(QStringLiteral("Preview"))->pixmap().isNull());

    // Back in the table the same row is chosen; the view chosen last is the next window's.
    QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("ListViewButton")),
                      Qt::LeftButton);
    EXPECT_EQ(stack->currentWidget(), table);
    EXPECT_EQ(table->selectionModel()->selectedRows(),
              QModelIndexList{table->model()->index(1, 0)});
    EXPECT_FALSE(sortBox->isVisible());
    window->SetView(MazeLibraryWindow::View::Grid);
    window = std::make_unique<MazeLibraryWindow>(nullptr, dir.filePath(QStringLiteral("cache")));
    EXPECT_EQ(window->CurrentView(), MazeLibraryWindow::View::Grid);
    window->SetView(MazeLibraryWindow::View::List);
    window->SetFolders({});
}

// A 32 x 32 maze is drawn 483 pixels square: beside the list it is made smaller to fit whole,
// and never drawn larger than its maze window draws it.
TEST(MazePreview, FitsThePictureToItsRoomWithoutEnlargingIt) {
    MazePreview preview;
    preview.setContentsMargins(0, 0, 0, 0);
    preview.resize(250, 300);
    preview.show();  // a hidden widget hears of its resizing only when shown
    QImage picture(483, 483, QImage::Format_RGB32);
    picture.fill(Qt::red);
    preview.SetPicture(picture);
    EXPECT_EQ(preview.pixmap().size(), QSize(250, 250));
    preview.resize(700, 600);
    EXPECT_EQ(preview.pixmap().size(), QSize(483, 483));
    preview.SetMessage(QStringLiteral("broken.txt: line 2"));
    EXPECT_TRUE(preview.pixmap().isNull());
    preview.resize(260, 260);
    EXPECT_TRUE(preview.pixmap().isNull());  // the old picture does not come back
}

TEST(MazeLibraryWindow, OpensFromTheFileMenuAndItsChoiceOpensMazeWindows) {
    QTemporaryDir dir;
    StartedApplication app;
    TMainForm& main = app.main();
    QAction* item = main.findChild<QAction*>(QStringLiteral("FileLibraryItem"));
    ASSERT_NE(item, nullptr);
    item->trigger();
    auto* window = main.findChild<MazeLibraryWindow*>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());

    const QString path = dir.filePath(QStringLiteral("a.maz"));
    WriteFile(path, QByteArray(1024, '\0'));
    const qsizetype before = main.MazeWindows().size();
    emit window->OpenRequested({path});
    ASSERT_EQ(main.MazeWindows().size(), before + 1);
    EXPECT_EQ(QString::fromStdString(main.MazeWindows().last()->Caption()), path);
}

}  // namespace
}  // namespace varnok
