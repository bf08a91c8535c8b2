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
#include <mutex>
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

std::vector<pid_t> Numbers(std::string_view text) {
    std::vector<pid_t> numbers;
    while (!text.empty()) {
        const size_t start = text.find_first_not_of(" \n");
        if (start == std::string_view::npos) break;
        text.remove_prefix(start);
        const size_t end = std::min(text.find_first_of(" \n"), text.size());
        pid_t pid = 0;
        if (ParseNumber(text.substr(0, end), pid) && pid > 0) numbers.push_back(pid);
        text.remove_prefix(end);
    }
    return numbers;
}

// The entries of a folder under /proc that are numbers: pids or thread ids.
std::vector<pid_t> NumberedEntries(const std::string& folder) {
    std::vector<pid_t> entries;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return entries;
    while (const dirent* entry = ::readdir(dir)) {
        pid_t pid = 0;
        if (ParseNumber(std::string_view(entry->d_name), pid) && pid > 0) entries.push_back(pid);
    }
    ::closedir(dir);
    return entries;
}

// Whether the kernel lists each thread's children (/proc/PID/task/TID/children).
bool KernelListsChildren() {
    static const bool lists =
        ::access(("/proc/self/task/" + std::to_string(::gettid()) + "/children").c_str(), R_OK) ==
        0;
    return lists;
}

// The children of a process: from the kernel's lists of its threads' children, which costs a
// few reads, or, on a kernel without them, from one look at every process under /proc.
class ChildLookup {
public:
    // fromScan: take the parent links from every process's own stat, not from the kernel's
    // children lists, which may miss a child while processes come and go around it.
    explicit ChildLookup(bool fromScan = false) : fromScan_(fromScan) {}

    std::vector<ProcessInfo> Of(pid_t parent) {
        std::vector<ProcessInfo> children;
        if (!fromScan_ && KernelListsChildren()) {
            const std::string tasks = "/proc/" + std::to_string(parent) + "/task";
            for (const pid_t task : NumberedEntries(tasks)) {
                const std::string list =
                    ReadProcFile(tasks + "/" + std::to_string(task) + "/children", 1 << 20);
                for (const pid_t child : Numbers(list)) {
                    if (auto info = ReadProcess(child)) children.push_back(*info);
                }
            }
            return children;
        }
        if (!scanned_) {
            scanned_ = true;
            for (const pid_t pid : NumberedEntries("/proc")) {
                if (auto info = ReadProcess(pid)) byParent_.emplace(info->parent, *info);
            }
        }
        const auto [first, last] = byParent_.equal_range(parent);
        for (auto it = first; it != last; ++it) children.push_back(it->second);
        return children;
    }

    // Every process, for a search that cannot rely on orphans being re-parented here.
    std::vector<ProcessInfo> All() {
        std::vector<ProcessInfo> all;
        for (const pid_t pid : NumberedEntries("/proc")) {
            if (auto info = ReadProcess(pid)) all.push_back(*info);
        }
        return all;
    }

private:
    bool fromScan_ = false;
    bool scanned_ = false;
    std::multimap<pid_t, ProcessInfo> byParent_;
};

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

// The seeds and every process that descends from one of them.
std::map<pid_t, uint64_t> Descendants(ChildLookup& lookup, std::map<pid_t, uint64_t> seeds) {
    std::vector<pid_t> open;
    for (const auto& [pid, start] : seeds) open.push_back(pid);
    while (!open.empty()) {
        const pid_t parent = open.back();
        open.pop_back();
        for (const ProcessInfo& child : lookup.Of(parent)) {
            if (seeds.emplace(child.pid, child.startTime).second) open.push_back(child.pid);
        }
    }
    return seeds;
}

// Whether pid still names the process that started at startTime.
std::optional<ProcessInfo> Still(pid_t pid, uint64_t startTime) {
    auto info = ReadProcess(pid);
    if (info && info->startTime != startTime) info.reset();
    return info;
}

// The children this process started and whose owners wait for them, by pid.
struct OwnedChildren {
    std::mutex lock;
    std::set<pid_t> pids;
};

OwnedChildren& Owned() {
    static OwnedChildren owned;
    return owned;
}

}  // namespace

pid_t ProcessTree::SpawnOwned(const std::function<pid_t()>& spawn) {
    OwnedChildren& owned = Owned();
    const std::lock_guard hold(owned.lock);
    const pid_t pid = spawn();
    if (pid > 0) owned.pids.insert(pid);
    return pid;
}

void ProcessTree::Disown(pid_t pid) {
    OwnedChildren& owned = Owned();
    const std::lock_guard hold(owned.lock);
    owned.pids.erase(pid);
}

int ProcessTree::ReapInherited() {
    OwnedChildren& owned = Owned();
    const std::lock_guard hold(owned.lock);
    int reaped = 0;
    ChildLookup lookup;
    for (const ProcessInfo& child : lookup.Of(::getpid())) {
        if (!Ended(child) || owned.pids.contains(child.pid)) continue;
        if (::waitpid(child.pid, nullptr, WNOHANG) == child.pid) ++reaped;
    }
    return reaped;
}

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
    // Not at once: a program that ends within the interval is never looked for.
    lastRecord_ = std::chrono::steady_clock::now();
}

void ProcessTree::Record() {
    if (root_ <= 0) return;
    const auto now = std::chrono::steady_clock::now();
    if (now - lastRecord_ < kRecordInterval) return;
    lastRecord_ = now;
    ChildLookup lookup;
    std::map<pid_t, uint64_t> seeds;
    if (const auto root = ReadProcess(root_)) seeds.emplace(root_, root->startTime);
    for (const auto& [pid, known] : recorded_) {
        if (Still(pid, known.startTime)) seeds.emplace(pid, known.startTime);
    }
    // Orphans re-parented here are noted too, so that they are reaped at the end even when
    // they have ended by then (an ended process's environment can no longer be read).
    if (AdoptOrphans()) {
        for (const ProcessInfo& info : lookup.Of(::getpid())) {
            if (!seeds.contains(info.pid) && !Ended(info) && CarriesTag(info.pid, tagEntry_)) {
                seeds.emplace(info.pid, info.startTime);
            }
        }
    }
    recorded_.clear();
    for (const auto& [pid, start] : Descendants(lookup, std::move(seeds))) {
        if (pid != root_) recorded_[pid] = Known{start};
    }
    if (AdoptOrphans()) ReapInherited();
}

int ProcessTree::EndAll() {
    if (root_ <= 0) return 0;
    const pid_t self = ::getpid();
    const bool adopting = AdoptOrphans();
    // Stopped first, round after round, so that nothing found can start another process
    // between the look at /proc and the kill.
    std::map<pid_t, uint64_t> members;
    std::set<pid_t> stopped;
    // Once a round finds nothing new, one more round confirms it from a look at every process.
    bool confirming = false;
    for (int round = 0; round < kMaxStopRounds; ++round) {
        ChildLookup lookup(confirming);
        std::map<pid_t, uint64_t> seeds = members;
        if (const auto root = ReadProcess(root_)) seeds.emplace(root_, root->startTime);
        for (const auto& [pid, known] : recorded_) {
            if (Still(pid, known.startTime)) seeds.emplace(pid, known.startTime);
        }
        // As a subreaper this process is the parent of every orphan of the program, so only
        // its own children need their environment read (a costly look at another process).
        for (const ProcessInfo& info : adopting ? lookup.Of(self) : lookup.All()) {
            if (!seeds.contains(info.pid) && !Ended(info) && CarriesTag(info.pid, tagEntry_)) {
                seeds.emplace(info.pid, info.startTime);
            }
        }
        members = Descendants(lookup, std::move(seeds));
        bool found = false;
        for (const auto& [pid, start] : members) {
            const auto info = Still(pid, start);
            if (!info || Ended(*info) || stopped.contains(pid)) continue;
            ::kill(pid, SIGSTOP);
            stopped.insert(pid);
            found = true;
        }
        if (!found) {
            if (confirming) break;
            confirming = true;
        }
    }
    for (const auto& [pid, start] : members) {
        if (Still(pid, start)) ::kill(pid, SIGKILL);
    }

    // Those re-parented here are reaped; the others go with their parents, which are members.
    members.erase(root_);
    const int ended = static_cast<int>(members.size());
    const auto deadline = std::chrono::steady_clock::now() + kEndWait;
    while (!members.empty() && std::chrono::steady_clock::now() < deadline) {
        for (auto it = members.begin(); it != members.end();) {
            // An ended process of another parent is that member's to reap, or comes here when
            // the member goes, and the owner's sweep reaps it then.
            const auto info = Still(it->first, it->second);
            if (!info || (Ended(*info) && (info->parent != self ||
                                           ::waitpid(info->pid, nullptr, WNOHANG) == info->pid))) {
                it = members.erase(it);
            } else {
                ++it;
            }
        }
        if (!members.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    recorded_.clear();
    return ended;
}

}  // namespace varnok
