#include "ProcessTree.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <optional>
#include <set>
#include <string_view>
#include <thread>
#include <vector>

namespace varnok {

namespace {

// Rounds of stopping what the last round found; a program that forks faster than it is
// stopped would need more.
constexpr int kMaxStopRounds = 64;
// How long ending waits for killed processes to go before it gives up on them.
constexpr std::chrono::seconds kEndWait{3};
constexpr size_t kMaxEnvironmentBytes = 1 << 20;

struct ProcessInfo {
    pid_t pid = -1;
    pid_t parent = -1;
    char state = '?';
    uint64_t startTime = 0;  // clock ticks after boot: with the pid, names the process
};

// The whole of a small file under /proc (it has no size to ask for), at most limit bytes.
std::string ReadProcFile(const std::string& path, size_t limit) {
    std::string text;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return text;
    char buffer[4096];
    while (text.size() < limit) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        text.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return text;
}

template <class Number>
bool ParseNumber(std::string_view text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

std::optional<ProcessInfo> ReadProcess(pid_t pid) {
    // "pid (name) state parent ...": the name may hold blanks and parentheses, so the fields
    // are counted from the last ')'.
    const std::string text = ReadProcFile("/proc/" + std::to_string(pid) + "/stat", 4096);
    const size_t close = text.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    std::vector<std::string_view> fields;
    std::string_view rest = std::string_view(text).substr(close + 1);
    while (!rest.empty() && fields.size() < 20) {
        const size_t start = rest.find_first_not_of(' ');
        if (start == std::string_view::npos) break;
        rest.remove_prefix(start);
        const size_t end = rest.find(' ');
        fields.push_back(rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end);
    }
    ProcessInfo info;
    info.pid = pid;
    if (fields.size() < 20 || fields[0].empty() || !ParseNumber(fields[1], info.parent) ||
        !ParseNumber(fields[19], info.startTime)) {
        return std::nullopt;
    }
    info.state = fields[0].front();
    return info;
}

std::vector<ProcessInfo> Snapshot() {
    std::vector<ProcessInfo> processes;
    DIR* proc = ::opendir("/proc");
    if (proc == nullptr) return processes;
    while (const dirent* entry = ::readdir(proc)) {
        pid_t pid = 0;
        if (!ParseNumber(std::string_view(entry->d_name), pid) || pid <= 0) continue;
        if (auto info = ReadProcess(pid)) processes.push_back(*info);
    }
    ::closedir(proc);
    return processes;
}

bool Ended(const ProcessInfo& info) {
    return info.state == 'Z' || info.state == 'X';
}

bool CarriesTag(pid_t pid, std::string_view entry) {
    const std::string environment =
        ReadProcFile("/proc/" + std::to_string(pid) + "/environ", kMaxEnvironmentBytes);
    for (size_t start = 0; start < environment.size();) {
        size_t end = environment.find('\0', start);
        if (end == std::string::npos) end = environment.size();
        if (std::string_view(environment).substr(start, end - start) == entry) return true;
        start = end + 1;
    }
    return false;
}

// The processes among all that descend from one of seeds, the seeds included.
std::map<pid_t, uint64_t> Descendants(const std::vector<ProcessInfo>& all,
                                      std::map<pid_t, uint64_t> seeds) {
    std::multimap<pid_t, const ProcessInfo*> children;
    for (const ProcessInfo& info : all) children.emplace(info.parent, &info);
    std::vector<pid_t> open;
    for (const auto& [pid, start] : seeds) open.push_back(pid);
    while (!open.empty()) {
        const pid_t parent = open.back();
        open.pop_back();
        const auto [first, last] = children.equal_range(parent);
        for (auto it = first; it != last; ++it) {
            if (seeds.emplace(it->second->pid, it->second->startTime).second) {
                open.push_back(it->second->pid);
            }
        }
    }
    return seeds;
}

// Whether pid still names the process that started at startTime.
bool SameProcess(pid_t pid, uint64_t startTime) {
    const auto info = ReadProcess(pid);
    return info && info->startTime == startTime;
}

}  // namespace

ProcessTree::ProcessTree() {
    static std::atomic<uint64_t> trees{0};
    tag_ = std::to_string(::getpid()) + "." + std::to_string(++trees);
    tagEntry_ = std::string(kTagName) + "=" + tag_;
}

bool ProcessTree::AdoptOrphans() {
    static const bool adopted = ::prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) == 0;
    return adopted;
}

void ProcessTree::SetRoot(pid_t root) {
    root_ = root;
    recorded_.clear();
    lastRecord_ = {};
}

void ProcessTree::Record() {
    if (root_ <= 0) return;
    const auto now = std::chrono::steady_clock::now();
    if (lastRecord_ != std::chrono::steady_clock::time_point{} &&
        now - lastRecord_ < kRecordInterval) {
        return;
    }
    lastRecord_ = now;
    const std::vector<ProcessInfo> all = Snapshot();
    std::map<pid_t, uint64_t> seeds;
    for (const ProcessInfo& info : all) {
        const auto known = recorded_.find(info.pid);
        if (info.pid == root_ ||
            (known != recorded_.end() && known->second.startTime == info.startTime)) {
            seeds.emplace(info.pid, info.startTime);
        }
    }
    recorded_.clear();
    for (const auto& [pid, start] : Descendants(all, std::move(seeds))) {
        if (pid != root_) recorded_[pid] = Known{start};
    }
}

int ProcessTree::EndAll() {
    if (root_ <= 0) return 0;
    // Stopped first, round after round, so that nothing found can start another process
    // between the look at /proc and the kill.
    std::map<pid_t, uint64_t> members;
    std::set<pid_t> stopped;
    for (int round = 0; round < kMaxStopRounds; ++round) {
        const std::vector<ProcessInfo> all = Snapshot();
        std::map<pid_t, uint64_t> seeds = members;
        for (const ProcessInfo& info : all) {
            if (seeds.contains(info.pid)) continue;
            const auto known = recorded_.find(info.pid);
            if (info.pid == root_ ||
                (known != recorded_.end() && known->second.startTime == info.startTime) ||
                (!Ended(info) && CarriesTag(info.pid, tagEntry_))) {
                seeds.emplace(info.pid, info.startTime);
            }
        }
        members = Descendants(all, std::move(seeds));
        bool found = false;
        for (const ProcessInfo& info : all) {
            if (!members.contains(info.pid) || Ended(info) || stopped.contains(info.pid)) continue;
            ::kill(info.pid, SIGSTOP);
            stopped.insert(info.pid);
            found = true;
        }
        if (!found) break;
    }
    for (const auto& [pid, start] : members) {
        if (SameProcess(pid, start)) ::kill(pid, SIGKILL);
    }

    // Those re-parented here are reaped; the others go with their parents, which are members.
    const pid_t self = ::getpid();
    members.erase(root_);
    const int ended = static_cast<int>(members.size());
    const auto deadline = std::chrono::steady_clock::now() + kEndWait;
    while (!members.empty() && std::chrono::steady_clock::now() < deadline) {
        for (auto it = members.begin(); it != members.end();) {
            const auto info = ReadProcess(it->first);
            if (!info || info->startTime != it->second) {
                it = members.erase(it);
                continue;
            }
            if (Ended(*info) && info->parent == self &&
                ::waitpid(info->pid, nullptr, WNOHANG) == info->pid) {
                it = members.erase(it);
                continue;
            }
            ++it;
        }
        if (!members.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    recorded_.clear();
    return ended;
}

}  // namespace varnok
