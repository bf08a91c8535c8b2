#include "ui/library/LibraryScanJob.h"

#include <QMetaObject>
#include <mutex>
#include <optional>

#include "files/LibraryScan.h"
#include "ui/maze/Canvas.h"
#include "ui/maze/MazeDrawing.h"

namespace varnok {

// What the workers share; kept alive by them until the last one ends.
struct LibraryScanJob::Shared {
    std::vector<LibraryFile> files;
    std::vector<std::optional<LibraryItem>> done;
    std::atomic<size_t> next{0};
    std::atomic<bool> stop{false};
    std::mutex mutex;
    size_t delivered = 0;  // items before this one have been handed out
    int workersLeft = 0;
    std::vector<std::string> problems;
    QSet<QString> thumbnails;  // the cache's files of the entries read
};

LibraryScanJob::LibraryScanJob(QStringList folders, ThumbnailCache cache, QObject* parent)
    : QObject(parent), folders_(std::move(folders)), cache_(std::move(cache)) {
    qRegisterMetaType<std::vector<varnok::LibraryItem>>();
}

LibraryScanJob::~LibraryScanJob() {
    if (shared_) shared_->stop = true;
    workers_.clear();  // joins
}

void LibraryScanJob::Start() {
    running_ = true;
    shared_ = std::make_shared<Shared>();
    const unsigned count = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
    shared_->workersLeft = static_cast<int>(count);
    std::vector<std::filesystem::path> roots;
    for (const QString& folder : folders_) roots.emplace_back(folder.toStdString());

    // The first worker lists the folders; all of them then take files in turn. Items are
    // handed to this thread in file order, each batch as soon as its items and all before are
    // ready.
    // The destructor joins the workers before this object goes, so they may post to it; what
    // they post after it has gone is dropped with it.
    LibraryScanJob* self = this;
    auto listed = std::make_shared<std::once_flag>();
    for (unsigned w = 0; w < count; ++w) {
        workers_.emplace_back([shared = shared_, cache = cache_, roots, self, listed] {
            std::call_once(*listed, [&] {
                shared->files = ListLibraryFiles(roots, shared->problems);
                shared->done.resize(shared->files.size());
                const int total = static_cast<int>(shared->files.size());
                QMetaObject::invokeMethod(self, [self, total] { emit self->Counted(total); });
            });
            Canvas scratch(kSurfaceSize, kSurfaceSize);  // every thumbnail of this worker
            while (!shared->stop) {
                const size_t i = shared->next++;
                if (i >= shared->files.size()) break;
                LibraryItem item;
                item.entry = ReadLibraryEntry(shared->files[i].path, shared->files[i].root);
                item.thumbnail = cache.Get(item.entry, scratch);
                const QString thumbnail =
                    item.entry.Readable() ? ThumbnailCache::FileNameOf(item.entry) : QString();
                std::vector<LibraryItem> batch;
                {
                    const std::lock_guard lock(shared->mutex);
                    if (!thumbnail.isEmpty()) shared->thumbnails.insert(thumbnail);
                    shared->done[i] = std::move(item);
                    while (shared->delivered < shared->done.size() &&
                           shared->done[shared->delivered]) {
                        batch.push_back(std::move(*shared->done[shared->delivered]));
                        shared->done[shared->delivered].reset();
                        ++shared->delivered;
                    }
                }
                if (!batch.empty()) {
                    QMetaObject::invokeMethod(
                        self, [self, batch = std::move(batch)] { emit self->ItemsReady(batch); });
                }
            }
            {
                const std::lock_guard lock(shared->mutex);
                if (--shared->workersLeft > 0 || shared->stop) return;
            }
            // The last worker: every other has ended.
            QStringList problems;
            for (const std::string& problem : shared->problems) {
                problems.append(QString::fromStdString(problem));
            }
            QMetaObject::invokeMethod(self, [self, problems] {
                self->running_ = false;
                emit self->Finished(problems);
            });
            // Once the window has all it shows, the cache sheds what no file needs any more.
            const ThumbnailCache::Pruned pruned =
                cache.Prune(shared->thumbnails, ThumbnailCache::kMaxBytes, &shared->stop);
            if (shared->stop) return;
            QMetaObject::invokeMethod(self,
                                      [self, pruned] { emit self->CachePruned(pruned.removed); });
        });
    }
}

}  // namespace varnok
