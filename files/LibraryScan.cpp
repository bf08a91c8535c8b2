/*
 * Walks each library folder with a recursive directory iterator, collecting maze files and
 * unlistable subfolders as LibraryFile records. Folders that could not be walked are reported as
 * text in problems. MarkDuplicates then links readable entries whose fingerprints match.
 */
#include "LibraryScan.h"

#include <dirent.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <system_error>
#include <unordered_map>

#include "ErrnoText.h"

namespace varnok {

namespace {

bool HasMazeExtension(const std::filesystem::path& path) {
    // The extension is lowercased so ".TXT" matches; a name with no extension yields an empty
    // string and is left out.
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    constexpr std::array<std::string_view, 4> kExtensions{".txt", ".maze", ".maz", ".bin"};
    return std::find(kExtensions.begin(), kExtensions.end(), extension) != kExtensions.end();
}

bool CanList(const std::filesystem::path& folder) {
    DIR* const listing = ::opendir(folder.c_str());
    if (listing == nullptr) return false;
    ::closedir(listing);
    return true;
}

}  // namespace

std::vector<LibraryFile> ListLibraryFiles(const std::vector<std::filesystem::path>& folders,
                                          std::vector<std::string>& problems) {
    namespace fs = std::filesystem;
    std::vector<LibraryFile> files;
    for (const fs::path& root : folders) {
        const size_t first = files.size();
        std::error_code error;
        // skip_permission_denied makes the walk pass over folders it may not enter instead of
        // failing; CanList below finds those so they still appear.
        fs::recursive_directory_iterator walk(root, fs::directory_options::skip_permission_denied,
                                              error);
        if (error) {
            problems.push_back(root.string() + ": " + ErrnoText(error.value()));
            continue;
        }
        // A failed step stops this root but keeps the files already found in it.
        for (; walk != fs::recursive_directory_iterator(); walk.increment(error)) {
            if (error) {
                problems.push_back(root.string() + ": " + ErrnoText(error.value()));
                break;
            }
            const fs::directory_entry& entry = *walk;
            const std::string name = entry.path().filename().string();
            std::error_code kind;
            if (entry.is_directory(kind)) {
                if (name.starts_with('.')) {
                    // A hidden folder is neither entered nor listed.
                    walk.disable_recursion_pending();
                } else if (!CanList(entry.path())) {
                    // Listed, so that the library says which folder it could not look into.
                    files.push_back({entry.path(), root});
                }
                continue;
            }
            if (entry.is_regular_file(kind) && HasMazeExtension(entry.path())) {
                files.push_back({entry.path(), root});
            }
        }
        // Sorting only the range added for this root keeps the roots in the order given.
        std::sort(files.begin() + static_cast<std::ptrdiff_t>(first), files.end(),
                  [](const LibraryFile& a, const LibraryFile& b) { return a.path < b.path; });
    }
    return files;
}

void MarkDuplicates(std::vector<LibraryEntry>& entries) {
    std::unordered_map<uint64_t, const LibraryEntry*> first;
    for (LibraryEntry& entry : entries) {
        if (!entry.Readable()) continue;
        // Only the first entry for each fingerprint is stored, so a third copy also points at the
        // first, not the second. The stored pointers stay valid because entries is not resized in
        // this loop.
        const auto [at, inserted] = first.try_emplace(entry.fingerprint, &entry);
        if (!inserted) entry.duplicateOf = at->second->path;
    }
}

}  // namespace varnok
