/*
 * Keeps a bounded tail of lines: Add appends, then drops the oldest lines until both the line and
 * byte limits hold, and Since maps an all-time count to positions in the kept deque.
 */
#include "BoundedLines.h"

namespace varnok {

void BoundedLines::Add(std::string line) {
    ++total_;
    bytes_ += line.size();
    lines_.push_back(std::move(line));
    while (!lines_.empty() && (lines_.size() > maxLines_ || bytes_ > maxBytes_)) {
        bytes_ -= lines_.front().size();
        lines_.pop_front();
    }
}

std::vector<std::string> BoundedLines::Since(uint64_t seen) const {
    const uint64_t first = Dropped();
    // Kept line i is line Dropped() + i of all time: with 5 dropped and seen 7, copying starts at
    // kept index 2; a seen count at or below the dropped count starts at 0.
    const uint64_t from = seen > first ? seen - first : 0;
    std::vector<std::string> lines;
    for (uint64_t i = from; i < lines_.size(); ++i) lines.push_back(lines_[i]);
    return lines;
}

}  // namespace varnok
