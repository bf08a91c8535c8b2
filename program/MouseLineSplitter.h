#pragma once
// Cuts a byte stream from a program into lines, with a cap on the length of one line so that a
// program that never writes a line feed cannot make the memory grow.

#include <cstddef>
#include <string>
#include <string_view>

namespace varnok {

struct MouseLine {
    std::string text;     // without the line feed and a CR before it; at most the cap
    size_t cutBytes = 0;  // bytes dropped from the end of a line longer than the cap
};

class MouseLineSplitter {
public:
    static constexpr size_t kDefaultCap = 4096;

    explicit MouseLineSplitter(size_t cap = kDefaultCap) : cap_(cap) {}

    // Appends bytes; calls sink(MouseLine&&) for every line they complete.
    template <class Sink>
    void Feed(std::string_view bytes, Sink&& sink) {
        while (!bytes.empty()) {
            const size_t end = bytes.find('\n');
            const std::string_view part = bytes.substr(0, end);
            Append(part);
            if (end == std::string_view::npos) return;
            sink(TakeLine());
            bytes.remove_prefix(end + 1);
        }
    }

    // The end of the stream: the last line when it had no line feed.
    template <class Sink>
    void Finish(Sink&& sink) {
        if (!pending_.empty() || cutBytes_ != 0) sink(TakeLine());
    }

    // Bytes held for a line not yet complete.
    size_t Pending() const { return pending_.size(); }

private:
    void Append(std::string_view part) {
        const size_t room = cap_ - pending_.size();
        if (part.size() <= room) {
            pending_.append(part);
        } else {
            pending_.append(part.substr(0, room));
            cutBytes_ += part.size() - room;
        }
    }
    MouseLine TakeLine() {
        // A CR dropped by the cap was never kept; one kept before the line feed goes.
        if (cutBytes_ == 0 && !pending_.empty() && pending_.back() == '\r') pending_.pop_back();
        MouseLine line{std::move(pending_), cutBytes_};
        pending_.clear();
        cutBytes_ = 0;
        return line;
    }

    size_t cap_;
    std::string pending_;
    size_t cutBytes_ = 0;
};

}  // namespace varnok
