#include "UiText.h"

#include <atomic>

namespace varnok {

namespace {

std::atomic<UiTextHook> g_hook{nullptr};

}  // namespace

void SetUiTextHook(UiTextHook hook) {
    g_hook.store(hook, std::memory_order_release);
}

std::string UiText(const char* context, const char* source) {
    const UiTextHook hook = g_hook.load(std::memory_order_acquire);
    return hook != nullptr ? hook(context, source) : std::string(source);
}

std::string FillText(std::string_view text, std::initializer_list<std::string_view> args) {
    std::string filled;
    size_t done = 0;
    for (size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', at + 1)) {
        if (at + 1 >= text.size() || text[at + 1] < '1' || text[at + 1] > '9') continue;
        const auto index = static_cast<size_t>(text[at + 1] - '1');
        if (index >= args.size()) continue;
        filled.append(text, done, at - done).append(args.begin()[index]);
        done = at + 2;
        ++at;
    }
    return filled.append(text, done);
}

}  // namespace varnok
