#pragma once
// Everything a started program brought into being, also what left its process group or its
// session (setsid, setpgid, a double fork), so that ending a run ends all of it. Linux only: it
// reads /proc.
//
// This process is made a child subreaper, so a descendant whose parent ends is re-parented here
// instead of to init and stays reachable. A process counts as the program's when it is
//   - a descendant of the program (through the parent links alive now),
//   - recorded as such while the program ran (Record(); the start time guards against a reused
//     pid), or
//   - carrying the program's tag in its environment (TagEntry(), inherited by whatever the
//     program starts unless it clears its environment),
// or a descendant of one of these. Other processes, the programs of other runs going on at the
// same time among them, are never touched: each program has a tag of its own.

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace varnok {

class ProcessTree {
public:
    static constexpr const char* kTagName = "VARNOK_RUN_TAG";
    // How often Record() looks at /proc at most.
    static constexpr std::chrono::milliseconds kRecordInterval{200};

    // A tag no other tree of this process has had.
    ProcessTree();

    // "VARNOK_RUN_TAG=<tag>", for the program's environment.
    const std::string& TagEntry() const { return tagEntry_; }

    // Makes this process a child subreaper (once; later calls do nothing). False when the
    // system refuses.
    static bool AdoptOrphans();

    // The program's pid, once it runs.
    void SetRoot(pid_t root);

    // Notes the program's descendants alive now, at most once every kRecordInterval.
    void Record();

    // Stops every process of the program (so none can start another meanwhile), then kills
    // them, and reaps those re-parented to this process. The program itself is killed but not
    // reaped: its owner waits for it. Returns how many other processes were ended.
    int EndAll();

    // Starts a child of this process through spawn (which returns its pid, or -1) and notes it
    // as one its owner waits for, both under the lock ReapInherited takes, so that the sweep
    // can never reap it before its owner has it.
    static pid_t SpawnOwned(const std::function<pid_t()>& spawn);
    // The owner has reaped its child: a later process with the same pid is no longer its.
    static void Disown(pid_t pid);
    // Reaps every ended child of this process that SpawnOwned did not start: the orphans a
    // subreaper inherits, some of which end before any tree noted them (the middle process of
    // a double fork). Returns how many were reaped.
    static int ReapInherited();

private:
    struct Known {
        uint64_t startTime = 0;
    };

    pid_t root_ = -1;
    std::string tag_;
    std::string tagEntry_;
    std::map<pid_t, Known> recorded_;
    std::chrono::steady_clock::time_point lastRecord_{};
};

}  // namespace varnok
