#pragma once
// A host without a window system, for the command-line runner: maze windows live in memory,
// message boxes are recorded, and a pause costs nothing (each wait is one simulated timer tick).

#include <memory>
#include <string>
#include <vector>

#include "RunHistory.h"
#include "RunHost.h"
#include "RunState.h"

namespace varnok {

class HeadlessHost final : public RunHost {
public:
    struct ShownMessage {
        std::string caption;
        std::string text;
    };

    explicit HeadlessHost(RunState& state) : state_(state) {}

    // A new document window, made active (as File New or File Open leave it).
    MazeDocument& AddDocument();
    void Activate(MazeDocument& window);
    size_t WindowCount() const { return windows_.size(); }
    const std::vector<ShownMessage>& Messages() const { return messages_; }

    MazeDocument* ActiveMazeWindow() override { return active_; }
    // Like an MDI child, the new window becomes the active one.
    MazeDocument* CreateMazeWindow() override;
    void CloseMazeWindow(MazeDocument& window) override;
    // No queue to wait on: one tick of the timer passes.
    void WaitForMessages() override { state_.Timer1Timer(); }
    void ShowMessageBox(const std::string& text, const std::string& caption) override;
    // The next runs record into history (null: they record nothing).
    void RecordInto(std::shared_ptr<RunHistory> history) { history_ = std::move(history); }
    std::shared_ptr<RunHistory> StartHistory() override { return history_; }

private:
    RunState& state_;
    std::vector<std::unique_ptr<MazeDocument>> windows_;  // in creation order
    MazeDocument* active_ = nullptr;
    std::vector<const MazeDocument*> closing_;  // windows inside their close handler
    std::vector<ShownMessage> messages_;
    std::shared_ptr<RunHistory> history_;
};

}  // namespace varnok
