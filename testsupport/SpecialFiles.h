#pragma once
// Files that are not regular files, made inside a test's own folder, and a bound on code that
// could block on one: a reader that opens a named pipe waits until someone writes to it.

#include <chrono>
#include <functional>
#include <string>

namespace varnok::testing {

// Makes a named pipe at path; false when it cannot.
bool MakeFifo(const std::string& path);

// Makes a character device node at path like /dev/full (1, 7) or /dev/null (1, 3); false when it
// cannot (only root may make one). Never make one outside a test's temporary folder.
bool MakeCharDevice(const std::string& path, unsigned major, unsigned minor);

// Runs work on a thread and waits at most bound for it; false when it did not end by then. A
// work blocked in opening or reading fifo is then set free by opening the pipe's writing end and
// closing it, so that a failing test still ends.
bool EndsWithin(std::chrono::milliseconds bound, const std::function<void()>& work,
                const std::string& fifo);

}  // namespace varnok::testing
