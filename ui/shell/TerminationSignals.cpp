/*
 * Turns SIGTERM, SIGINT and SIGHUP into calls on the Qt event loop. The handler writes the
 * signal's number as one byte into a non-blocking pipe, and a socket notifier on the read end
 * drains it and passes each number to the callback. The constructor installs the handler and keeps
 * the earlier dispositions, which the destructor puts back before the pipe closes.
 */
#include "ui/shell/TerminationSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>

#include "ui/shell/TMainForm.h"

namespace varnok {

namespace {

// The write end the handler uses; -1 while no object exists, so a signal arriving then writes
// nothing.
std::atomic<int> writeEnd{-1};

void Handle(int signal) {
    // write may change errno, and the interrupted code may be about to read it, so it is put back.
    const int saved = errno;
    const int fd = writeEnd.load();
    const auto byte = static_cast<unsigned char>(signal);
    if (fd >= 0) {
        // A full pipe already holds a signal to act on.
        const ssize_t written = ::write(fd, &byte, 1);
        static_cast<void>(written);
    }
    errno = saved;
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void(int)> received, QObject* parent)
    : QObject(parent), received_(std::move(received)) {
    // If pipe2 fails, no handler is installed and pipe_ stays {-1, -1}, which the destructor
    // checks. O_NONBLOCK keeps the handler from blocking on a full pipe and lets Read stop when
    // the pipe is empty.
    if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) return;
    writeEnd = pipe_[1];
    notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::Read);
    struct sigaction action {};
    action.sa_handler = &Handle;
    sigemptyset(&action.sa_mask);
    // Calls interrupted by the signal resume rather than failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < kSignals.size(); ++i) ::sigaction(kSignals[i], &action, &previous_[i]);
}

TerminationSignals::~TerminationSignals() {
    if (pipe_[0] < 0) return;
    for (size_t i = 0; i < kSignals.size(); ++i) ::sigaction(kSignals[i], &previous_[i], nullptr);
    writeEnd = -1;
    delete notifier_;
    ::close(pipe_[0]);
    ::close(pipe_[1]);
}

void TerminationSignals::Read() {
    unsigned char byte = 0;
    // On the non-blocking pipe, read returns -1 once the pipe is empty, so one activation hands
    // over every byte queued so far.
    while (::read(pipe_[0], &byte, 1) == 1) {
        if (received_) received_(byte);
    }
}

TerminationSignals* EndOnTerminationSignals(TMainForm& mainForm, std::function<void(int)> then) {
    return new TerminationSignals(
        [&mainForm, then = std::move(then)](int signal) {
            mainForm.EndNow();
            if (then) then(signal);
        },
        &mainForm);
}

}  // namespace varnok
