#pragma once
// The scan of the library's folders on worker threads: every maze file found, read, checked and
// given its thumbnail (from the cache when it is current). Items come out as they are ready, on
// the thread that started the scan, so the window fills in while the scan goes on. After a whole
// scan the thumbnail cache is pruned on the worker (the destructor waits for that, or stops it).

#include <QImage>
#include <QObject>
#include <QStringList>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "files/LibraryEntry.h"
#include "ui/library/ThumbnailCache.h"

namespace varnok {

struct LibraryItem {
    LibraryEntry entry;
    QImage thumbnail;  // null for a file that could not be read
};

class LibraryScanJob : public QObject {
    Q_OBJECT

public:
    LibraryScanJob(QStringList folders, ThumbnailCache cache, QObject* parent = nullptr);
    // Stops the workers and waits for them; items not yet delivered are dropped.
    ~LibraryScanJob() override;

    void Start();
    bool Running() const { return running_; }

signals:
    // The number of files found, once the folders have been listed.
    void Counted(int total);
    // Items in the order of the files, in batches as they are ready.
    void ItemsReady(const std::vector<varnok::LibraryItem>& items);
    // The whole scan is done: problems are folders that could not be read; duplicates marked.
    void Finished(const QStringList& problems);
    // The thumbnail cache has been pruned after the scan: removed thumbnails.
    void CachePruned(int removed);

private:
    struct Shared;
    QStringList folders_;
    ThumbnailCache cache_;
    std::shared_ptr<Shared> shared_;
    std::vector<std::jthread> workers_;
    bool running_ = false;
};

}  // namespace varnok
