/*
 * Installs a UI text hook that looks up each text by context and source in the English table, and
 * falls back to the source text when nothing matches.
 */
#include <algorithm>
#include <cstring>
#include <string>

#include "core/UiText.h"
#include "tools/EnglishTexts.h"

namespace varnok {

namespace {

int Compare(const TranslatedText& text, const char* context, const char* source) {
    if (const int c = std::strcmp(text.context, context); c != 0) return c;
    return std::strcmp(text.source, source);
}

std::string English(const char* context, const char* source) {
    const std::vector<TranslatedText>& texts = EnglishTexts();
    // A binary search that needs EnglishTexts sorted by context, then by source, in the same byte
    // order as Compare.
    const auto found = std::partition_point(
        texts.begin(), texts.end(),
        [&](const TranslatedText& text) { return Compare(text, context, source) < 0; });
    if (found != texts.end() && Compare(*found, context, source) == 0) return found->translation;
    return source;
}

}  // namespace

void UseEnglishTexts() {
    SetUiTextHook(&English);
}

}  // namespace varnok
