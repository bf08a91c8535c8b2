#include "UiText.h"

#include <atomic>
#include <vector>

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
    const std::vector<std::string_view> values(args);
    std::string filled;
    filled.reserve(text.size() + 32);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const size_t index = static_cast<size_t>(text[i + 1] - '1');
            if (index < values.size()) {
                filled += values[index];
                ++i;
                continue;
            }
        }
        filled += text[i];
    }
    return filled;
}

}  // namespace varnok
