/*
 * Gives each test a directory of its own under the system temp directory and deletes it with its
 * contents when the TempFolder is destroyed. The directory is made with mkdtemp, which picks a
 * unique name and creates it in one step. The free functions read and write whole files as raw
 * bytes, so a test sees exactly what a writer produced.
 */
#include "TempFolder.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace varnok::testing {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "varnok-files-XXXXXX").string();
    // mkdtemp replaces XXXXXX in the buffer itself, which is why the writable data() of a local
    // string is passed and then kept as path_; throwing stops a test from running without a
    // folder.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // Errors are collected here rather than thrown, because a destructor that throws during stack
    // unwinding ends the program.
    std::error_code ignored;
    // A test may have made the folder read-only.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> TempFolder::Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
        names.push_back(entry.path().filename().string());
    }
    // directory_iterator gives no defined order, so the names are sorted to make comparisons
    // stable.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // If the file cannot be opened, the stream is in a failed state and the range is empty, so an
    // empty vector is returned.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    // Binary mode writes CR LF and other bytes without line-end translation.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

void WriteText(const std::string& path, const std::string& text) {
    WriteBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace varnok::testing
