#include "ui/library/ThumbnailCache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

#include "files/LibraryEntry.h"
#include "ui/library/MazeThumbnail.h"

namespace varnok {

ThumbnailCache::ThumbnailCache(QString folder) : folder_(std::move(folder)) {}

QString ThumbnailCache::DefaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
           QStringLiteral("/thumbnails");
}

QString ThumbnailCache::FileOf(const LibraryEntry& entry) const {
    QCryptographicHash key(QCryptographicHash::Sha1);
    // The thumbnail's size is part of the key: thumbnails of another size are never taken.
    key.addData(QByteArray::number(kThumbnailSize) + '\n');
    key.addData(QByteArray::fromStdString(entry.path));
    key.addData(QByteArray::number(static_cast<qulonglong>(entry.bytes)) + '\n');
    key.addData(QByteArray::number(static_cast<qlonglong>(entry.modified)));
    return folder_ + QLatin1Char('/') + QString::fromLatin1(key.result().toHex()) +
           QStringLiteral(".png");
}

std::optional<QImage> ThumbnailCache::Find(const LibraryEntry& entry) const {
    QImage image;
    if (!entry.Readable() || !image.load(FileOf(entry), "PNG")) return std::nullopt;
    return image;
}

QImage ThumbnailCache::Get(const LibraryEntry& entry, bool* cached) const {
    if (std::optional<QImage> kept = Find(entry)) {
        if (cached != nullptr) *cached = true;
        return *kept;
    }
    if (cached != nullptr) *cached = false;
    QImage image = DrawMazeThumbnail(entry);
    if (image.isNull()) return image;
    // Written whole or not at all, so that a reader never meets half a picture.
    QDir().mkpath(folder_);
    QSaveFile file(FileOf(entry));
    if (file.open(QIODevice::WriteOnly) && image.save(&file, "PNG")) file.commit();
    return image;
}

}  // namespace varnok
