/*
 * Turns a maze window's surface into a PNG file. MazePicture enlarges the surface by copying
 * pixels, PictureFileName proposes where the file goes, and WritePng encodes the image in memory
 * before it hands the bytes to WriteAtomically, so a failed encoding never touches the disk.
 */
#include "ui/maze/MazePicture.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <span>

#include "files/AtomicWrite.h"

namespace varnok {

QImage MazePicture(const QImage& surface, int scale) {
    // A scale of 1 or less returns the surface as it is, without scaling.
    if (scale <= 1) return surface;
    // FastTransformation takes the nearest pixel, so at scale 2 a 483 x 483 surface becomes 966 x
    // 966, with each pixel a sharp 2 x 2 block.
    return surface.scaled(surface.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QString PictureFileName(const QString& mazeCaption, const QString& suffix) {
    const QFileInfo file(mazeCaption);
    const QString name = file.completeBaseName() + suffix;
    // An absolute caption keeps the picture beside the maze file: "/m/a.maz" with suffix "_x"
    // gives "/m/a_x".
    if (file.isAbsolute()) return file.dir().filePath(name);
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The home folder stands in when the platform names no pictures folder or that folder does not
    // exist.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
    return QDir(folder).filePath(name);
}

std::optional<QString> WritePng(const QString& path, const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return QCoreApplication::translate("MazePicture", "PNG 形式に変換できません");
    const std::span<const uint8_t> data(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                        static_cast<size_t>(bytes.size()));
    // A returned string is the reason the write failed; nullopt means the file was written.
    if (const std::optional<std::string> reason = WriteAtomically(path.toStdString(), data)) {
        return QString::fromStdString(*reason);
    }
    return std::nullopt;
}

}  // namespace varnok
