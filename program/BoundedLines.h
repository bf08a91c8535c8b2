#pragma once
// The last lines of an output that may never end: at most a number of lines and of bytes, the
// oldest dropped first, with a count of all lines ever added so a reader can pick up the new
// ones.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace varnok {

class BoundedLines {
public:
    explicit BoundedLines(size_t maxLines = 10000, size_t maxBytes = size_t{1} << 20)
        : maxLines_(maxLines), maxBytes_(maxBytes) {}

    void Add(std::string line);

    const std::deque<std::string>& Lines() const { return lines_; }
    uint64_t Total() const { return total_; }  // lines ever added
    uint64_t Dropped() const { return total_ - lines_.size(); }

    // The lines added after the first `seen` of all time that are still kept.
    std::vector<std::string> Since(uint64_t seen) const;

private:
    size_t maxLines_;
    size_t maxBytes_;
    size_t bytes_ = 0;
    uint64_t total_ = 0;
    std::deque<std::string> lines_;
};

}  // namespace varnok
