#pragma once
// Thumbnails kept on disk as PNG files, one per maze file, named after a key made of the file's
// path, size and modification time: a file changed since gets a new thumbnail, and a stale one
// is never shown. Safe to use from several threads (each call touches one file of its own).
// The cache can always be drawn again, so it is written without waiting for the disk: a file torn
// by a crash (cut short, or empty) is not taken and is drawn and written again.
// Each thumbnail names the file it shows, so that the cache can be pruned of thumbnails whose file
// is gone or changed; pruning only ever removes thumbnails of its own folder.

#include <QImage>
#include <QSet>
#include <QString>
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

namespace varnok {

class Canvas;
struct LibraryEntry;

class ThumbnailCache {
public:
    // folder: where the PNG files go; created when the first one is written. Empty: nothing is
    // kept, every thumbnail is drawn.
    explicit ThumbnailCache(QString folder);
    // The user's cache folder for Varnok's thumbnails; empty when the system names none.
    static QString DefaultFolder();

    // The thumbnail kept for the entry as it is now, if any.
    std::optional<QImage> Find(const LibraryEntry& entry) const;
    // The kept thumbnail, or one drawn now and kept (cached tells which). Null for an entry
    // that could not be read. A thumbnail that cannot be written is still returned.
    QImage Get(const LibraryEntry& entry, bool* cached = nullptr) const;
    // The same, drawing on scratch (kSurfaceSize square), which a scan keeps for its thumbnails.
    QImage Get(const LibraryEntry& entry, Canvas& scratch, bool* cached = nullptr) const;

    QString FileOf(const LibraryEntry& entry) const;
    // The name of that file within the folder.
    static QString FileNameOf(const LibraryEntry& entry);

    // What the cache may hold of thumbnails the library does not show at present.
    static constexpr int64_t kMaxBytes = 32 * 1024 * 1024;

    struct Pruned {
        int removed = 0;        // thumbnails removed
        int64_t keptBytes = 0;  // the size of those left
    };
    // Removes the thumbnails of files that are gone or changed since; then, while the folder
    // holds more than maxBytes, the oldest of those not named in inUse (file names within the
    // folder, as FileNameOf gives them). The thumbnails in use stay, whatever their size. Only
    // files of the folder itself named as thumbnails are touched: links and other files stay.
    // Stops early when stop becomes true.
    Pruned Prune(const QSet<QString>& inUse, int64_t maxBytes,
                 const std::atomic<bool>* stop = nullptr) const;

private:
    void Write(const QImage& image, const QString& path) const;
    static QString KeyName(const std::string& path, uintmax_t bytes, int64_t modified);
    QString folder_;
};

}  // namespace varnok
