// The maze library's scan of 600 maze files on the worker threads, as the window runs it: the
// files listed, read and checked, and their thumbnails drawn and kept (cold) or taken from the
// cache (cached); and the pruning of a cache whose 600 thumbnails the library no longer shows, each
// checked against its file. VARNOK_LIBRARY_FOLDER names another folder to scan instead (a clone of
// the public archive, say).

#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QTemporaryDir>
#include <cstdlib>

#include "core/RandomMaze.h"
#include "files/MazeFile.h"
#include "ui/library/LibraryScanJob.h"

namespace varnok {
namespace {

// 600 random contest mazes, half of them 16 x 16, in two folders.
const QString& MazeFolder() {
    static QTemporaryDir dir;
    static const QString folder = [] {
        if (const char* own = std::getenv("VARNOK_LIBRARY_FOLDER")) return QString::fromUtf8(own);
        for (int i = 0; i < 600; ++i) {
            const int size = i % 2 == 0 ? 16 : 32;
            const QString path = dir.filePath(
                QStringLiteral("mazes/%1/random-%2.maz").arg(size).arg(i, 3, 10, QLatin1Char('0')));
            QDir().mkpath(QFileInfo(path).path());
            const RandomMaze maze = GenerateRandomMaze(size, size, static_cast<uint64_t>(i));
            WriteMazeFile(path.toStdString(), maze.maze, 1);
        }
        return dir.filePath(QStringLiteral("mazes"));
    }();
    return folder;
}

// One whole scan; the number of items found.
int Scan(const QString& cacheFolder) {
    LibraryScanJob job({MazeFolder()}, ThumbnailCache(cacheFolder));
    int items = 0;
    QEventLoop loop;
    QObject::connect(&job, &LibraryScanJob::ItemsReady,
                     [&items](const std::vector<LibraryItem>& batch) {
                         items += static_cast<int>(batch.size());
                     });
    QObject::connect(&job, &LibraryScanJob::Finished, &loop, &QEventLoop::quit);
    job.Start();
    loop.exec();
    return items;
}

void LibraryScanCold(benchmark::State& state) {
    MazeFolder();
    int items = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir cache;
        state.ResumeTiming();
        items = Scan(cache.path());
    }
    state.counters["files"] = items;
}
BENCHMARK(LibraryScanCold)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void LibraryScanCached(benchmark::State& state) {
    QTemporaryDir cache;
    Scan(cache.path());
    int items = 0;
    for (auto _ : state) items = Scan(cache.path());
    state.counters["files"] = items;
}
BENCHMARK(LibraryScanCached)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// The worst case of the pruning after a scan: no thumbnail is in use (the folder was taken out of
// the library), so each is read for the file it names and that file looked at; all stay.
void LibraryCachePrune(benchmark::State& state) {
    QTemporaryDir folder;
    Scan(folder.path());
    const ThumbnailCache cache(folder.path());
    ThumbnailCache::Pruned pruned;
    for (auto _ : state) pruned = cache.Prune({}, ThumbnailCache::kMaxBytes);
    state.counters["removed"] = pruned.removed;
    state.counters["kept_kb"] = static_cast<double>(pruned.keptBytes) / 1024.0;
}
BENCHMARK(LibraryCachePrune)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
}  // namespace varnok
