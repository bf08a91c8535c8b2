#pragma once
// A host that records every call the driver makes, names windows by number, and lets a test
// act inside a pump, a wait or a message box. Closed windows are kept (marked closed), so a call
// on one after its close is recorded rather than undefined.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "run/CloseMazeDocument.h"
#include "run/RunHost.h"
#include "run/RunState.h"
#include "testsupport/Scenarios.h"

namespace varnok::testing {

class RecordingHost : public RunHost {
public:
    struct Call {
        std::string op;      // "DrawMaze", "DrawRoute", "DrawMouse", ...
        int window = -1;     // number of the window named, -1 for none
        std::string detail;  // e.g. the route codes in travel order
    };

    explicit RecordingHost(RunState& state) : state_(state) {}

    MazeDocument& AddDocument(const scenarios::TrueMaze& maze) {
        MazeDocument& window = *CreateMazeWindow();
        window.Maze = maze.walls;
        window.SetCaption("NONAME");
        calls.clear();
        return window;
    }

    int NumberOf(const MazeDocument* window) const {
        for (size_t i = 0; i < windows_.size(); ++i) {
            if (windows_[i].get() == window) return static_cast<int>(i);
        }
        return -1;
    }
    void Activate(MazeDocument& window) { active_ = &window; }
    MazeDocument& Window(int number) { return *windows_[static_cast<size_t>(number)]; }
    int WindowCount() const { return static_cast<int>(windows_.size()); }

    std::vector<Call> Calls(const std::string& op) const {
        std::vector<Call> found;
        for (const Call& call : calls) {
            if (call.op == op) found.push_back(call);
        }
        return found;
    }

    // --- RunHost --------------------------------------------------------------------------
    bool ShowRunSettings() override {
        Record("ShowRunSettings", nullptr);
        return settingsAnswer;
    }
    MazeDocument* ActiveMazeWindow() override {
        return active_ != nullptr && active_->IsOpen() ? active_ : nullptr;
    }
    MazeDocument* CreateMazeWindow() override {
        windows_.push_back(std::make_unique<MazeDocument>());
        active_ = windows_.back().get();  // a new MDI child becomes the active one
        Record("CreateMazeWindow", active_);
        return active_;
    }
    void CloseMazeWindow(MazeDocument& window) override {
        Record("CloseMazeWindow", &window);
        CloseMazeDocument(window, state_, *this);
        if (active_ == &window) {
            active_ = nullptr;
            for (const auto& w : windows_) {
                if (w->IsOpen()) active_ = w.get();
            }
        }
    }
    void PumpMessages() override {
        Record("PumpMessages", nullptr);
        ++pumps;
        if (onPump) onPump();
    }
    void WaitForMessages() override {
        Record("WaitForMessages", nullptr);
        ++waits;
        if (onWait) onWait();
        if (ticking) {
            state_.Timer1Timer();
        } else if (++idleWaits_ > 1000) {
            ADD_FAILURE() << "the pause keeps waiting on a timer that no longer ticks";
            state_.Timer1Timer();
        }
    }
    void DrawMaze(MazeDocument& window) override { Record("DrawMaze", &window); }
    void DrawRoute(MazeDocument& window, const RouteCodes& route, int index, int cell,
                   uint8_t heading, bool blue) override {
        std::string codes;
        for (int i = index; route[static_cast<size_t>(i)] != 0; --i) {
            static const char* const hex = "0123456789ABCDEF";
            if (!codes.empty()) codes += ' ';
            codes += hex[route[static_cast<size_t>(i)] >> 4];
            codes += hex[route[static_cast<size_t>(i)] & 0x0F];
        }
        Record(
            blue ? "DrawRouteBlue" : "DrawRouteWhite", &window,
            "from " + std::to_string(cell) + " heading " + std::to_string(heading) + ": " + codes);
    }
    void DrawMouse(MazeDocument& window, int cell, uint8_t heading) override {
        Record("DrawMouse", &window, std::to_string(cell) + " " + std::to_string(heading));
    }
    void DrawStepNumbers(MazeDocument& window) override { Record("DrawStepNumbers", &window); }
    void SetStatusText(const std::string& text) override { Record("SetStatusText", nullptr, text); }
    void ShowMessageBox(const std::string& text, const std::string& caption) override {
        Record("ShowMessageBox", nullptr, caption + "|" + text);
        if (onMessageBox) onMessageBox();
    }

    std::vector<Call> calls;
    bool settingsAnswer = true;
    bool ticking = true;  // whether a wait lets one timer tick pass
    int pumps = 0;
    int waits = 0;
    std::function<void()> onPump;
    std::function<void()> onWait;
    std::function<void()> onMessageBox;

private:
    void Record(const std::string& op, const MazeDocument* window, std::string detail = {}) {
        calls.push_back({op, NumberOf(window), std::move(detail)});
    }

    RunState& state_;
    std::vector<std::unique_ptr<MazeDocument>> windows_;  // closed ones too, never freed
    MazeDocument* active_ = nullptr;
    int idleWaits_ = 0;
};

}  // namespace varnok::testing
