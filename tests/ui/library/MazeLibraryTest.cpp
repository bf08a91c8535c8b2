// The maze library: thumbnails kept by path, size and modification time; the filter and the
// sort of its table; the window's scan over a folder tree and what it opens.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>

#include "files/LibraryEntry.h"
#include "tests/ui/GuiHelpers.h"
#include "ui/library/LibraryFilter.h"
#include "ui/library/LibraryModel.h"
#include "ui/library/MazeLibraryWindow.h"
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
