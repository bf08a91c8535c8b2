#pragma once
// The English texts of the engine, the runs and the file readers, built into varnok-run from the
// project's translation file, so that `varnok-run --lang en` needs no Qt.

#include <vector>

namespace varnok {

struct TranslatedText {
    const char* context;
    const char* source;
    const char* translation;
};

// Sorted by context, then by source (byte order).
const std::vector<TranslatedText>& EnglishTexts();

// Makes every UiText English; a text without a translation stays as it is.
void UseEnglishTexts();

}  // namespace varnok
