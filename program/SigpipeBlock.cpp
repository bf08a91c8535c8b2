/*
 * Counts nesting per thread, so only the outermost block changes the mask; when it ends, it takes
 * back any pending SIGPIPE before restoring the old mask.
 */
#include "SigpipeBlock.h"

#include <pthread.h>

#include <cerrno>
#include <ctime>

namespace varnok {

namespace {

thread_local int depth = 0;
thread_local bool brokenPipe = false;

sigset_t PipeSignal() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGPIPE);
    return set;
}

}  // namespace

SigpipeBlock::SigpipeBlock() {
    sigemptyset(&previous_);
    // Inner blocks only count depth and leave outermost_ false, so their destructors do nothing
    // else.
    if (depth++ != 0) return;
    outermost_ = true;
    brokenPipe = false;
    const sigset_t pipeSignal = PipeSignal();
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous_);
    // If SIGPIPE was already blocked, the destructor leaves both the mask and any pending signal
    // alone.
    blockedBefore_ = sigismember(&previous_, SIGPIPE) == 1;
}

SigpipeBlock::~SigpipeBlock() {
    --depth;
    if (!outermost_ || blockedBefore_) return;
    if (brokenPipe) {
        const sigset_t pipeSignal = PipeSignal();
        const timespec now{};
        // A zero timeout only polls, taking the one pending SIGPIPE so that unblocking does not
        // deliver it; it retries only on EINTR.
        while (sigtimedwait(&pipeSignal, nullptr, &now) < 0 && errno == EINTR) {
        }
        brokenPipe = false;
    }
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

bool SigpipeBlock::Active() {
    return depth > 0;
}

void SigpipeBlock::NoteBrokenPipe() {
    brokenPipe = true;
}

}  // namespace varnok
