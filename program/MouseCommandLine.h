#pragma once
// A mouse program's command line, as the user types it: split into an argument vector by the
// quoting rules of the POSIX shell, and nothing more. No shell ever sees it, so there is no
// expansion of any kind ($VAR, ~, *, `...`) and ; | & < > are ordinary characters.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace varnok {

// Blanks (space, tab, line feed) separate arguments; '...' keeps everything literally; inside
// "..." a backslash escapes only " \ $ ` and a line feed (a backslash-newline vanishes), any
// other backslash stays; outside quotes a backslash makes the next character literal. Quotes
// join with the text around them ("a"'b'c is one argument abc) and an empty pair is an empty
// argument. A string is the error: an unterminated quote or a backslash at the very end.
// A blank line gives an empty vector.
std::variant<std::vector<std::string>, std::string> SplitCommandLine(std::string_view line);

// The arguments joined back into one line that SplitCommandLine splits into the same vector:
// for messages and for the settings the GUI keeps.
std::string JoinCommandLine(const std::vector<std::string>& args);

}  // namespace varnok
