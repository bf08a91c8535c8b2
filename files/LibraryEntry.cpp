/*
 * Builds one library entry from a path: file facts from std::filesystem, then the maze through
 * ReadMazeFile, the size and goals it is run with, the contest rules it fails, and a fingerprint
 * over the result. Every filesystem call takes an error_code. A folder or read failure returns
 * early with only error set, leaving maze, goals and fingerprint at their defaults.
 */
#include "LibraryEntry.h"

#include <dirent.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <variant>

#include "ErrnoText.h"
#include "MazeFile.h"
#include "core/ContestRules.h"
#include "core/GoalSelection.h"
#include "core/UiText.h"

namespace varnok {

namespace {

// FNV-1a over the size, the goals and the walls inside the size.
uint64_t Fingerprint(const LibraryEntry& entry) {
    uint64_t hash = 14695981039346656037ULL;
    // Each value contributes only its low four bytes, low byte first, which hold all of an
    // int32_t.
    const auto add = [&hash](uint64_t value) {
        for (int byte = 0; byte < 4; ++byte) {
            hash ^= (value >> (8 * byte)) & 0xFF;
            hash *= 1099511628211ULL;
        }
    };
    add(static_cast<uint64_t>(entry.width));
    add(static_cast<uint64_t>(entry.height));
    for (const int32_t goal : entry.goalCells) add(static_cast<uint64_t>(goal));
    // Walls are hashed column by column over the run size only, so bytes outside it never change
    // the fingerprint.
    for (int32_t x = 0; x < entry.width; ++x) {
        for (int32_t y = 0; y < entry.height; ++y) add(entry.maze[CellIndex(x, y)]);
    }
    return hash;
}

}  // namespace

LibraryEntry ReadLibraryEntry(const std::filesystem::path& path,
                              const std::filesystem::path& root) {
    LibraryEntry entry;
    entry.path = path.string();
    entry.name = path.filename().string();
    std::error_code error;
    const std::filesystem::path relative = path.parent_path().lexically_relative(root);
    // A file directly in root gives "." here, stored as the empty folder.
    entry.folder = relative == "." ? std::string() : relative.string();
    entry.bytes = std::filesystem::file_size(path, error);
    if (error) entry.bytes = 0;
    const auto modified = std::filesystem::last_write_time(path, error);
    if (!error) entry.modified = modified.time_since_epoch().count();
    entry.origin = ParseMazeFileName(entry.name);
    // Folders reach here only when ListLibraryFiles could not list them. opendir is tried again
    // for its errno; if it now succeeds, the reason falls back to EISDIR's text.
    if (std::filesystem::is_directory(path, error)) {
        // A subfolder that could not be listed: say why, rather than pass it over.
        DIR* const listing = ::opendir(path.c_str());
        const int reason = listing == nullptr ? errno : 0;
        if (listing != nullptr) ::closedir(listing);
        entry.bytes = 0;
        entry.error = FillText(UiText("LibraryEntry", "フォルダー「%1」の中を読めません: %2。"),
                               {entry.path, reason != 0 ? ErrnoText(reason) : ErrnoText(EISDIR)});
        return entry;
    }

    auto read = ReadMazeFile(entry.path);
    if (auto* failure = std::get_if<MazeFileError>(&read)) {
        entry.error = std::move(failure->message);
        return entry;
    }
    const MazeFileData& file = std::get<MazeFileData>(read);
    entry.maze = file.maze;
    // A file that gives no size (0 or less) is run at kGridSize each way.
    entry.width = file.width > 0 ? file.width : kGridSize;
    entry.height = file.height > 0 ? file.height : kGridSize;
    // The goals varnok-run gives a file when the command line names none.
    const std::array<int32_t, 4> defaults{CellIndex(16, 16), CellIndex(16, 16), CellIndex(16, 16),
                                          CellIndex(16, 16)};
    const GoalSelection own = SelectGoalCells(file.goals, file.maze, entry.width, entry.height);
    // With no goals found in the file, the four default cells go through GoalsForUnmarkedMaze for
    // this size.
    entry.goals = own.cells.empty() ? GoalsForUnmarkedMaze(defaults, entry.width, entry.height)
                                    : own.AsFour();
    entry.goalCells.assign(entry.goals.begin(), entry.goals.end());
    // Sorting and dropping repeats makes goalCells, and so the fingerprint, independent of goal
    // order and of repeated goals.
    std::sort(entry.goalCells.begin(), entry.goalCells.end());
    entry.goalCells.erase(std::unique(entry.goalCells.begin(), entry.goalCells.end()),
                          entry.goalCells.end());

    const ContestCheck check =
        CheckContestRules(entry.maze, entry.width, entry.height, entry.goals);
    for (const ContestRuleResult& rule : check.rules) {
        if (!rule.passed) entry.failedRules.emplace_back(ContestRuleId(rule.rule));
    }
    // Computed last, as it reads the width, height, goalCells and maze set above.
    entry.fingerprint = Fingerprint(entry);
    return entry;
}

}  // namespace varnok
