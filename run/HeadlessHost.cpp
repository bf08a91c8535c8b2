#include "HeadlessHost.h"

#include <algorithm>

#include "CloseMazeDocument.h"

namespace varnok {

MazeDocument& HeadlessHost::AddDocument() {
    MazeDocument* window = CreateMazeWindow();
    return *window;
}

void HeadlessHost::Activate(MazeDocument& window) {
    active_ = &window;
}

MazeDocument* HeadlessHost::CreateMazeWindow() {
    active_ = windows_.emplace_back(std::make_unique<MazeDocument>()).get();
    return active_;
}

void HeadlessHost::CloseMazeWindow(MazeDocument& window) {
    const auto owned = [&] {
        return std::find_if(windows_.begin(), windows_.end(),
                            [&](const auto& w) { return w.get() == &window; });
    };
    // A window already on its way out (closed again from inside its own close) is left alone.
    if (owned() == windows_.end() || std::ranges::count(closing_, &window) != 0) return;
    closing_.push_back(&window);
    CloseMazeDocument(window, state_, *this);
    std::erase(closing_, &window);
    const auto it = owned();
    if (it == windows_.end()) return;
    std::unique_ptr<MazeDocument> closing = std::move(*it);
    windows_.erase(it);
    if (active_ == closing.get()) active_ = windows_.empty() ? nullptr : windows_.back().get();
}

void HeadlessHost::ShowMessageBox(const std::string& text, const std::string& caption) {
    messages_.push_back({caption, text});
}

}  // namespace varnok
