#pragma once
// Thumbnails kept on disk as PNG files, one per maze file, named after a key made of the file's
// path, size and modification time: a file changed since gets a new thumbnail, and a stale one
// is never shown. Safe to use from several threads (each call touches one file of its own).

#include <QImage>
#include <QString>
#include <optional>

namespace varnok {

struct LibraryEntry;

class ThumbnailCache {
public:
    // folder: where the PNG files go; created when the first one is written.
    explicit ThumbnailCache(QString folder);
    // The user's cache folder for Varnok's thumbnails.
    static QString DefaultFolder();

    // The thumbnail kept for the entry as it is now, if any.
    std::optional<QImage> Find(const LibraryEntry& entry) const;
    // The kept thumbnail, or one drawn now and kept (cached tells which). Null for an entry
    // that could not be read. A thumbnail that cannot be written is still returned.
    QImage Get(const LibraryEntry& entry, bool* cached = nullptr) const;

    QString FileOf(const LibraryEntry& entry) const;

private:
    QString folder_;
};

}  // namespace varnok
