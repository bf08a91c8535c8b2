#pragma once
// The planner's priority queue: (key, state) entries taken out least key first, equal keys by
// the smaller state, so ties are broken by the graph alone and never by the queue's inner shape.
//
// Keys are times in seconds, and the search takes them out in nearly rising order. So the queue
// sorts them only roughly, into buckets a quarter of a millisecond wide, and keeps a binary heap
// of just the bucket in hand (none when that bucket holds one entry, as most do): a push is an
// append and a pop works on a few entries instead of the hundreds a heap of the whole frontier
// would hold. Buckets sit in a ring of kBuckets with a bit per bucket to find the next full one;
// keys beyond the ring's reach wait in a heap of their own. The order stays exact for any keys:
// whatever lies in the buckets ahead has a larger key than everything in the hand heap, which
// holds every entry of a bucket at or below the one in hand.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace varnok {

class FastRunQueue {
public:
    struct Entry {
        double key;
        int state;
    };
    // The order: true when a comes out after b. An object, so that the heap functions inline it.
    struct LaterThan {
        bool operator()(const Entry& a, const Entry& b) const {
            return a.key != b.key ? a.key > b.key : a.state > b.state;
        }
    };

    FastRunQueue() : pool_(4096) {
        heads_.fill(-1);
        hand_.reserve(256);
    }

    bool Empty() const { return size_ == 0; }

    // Empties the queue; the next key pushed may be any.
    void Clear() {
        for (size_t word = 0; word < full_.size(); ++word) {
            for (uint64_t bits = full_[word]; bits != 0; bits &= bits - 1) {
                heads_[word * 64 + size_t(std::countr_zero(bits))] = -1;
            }
            full_[word] = 0;
        }
        pooled_ = 0;
        hand_.clear();
        far_.clear();
        size_ = 0;
        inHand_ = 0;
    }

    [[gnu::always_inline]] void Push(double key, int state) {
        ++size_;
        const int64_t bucket = BucketOf(key);
        const int64_t ahead = bucket - inHand_;
        if (ahead <= 0 || ahead >= kBuckets) [[unlikely]] {
            PushAside(key, state, ahead <= 0);
            return;
        }
        if (pooled_ == pool_.size()) [[unlikely]] pool_.resize(pool_.size() * 2);
        const size_t slot = size_t(bucket) & kSlotMask;
        pool_[pooled_] = {{key, state}, heads_[slot]};
        heads_[slot] = int(pooled_++);
        full_[slot / 64] |= uint64_t(1) << (slot % 64);
    }

    // The least entry, taken out. Precondition: !Empty().
    [[gnu::always_inline]] Entry Pop() {
        --size_;
        if (hand_.empty()) {
            const int first = TakeNextBucket();
            // Most buckets hold one entry: it is the least, and no heap is needed.
            if (first >= 0) return pool_[size_t(first)].entry;
        }
        std::pop_heap(hand_.begin(), hand_.end(), Later);
        const Entry least = hand_.back();
        hand_.pop_back();
        return least;
    }

private:
    static constexpr int64_t kBuckets = 4096;
    static constexpr size_t kSlotMask = size_t(kBuckets - 1);
    static constexpr double kBucketsPerSecond = 4000;

    struct Pooled {
        Entry entry;
        int next;  // the next entry of the same bucket, -1 at its end
    };

    static constexpr LaterThan Later{};
    // Rising with the key, so that a later bucket never holds a smaller key.
    static int64_t BucketOf(double key) {
        return int64_t(std::clamp(key, 0.0, 1e12) * kBucketsPerSecond);
    }
    // A key in the bucket in hand or before it joins the hand, one a ring's length or more
    // ahead waits in the far heap.
    void PushAside(double key, int state, bool inHand) {
        std::vector<Entry>& heap = inHand ? hand_ : far_;
        heap.push_back({key, state});
        std::push_heap(heap.begin(), heap.end(), Later);
    }

    // Takes the next bucket that holds entries, from the ring and the far heap, into the hand;
    // when that is one entry of the ring, returns its place in the pool instead, and -1 otherwise.
    int TakeNextBucket() {
        int64_t next = INT64_MAX;
        const size_t from = size_t(inHand_ + 1) & kSlotMask;
        for (size_t i = 0; i <= full_.size(); ++i) {
            // Words from the one holding `from` onwards, round the ring; the first masked below it.
            const size_t word = (from / 64 + i) % full_.size();
            uint64_t bits = full_[word];
            if (i == 0) bits &= ~uint64_t(0) << (from % 64);
            if (i == full_.size()) bits &= (uint64_t(1) << (from % 64)) - 1;
            if (bits == 0) continue;
            const size_t slot = word * 64 + size_t(std::countr_zero(bits));
            next = inHand_ + 1 + int64_t((slot - from) & kSlotMask);
            break;
        }
        const int64_t farNext = far_.empty() ? INT64_MAX : BucketOf(far_.front().key);
        inHand_ = std::min(next, farNext);
        if (next == inHand_) {
            const size_t slot = size_t(next) & kSlotMask;
            const int first = heads_[slot];
            heads_[slot] = -1;
            full_[slot / 64] &= ~(uint64_t(1) << (slot % 64));
            if (pool_[size_t(first)].next < 0 && farNext != inHand_) return first;
            for (int i = first; i >= 0; i = pool_[size_t(i)].next) {
                hand_.push_back(pool_[size_t(i)].entry);
            }
        }
        while (!far_.empty() && BucketOf(far_.front().key) <= inHand_) {
            std::pop_heap(far_.begin(), far_.end(), Later);
            hand_.push_back(far_.back());
            far_.pop_back();
        }
        std::make_heap(hand_.begin(), hand_.end(), Later);
        return -1;
    }

    std::array<int, kBuckets> heads_{};  // first pooled entry of each slot, -1 when empty
    std::array<uint64_t, kBuckets / 64> full_{};
    std::vector<Pooled> pool_;  // the first pooled_ in use
    size_t pooled_ = 0;
    std::vector<Entry> hand_;  // a heap: every entry of a bucket at or below inHand_
    std::vector<Entry> far_;   // a heap: entries a ring's length or more ahead of the hand
    int64_t inHand_ = 0;
    size_t size_ = 0;
};

}  // namespace varnok
