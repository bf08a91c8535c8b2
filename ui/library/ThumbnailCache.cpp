#include "ui/library/ThumbnailCache.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QStandardPaths>
#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "files/LibraryEntry.h"
#include "ui/library/MazeThumbnail.h"
#include "ui/maze/Canvas.h"
#include "ui/maze/MazeDrawing.h"

namespace varnok {

namespace {

// The PNG text that names the file a thumbnail shows.
const QString kSourceKey = QStringLiteral("Varnok-Source");

bool IsThumbnailName(const QString& name) {
    static const QRegularExpression kName(QStringLiteral("^[0-9a-f]{40}\\.png$"));
    return kName.match(name).hasMatch();
}

}  // namespace

ThumbnailCache::ThumbnailCache(QString folder) : folder_(std::move(folder)) {}

QString ThumbnailCache::DefaultFolder() {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return cache.isEmpty() ? QString() : cache + QStringLiteral("/thumbnails");
}

QString ThumbnailCache::KeyName(const std::string& path, uintmax_t bytes, int64_t modified) {
    QCryptographicHash key(QCryptographicHash::Sha1);
    // The thumbnail's size is part of the key: thumbnails of another size are never taken.
    key.addData(QByteArray::number(kThumbnailSize) + '\n');
    key.addData(QByteArray::fromStdString(path));
    key.addData(QByteArray::number(static_cast<qulonglong>(bytes)) + '\n');
    key.addData(QByteArray::number(static_cast<qlonglong>(modified)));
    return QString::fromLatin1(key.result().toHex()) + QStringLiteral(".png");
}

QString ThumbnailCache::FileNameOf(const LibraryEntry& entry) {
    return KeyName(entry.path, entry.bytes, entry.modified);
}

QString ThumbnailCache::FileOf(const LibraryEntry& entry) const {
    return folder_ + QLatin1Char('/') + FileNameOf(entry);
}

std::optional<QImage> ThumbnailCache::Find(const LibraryEntry& entry) const {
    if (folder_.isEmpty() || !entry.Readable()) return std::nullopt;
    QFile file(FileOf(entry));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    // A PNG ends with its IEND chunk: a file cut short by a crash does not, and is drawn again.
    static const QByteArray kEnd = QByteArray::fromHex("0000000049454e44ae426082");
    QImage image;
    if (!bytes.endsWith(kEnd) || !image.loadFromData(bytes, "PNG")) return std::nullopt;
    return image;
}

QImage ThumbnailCache::Get(const LibraryEntry& entry, bool* cached) const {
    Canvas scratch(kSurfaceSize, kSurfaceSize);
    return Get(entry, scratch, cached);
}

QImage ThumbnailCache::Get(const LibraryEntry& entry, Canvas& scratch, bool* cached) const {
    if (std::optional<QImage> kept = Find(entry)) {
        if (cached != nullptr) *cached = true;
        return *kept;
    }
    if (cached != nullptr) *cached = false;
    QImage image = DrawMazeThumbnail(entry, scratch);
    if (image.isNull() || folder_.isEmpty()) return image;
    image.setText(kSourceKey, QString::fromStdString(entry.path));
    Write(image, FileOf(entry));
    return image;
}

// Written beside under a name of its own and renamed into place, so that a scan running at the
// same time never meets half a picture; not synced, as a crash can only tear a file Find refuses.
void ThumbnailCache::Write(const QImage& image, const QString& path) const {
    QDir().mkpath(folder_);
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    if (!file.open() || !image.save(&file, "PNG") || !file.flush()) return;
    std::error_code error;
    std::filesystem::rename(file.fileName().toStdString(), path.toStdString(), error);
    if (!error) file.setAutoRemove(false);
}

ThumbnailCache::Pruned ThumbnailCache::Prune(const QSet<QString>& inUse, int64_t maxBytes,
                                             const std::atomic<bool>* stop) const {
    Pruned pruned;
    if (folder_.isEmpty()) return pruned;
    const auto stopped = [stop] { return stop != nullptr && stop->load(); };
    // A thumbnail is current while the file it names is there with the size and time it was
    // drawn from: its own name is then the name that file would be given now.
    const auto current = [](const QString& thumbnail, const QString& name) {
        const std::string source = QImageReader(thumbnail, "PNG").text(kSourceKey).toStdString();
        if (source.empty()) return false;
        std::error_code error;
        const uintmax_t bytes = std::filesystem::file_size(source, error);
        if (error) return false;
        const auto modified = std::filesystem::last_write_time(source, error);
        if (error) return false;
        return KeyName(source, bytes, modified.time_since_epoch().count()) == name;
    };
    struct Kept {
        QString path;
        int64_t bytes;
        QDateTime written;
        bool inUse;
    };
    std::vector<Kept> kept;
    int64_t total = 0;
    const QFileInfoList files =
        QDir(folder_).entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::NoSort);
    for (const QFileInfo& file : files) {
        if (stopped()) return pruned;
        const QString name = file.fileName();
        if (file.isSymLink() || !IsThumbnailName(name)) continue;
        const bool used = inUse.contains(name);
        if (!used && !current(file.filePath(), name)) {
            if (QFile::remove(file.filePath())) ++pruned.removed;
            continue;
        }
        kept.push_back({file.filePath(), file.size(), file.lastModified(), used});
        total += file.size();
    }
    // Over the bound: the oldest of those not in use go first.
    std::sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) {
        if (a.inUse != b.inUse) return b.inUse;
        return a.written < b.written;
    });
    for (const Kept& file : kept) {
        if (total <= maxBytes || file.inUse || stopped()) break;
        if (QFile::remove(file.path)) {
            ++pruned.removed;
            total -= file.bytes;
        }
    }
    pruned.keptBytes = total;
    return pruned;
}

}  // namespace varnok
