#include "ui/library/MazePreview.h"

#include <QPixmap>

namespace varnok {

MazePreview::MazePreview(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    // The picture follows the room it is given, never the other way round.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setMinimumSize(200, 200);
}

void MazePreview::SetPicture(const QImage& picture) {
    picture_ = picture;
    Fit();
}

void MazePreview::SetMessage(const QString& message) {
    picture_ = QImage();
    setText(message);
}

void MazePreview::Clear() {
    picture_ = QImage();
    clear();
}

void MazePreview::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    if (!picture_.isNull()) Fit();
}

// Smaller to fit, never larger: the lines stay as sharp as the maze window draws them.
void MazePreview::Fit() {
    if (picture_.isNull()) return;
    const QSize room = contentsRect().size();
    if (picture_.width() <= room.width() && picture_.height() <= room.height()) {
        setPixmap(QPixmap::fromImage(picture_));
        return;
    }
    setPixmap(
        QPixmap::fromImage(picture_.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

}  // namespace varnok
