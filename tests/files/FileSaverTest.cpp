// A save never replaces what is not a regular file: a named pipe is written in place, a device is
// refused and stays the device it was.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "TempFolder.h"
#include "files/AtomicWrite.h"
#include "files/FileSaver.h"
#include "testsupport/SpecialFiles.h"

namespace varnok {
namespace {

using testing::TempFolder;

// Uses lstat, so a symbolic link reports S_IFLNK and not the type of what it names. A failed lstat
// is recorded as a test failure, and the zeroed mode, 0, is returned.
mode_t TypeOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info.st_mode & S_IFMT;
}

// Passes the text's bytes to WriteAtomically as a pointer and length. An empty optional means the
// save succeeded; otherwise it holds the message.
std::optional<std::string> Save(const std::string& path, const std::string& text) {
    return WriteAtomically(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

// EndsWithin limits the save to ten seconds, so a saver that blocks on the pipe fails the test
// instead of hanging it.
TEST(FileSaver, WritesANamedPipeInPlace) {
    TempFolder folder;
    const std::string pipe = folder.File("chart.svg");
    ASSERT_TRUE(testing::MakeFifo(pipe));
    // The reader is open first, as a program reading the pipe would be.
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    std::optional<std::string> error;
    ASSERT_TRUE(testing::EndsWithin(
        std::chrono::seconds(10), [&] { error = Save(pipe, "<svg/>\n"); }, pipe));
    EXPECT_FALSE(error) << *error;
    std::string got(64, '\0');
    // One non-blocking read of up to 64 bytes takes what the save wrote. A result of 0 or -1
    // becomes an empty string below, so a save that wrote nothing fails the comparison.
    const ssize_t length = ::read(reader, got.data(), got.size());
    ::close(reader);
    EXPECT_EQ(got.substr(0, length > 0 ? size_t(length) : 0), "<svg/>\n");
    EXPECT_EQ(TypeOf(pipe), S_IFIFO);
    // Only the pipe remains in the folder: writing in place put no other file beside it.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"chart.svg"}) << "temporary file left";
}

TEST(FileSaver, RefusesANamedPipeNobodyReadsWithoutWaiting) {
    TempFolder folder;
    const std::string pipe = folder.File("trace.jsonl");
    ASSERT_TRUE(testing::MakeFifo(pipe));
    std::optional<std::string> error;
    // No reader is open, so the save must return an error within the limit instead of waiting for
    // one, and the pipe must stay a pipe.
    ASSERT_TRUE(testing::EndsWithin(
        std::chrono::seconds(10), [&] { error = Save(pipe, "{}\n"); }, pipe));
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("名前付きパイプ"), std::string::npos) << *error;
    EXPECT_EQ(TypeOf(pipe), S_IFIFO);
}

// The name of the node made in the folder, and the major and minor numbers it is created with.
struct DeviceCase {
    const char* name;
    unsigned major;
    unsigned minor;
};

// Lets googletest print a case by its name in failure output.
void PrintTo(const DeviceCase& c, std::ostream* out) {
    *out << c.name;
}

class FileSaverOnADevice : public ::testing::TestWithParam<DeviceCase> {};

// The nodes are made in the test's folder: a broken save must never replace a real /dev node.
TEST_P(FileSaverOnADevice, RefusesAndLeavesTheDevice) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root makes device nodes";
    TempFolder folder;
    const std::string device = folder.File(GetParam().name);
    ASSERT_TRUE(testing::MakeCharDevice(device, GetParam().major, GetParam().minor));
    const std::string link = folder.File("link.png");
    ASSERT_EQ(::symlink(device.c_str(), link.c_str()), 0);
    // The device is tried directly and through a symbolic link to it, each with 100000 bytes. Both
    // attempts must be refused with the device message.
    for (const std::string& path : {device, link}) {
        const std::optional<std::string> error = Save(path, std::string(100000, 'x'));
        ASSERT_TRUE(error) << path;
        EXPECT_NE(error->find("デバイス"), std::string::npos) << *error;
    }
    EXPECT_EQ(TypeOf(device), S_IFCHR);
    EXPECT_EQ(TypeOf(link), S_IFLNK);
    // Two entries, the device and the link: neither attempt left a temporary file.
    EXPECT_EQ(folder.Entries().size(), 2u) << "temporary file left";
}

// The last argument names each instance after its case, such as RefusesAndLeavesTheDevice/full.
INSTANTIATE_TEST_SUITE_P(Nodes, FileSaverOnADevice,
                         ::testing::Values(DeviceCase{"full", 1, 7}, DeviceCase{"null", 1, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// A pipe whose reader has gone: the write fails and is reported, and SIGPIPE (left at its
// default here) does not end the process, which for the application would end every window.
TEST(FileSaver, AFailedWriteInPlaceIsReportedAndLeavesTheProcess) {
    std::array<int, 2> ends{};
    ASSERT_EQ(::pipe(ends.data()), 0);
    ::close(ends[0]);
    FileSaver saver;
    // The /dev/fd path reaches the pipe's write end through a file name, so the saver opens it as
    // it would any other path.
    const std::string path = "/dev/fd/" + std::to_string(ends[1]);
    // Open returns an empty result on success. The target is a pipe, so it is written in place.
    ASSERT_FALSE(saver.Open(path));
    EXPECT_TRUE(saver.InPlace());
    saver.Write(std::string(1000, 'x'));
    // The error is expected from Finish. Reaching the lines after it shows that SIGPIPE did not
    // end the process.
    const std::optional<std::string> error = saver.Finish();
    ::close(ends[1]);
    EXPECT_TRUE(error);
}

TEST(FileSaver, AFolderThatTakesNoNewFilesIsNamed) {
    if (!std::filesystem::exists("/proc/version")) GTEST_SKIP() << "no /proc";
    // /proc/version exists, but /proc takes no new files. The error must name that folder and must
    // not be the not-found message.
    const std::optional<std::string> error = Save("/proc/version", "x");
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("/proc"), std::string::npos) << *error;
    EXPECT_EQ(error->find("見つかりません"), std::string::npos) << *error;
}

TEST(FileSaver, StreamsAFileLargerThanItsBufferAndPutsItInPlaceOnlyAtTheEnd) {
    TempFolder folder;
    const std::string path = folder.File("trace.jsonl");
    testing::WriteText(path, "old\n");
    FileSaver saver;
    // The target exists as a regular file, so the save goes through a separate file and is not in
    // place.
    ASSERT_FALSE(saver.Open(path));
    EXPECT_FALSE(saver.InPlace());
    std::string expected;
    for (int line = 0; line < 20000; ++line) {
        const std::string text = "{\"step\":" + std::to_string(line) + "}\n";
        saver.Write(text);
        expected += text;
    }
    // After 20000 lines have been written, the target still holds its old text: nothing replaces
    // it before Finish.
    const std::vector<uint8_t> before = testing::ReadBytes(path);
    EXPECT_EQ(std::string(before.begin(), before.end()), "old\n");
    ASSERT_FALSE(saver.Finish());
    const std::vector<uint8_t> after = testing::ReadBytes(path);
    EXPECT_EQ(std::string(after.begin(), after.end()), expected);
    // The separate file was moved onto the target, so only one entry remains.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"trace.jsonl"});
}

}  // namespace
}  // namespace varnok
