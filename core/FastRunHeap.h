#pragma once
// The planner's queue order (FastRunQueue) kept in one binary heap: better where many entries
// are pushed and few taken (open ground, where the pushes would scatter over the ring's buckets).

#include <algorithm>
#include <vector>

#include "FastRunQueue.h"

namespace varnok {

class FastRunHeap {
public:
    using Entry = FastRunQueue::Entry;

    FastRunHeap() { heap_.reserve(4096); }
    bool Empty() const { return heap_.empty(); }
    void Clear() { heap_.clear(); }
    [[gnu::always_inline]] void Push(double key, int state) {
        heap_.push_back({key, state});
        std::push_heap(heap_.begin(), heap_.end(), Later);
    }
    [[gnu::always_inline]] Entry Pop() {
        std::pop_heap(heap_.begin(), heap_.end(), Later);
        const Entry least = heap_.back();
        heap_.pop_back();
        return least;
    }

private:
    static constexpr FastRunQueue::LaterThan Later{};
    std::vector<Entry> heap_;
};

}  // namespace varnok
