#pragma once
// SIGTERM, SIGINT and SIGHUP end Varnok as 終了 does, not in the middle of whatever it was doing:
// programs and everything they started (which left their process groups and are re-parented
// to Varnok) are ended first, where the default action would leave them to init. The handler
// only writes the signal's number into a pipe, all a handler may safely do; a socket notifier
// reads it on the event loop. The signals' earlier handling comes back when the object goes.

#include <QObject>
#include <array>
#include <csignal>
#include <functional>

class QSocketNotifier;

namespace varnok {

class TMainForm;

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    static constexpr std::array<int, 3> kSignals{SIGTERM, SIGINT, SIGHUP};

    // received runs on the event loop with the signal's number. One object at a time.
    explicit TerminationSignals(std::function<void(int)> received, QObject* parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    void Read();

    std::function<void(int)> received_;
    int pipe_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
    std::array<struct sigaction, kSignals.size()> previous_{};
};

// On each of the signals, mainForm ends every run and closes without the save question, then
// then(signal) runs (the application's start-up exits there). The object is mainForm's child.
TerminationSignals* EndOnTerminationSignals(TMainForm& mainForm, std::function<void(int)> then);

}  // namespace varnok
