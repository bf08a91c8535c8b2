#pragma once
// Asks how a run becomes an animated GIF: both windows side by side or the info window alone,
// the delay of a frame and the range of steps. The controls keep their values between showings
// except the range, which Prepare sets to the whole run.

#include <QDialog>

#include "ui/replay/RunGifExport.h"

class QComboBox;
class QPushButton;
class QSpinBox;

namespace varnok {

class GifExportDialog : public QDialog {
    Q_OBJECT
public:
    explicit GifExportDialog(QWidget* owner);

    QComboBox* LayoutBox = nullptr;  // 0: side by side, 1: the info window alone
    QSpinBox* DelayBox = nullptr;    // milliseconds per frame
    QSpinBox* FromBox = nullptr;
    QSpinBox* ToBox = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;

    // A run of steps steps: the range spans all of them.
    void Prepare(int steps);
    RunGifOptions Options() const;
};

}  // namespace varnok
