#pragma once
// The status bar's text, paced: a run sets it for every cell, hundreds of times a second at its
// fastest, and each text set is laid out and painted again. A paced text goes up at once when
// none went up this frame, else at the frame's end, the latest one winning; a text shown at once
// goes up as it comes and drops a paced one still waiting.

#include <QString>
#include <QTimer>

class QStatusBar;

namespace varnok {

class StatusTextPacer {
public:
    explicit StatusTextPacer(QStatusBar& bar);

    void Show(const QString& text);
    void ShowPaced(const QString& text);
    // Shows the paced text still waiting, if any, now: a run's last count goes up with its report.
    void ShowWaiting();
    // The frame's length; 0 shows every paced text at once (a test that reads each count).
    void SetFrameMilliseconds(int milliseconds);

private:
    void FrameEnded();

    QStatusBar& bar_;
    QTimer frame_;
    QString waiting_;
    bool hasWaiting_ = false;
};

}  // namespace varnok
