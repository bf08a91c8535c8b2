/*
 * Splits a command line into arguments with shell-like quoting, and joins arguments back into a
 * line. SplitCommandLine walks the characters once: blanks end an argument, single quotes take
 * text literally, double quotes honour a few backslash escapes, and a bare backslash escapes the
 * next character. An unclosed quote or a trailing backslash returns a message instead of
 * arguments. JoinCommandLine single-quotes any argument that is not plain, so SplitCommandLine
 * reads each one back as one argument.
 */
#include "MouseCommandLine.h"

#include "core/UiText.h"

namespace varnok {

namespace {

// Only space, tab and newline separate arguments; other characters, such as a carriage return,
// become part of an argument.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

}  // namespace

std::variant<std::vector<std::string>, std::string> SplitCommandLine(std::string_view line) {
    std::vector<std::string> args;
    std::string current;
    bool inArgument = false;  // an empty quoted pair still makes an argument
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (IsBlank(c)) {
            // Runs of blanks make no empty arguments, since inArgument is false after the first
            // blank.
            if (inArgument) args.push_back(std::move(current));
            current.clear();
            inArgument = false;
            ++i;
            continue;
        }
        if (c == '\'') {
            // Nothing is escaped inside single quotes: the text up to the next quote is taken as
            // it is, and an error reports the opening quote's 1-based column.
            const size_t close = line.find('\'', i + 1);
            if (close == std::string_view::npos) {
                return FillText(UiText("MouseCommandLine", "%1 桁目の一重引用符が閉じていません"),
                                {std::to_string(i + 1)});
            }
            // Quoted parts join the text next to them: a'b c'd gives the one argument "ab cd".
            current.append(line.substr(i + 1, close - i - 1));
            inArgument = true;
            i = close + 1;
            continue;
        }
        if (c == '"') {
            const size_t open = i;
            ++i;
            for (;;) {
                if (i >= line.size()) {
                    return FillText(
                        UiText("MouseCommandLine", "%1 桁目の二重引用符が閉じていません"),
                        {std::to_string(open + 1)});
                }
                const char d = line[i];
                if (d == '"') break;
                if (d == '\\' && i + 1 < line.size()) {
                    const char next = line[i + 1];
                    if (next == '\n') {
                        i += 2;
                        continue;
                    }
                    if (next == '"' || next == '\\' || next == '$' || next == '`') {
                        current += next;
                        i += 2;
                        continue;
                    }
                }
                current += d;
                ++i;
            }
            inArgument = true;
            ++i;
            continue;
        }
        if (c == '\\') {
            if (i + 1 >= line.size()) {
                return UiText("MouseCommandLine", "コマンドラインが \\ で終わっています");
            }
            if (line[i + 1] != '\n') {
                current += line[i + 1];
                inArgument = true;
            }
            i += 2;
            continue;
        }
        current += c;
        inArgument = true;
        ++i;
    }
    if (inArgument) args.push_back(std::move(current));
    return args;
}

std::string JoinCommandLine(const std::vector<std::string>& args) {
    std::string line;
    for (const std::string& arg : args) {
        if (!line.empty()) line += ' ';
        // An empty argument is never plain, so it is written as '' and still reads back as one
        // empty argument.
        const bool plain = !arg.empty() && arg.find_first_not_of(
                                               "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTU"
                                               "VWXYZ0123456789-_./=+,:@%") == std::string::npos;
        if (plain) {
            line += arg;
            continue;
        }
        line += '\'';
        for (const char c : arg) {
            // A single quote becomes '\'' (close the quote, an escaped quote, open again): it's is
            // written as 'it'\''s'.
            if (c == '\'')
                line += "'\\''";
            else
                line += c;
        }
        line += '\'';
    }
    return line;
}

}  // namespace varnok
