#pragma once
// The run driver's host on Qt: message processing on the Qt event loop, a pause that blocks
// until the next event or timer tick, the main window's status bar, parentless non-modal
// message boxes, and the maze windows of the main window.

#include <QList>
#include <QPointer>

#include "run/RunHistory.h"
#include "run/RunHost.h"

class QMessageBox;

namespace varnok {

class TMainForm;
class TMDIChild;

class QtRunHost final : public RunHost {
public:
    explicit QtRunHost(TMainForm& mainForm) : mainForm_(mainForm) {}

    bool ShowRunSettings() override;
    MazeDocument* ActiveMazeWindow() override;
    MazeDocument* CreateMazeWindow() override;
    void PlaceInfoWindow(MazeDocument& maze, MazeDocument& info) override;
    void CloseMazeWindow(MazeDocument& window) override;
    void PumpMessages() override;
    void WaitForMessages() override;
    void DrawMaze(MazeDocument& window) override;
    void DrawRoute(MazeDocument& window, const RouteCodes& route, int index, int cell,
                   uint8_t heading, bool blue) override;
    void DrawMouse(MazeDocument& window, int cell, uint8_t heading) override;
    void DrawStepNumbers(MazeDocument& window) override;
    void SetStatusText(const std::string& text) override;
    void ShowMessageBox(const std::string& text, const std::string& caption) override;
    // The box of a run's result as ShowMessageBox shows it, without waiting for it to close.
    QMessageBox* ShowResultBox(const QString& text, const QString& caption);
    // A fresh history for every run; the one before is dropped.
    std::shared_ptr<RunHistory> StartHistory() override;

    // The history of the last run and the true maze and info window it was made on (references
    // that die with their windows); null before the first run.
    std::shared_ptr<const RunHistory> LastHistory() const { return history_; }
    const MazeDocumentRef& LastRunMaze() const { return historyMaze_; }
    const MazeDocumentRef& LastRunInfo() const { return historyInfo_; }

    // Closes the message boxes still up (their callers go on); used when the application ends.
    void CloseMessageBoxes();
    // The next run starts with the run settings as they stand, without showing the dialog (a
    // combination chosen in the comparison window).
    void SkipRunSettingsOnce() { skipRunSettings_ = true; }

private:
    // Every document the driver is handed is one of our windows.
    static TMDIChild& Child(MazeDocument& window);

    TMainForm& mainForm_;
    QList<QPointer<QMessageBox>> boxes_;
    bool skipRunSettings_ = false;
    std::shared_ptr<RunHistory> history_;
    MazeDocumentRef historyMaze_;
    MazeDocumentRef historyInfo_;
};

}  // namespace varnok
