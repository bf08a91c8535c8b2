#pragma once
// The selected maze of the library at the size its maze window draws it, made smaller when the
// room beside the list is smaller (a 32 x 32 maze is 483 pixels square), or a file's error.

#include <QImage>
#include <QLabel>

namespace varnok {

class MazePreview : public QLabel {
    Q_OBJECT

public:
    explicit MazePreview(QWidget* parent = nullptr);

    void SetPicture(const QImage& picture);
    void SetMessage(const QString& message);
    void Clear();
    // The picture as drawn, before it is fitted to the room.
    const QImage& Picture() const { return picture_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Fit();
    QImage picture_;
};

}  // namespace varnok
