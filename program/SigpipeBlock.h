#pragma once
// SIGPIPE kept from the process while writing to a program that may have closed its input.
//
// While a SigpipeBlock lives, SIGPIPE is blocked in its thread; a SIGPIPE that a write to a
// program's input raised meanwhile (NoteBrokenPipe) is taken back when the outermost one ends,
// so the process never sees it. A thread that had SIGPIPE blocked already keeps its own
// signals as they are. A run holds one for its whole length, so that each write does not pay
// for blocking and unblocking; MouseProcess::Write makes one of its own otherwise.

#include <signal.h>

namespace varnok {

class SigpipeBlock {
public:
    SigpipeBlock();
    ~SigpipeBlock();
    SigpipeBlock(const SigpipeBlock&) = delete;
    SigpipeBlock& operator=(const SigpipeBlock&) = delete;

    // Whether one lives in this thread.
    static bool Active();
    // A write in this thread failed with EPIPE, which raised SIGPIPE.
    static void NoteBrokenPipe();

private:
    sigset_t previous_;
    bool outermost_ = false;
    bool blockedBefore_ = false;
};

}  // namespace varnok
