#include "core/FastRunQueue.h"
#include "core/FastRunHeap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

namespace varnok {
namespace {

using Keyed = std::pair<double, int>;

// Pops everything; the queue must give the entries in (key, state) order.
template <class Queue>
std::vector<Keyed> Drain(Queue& queue) {
    std::vector<Keyed> out;
    while (!queue.Empty()) {
        const FastRunQueue::Entry e = queue.Pop();
        out.emplace_back(e.key, e.state);
    }
    return out;
}

// Keys as the planner makes them (seconds, many in one bucket, equal keys of different states)
// and keys a long way ahead of the others, which wait outside the ring. The heap the planner
// uses on open ground gives the same order.
TEST(FastRunQueue, GivesEntriesByKeyThenStateWhereverTheyWait) {
    std::mt19937_64 random(3);
    std::uniform_real_distribution<double> near(0.0, 0.01);
    std::uniform_real_distribution<double> far(0.0, 30.0);
    FastRunQueue queue;
    FastRunHeap heap;
    for (int round = 0; round < 3; ++round) {
        queue.Clear();
        heap.Clear();
        std::vector<Keyed> pushed;
        for (int i = 0; i < 2000; ++i) {
            const double key = i % 5 == 0 ? far(random) : i % 7 == 0 ? 1.0 : near(random);
            const int state = int(random() % 100000);
            queue.Push(key, state);
            heap.Push(key, state);
            pushed.emplace_back(key, state);
        }
        std::sort(pushed.begin(), pushed.end());
        EXPECT_EQ(Drain(queue), pushed) << "round " << round;
        EXPECT_EQ(Drain(heap), pushed) << "round " << round;
    }
}

// As a search uses it: pops interleaved with pushes of keys no lower than the last popped, some
// of them into the bucket in hand; an entry pushed with the key just popped comes out next.
TEST(FastRunQueue, KeepsTheOrderWhilePushedAndPoppedInTurn) {
    std::mt19937_64 random(5);
    std::uniform_real_distribution<double> step(0.0, 0.3);
    FastRunQueue queue;
    std::vector<Keyed> reference;  // a heap of what is in the queue
    const auto later = [](const Keyed& a, const Keyed& b) { return a > b; };
    queue.Push(0.0, 7);
    reference.emplace_back(0.0, 7);
    int popped = 0;
    while (!queue.Empty()) {
        std::pop_heap(reference.begin(), reference.end(), later);
        const Keyed expected = reference.back();
        reference.pop_back();
        const FastRunQueue::Entry got = queue.Pop();
        ASSERT_EQ(Keyed(got.key, got.state), expected) << "pop " << popped;
        ++popped;
        const int children = popped < 15000 ? int(random() % 4) : 0;
        for (int c = 0; c < children; ++c) {
            const double key = c == 0 && random() % 3 == 0 ? got.key : got.key + step(random);
            const int state = int(random() % 5000);
            queue.Push(key, state);
            reference.emplace_back(key, state);
            std::push_heap(reference.begin(), reference.end(), later);
        }
    }
    EXPECT_TRUE(queue.Empty());
    EXPECT_TRUE(reference.empty());
}

}  // namespace
}  // namespace varnok
