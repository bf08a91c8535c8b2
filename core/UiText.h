#pragma once

// Texts that the engine, the runs and the file readers show to people. They are written in
// Japanese, the interface's own language; a program that shows another language installs a hook
// that looks each text up by its context (the application uses Qt's translations, varnok-run its
// built-in English table). Without a hook every text is returned as it stands.
//
// Calls must name the context and the text as literals, UiText("MazeFile", "..."), so that the
// translation tools find them. Pieces that vary are %1 ... %9 placeholders filled in by
// FillText after the lookup, so that a translation can move them.

#include <initializer_list>
#include <string>
#include <string_view>

namespace varnok {

using UiTextHook = std::string (*)(const char* context, const char* source);

// Installs (or, with nullptr, removes) the hook. Set it once at start-up, before any thread runs.
void SetUiTextHook(UiTextHook hook);

std::string UiText(const char* context, const char* source);

// Replaces each %1 ... %9 in `text` by the argument of that number (1-based); a placeholder
// without an argument, and every other %, stays as it is.
std::string FillText(std::string_view text, std::initializer_list<std::string_view> args);

}  // namespace varnok
