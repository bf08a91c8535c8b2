#pragma once
// Work items on several threads, results in the order of the items.

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace varnok {

// The number of threads to use when the user gives none: one per core.
unsigned DefaultJobCount();

// Calls task(i) for every i in [0, count) on up to jobs threads, and emit(i, result) on the
// calling thread in the order of i, each as soon as it and every item before it are done.
// With one job everything runs on the calling thread.
template <class Result, class Task, class Emit>
void RunOrdered(size_t count, unsigned jobs, Task&& task, Emit&& emit) {
    const size_t threads = std::min<size_t>(std::max(jobs, 1u), count);
    if (threads <= 1) {
        for (size_t i = 0; i < count; ++i) {
            Result result = task(i);
            emit(i, result);
        }
        return;
    }
    std::vector<std::optional<Result>> results(count);
    std::mutex mutex;
    std::condition_variable done;
    std::atomic<size_t> next{0};
    const auto work = [&] {
        for (size_t i = next++; i < count; i = next++) {
            Result result = task(i);
            {
                const std::lock_guard lock(mutex);
                results[i] = std::move(result);
            }
            done.notify_all();
        }
    };
    std::vector<std::jthread> workers;
    workers.reserve(threads);
    for (size_t t = 0; t < threads; ++t) workers.emplace_back(work);
    for (size_t i = 0; i < count; ++i) {
        std::unique_lock lock(mutex);
        done.wait(lock, [&] { return results[i].has_value(); });
        Result result = std::move(*results[i]);
        results[i].reset();
        lock.unlock();
        emit(i, result);
    }
}

}  // namespace varnok
