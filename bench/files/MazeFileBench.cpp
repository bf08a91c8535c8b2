// ReadMazeFile on one file of each size a maze file usually has: the 1024-byte binary, the
// 1520-byte text and the 256-byte classic binary, written once to a temporary folder. Each
// iteration opens, reads and parses the file; items per second = files per second.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "files/MazeFile.h"
#include "testsupport/Scenarios.h"

namespace varnok {
namespace {

namespace fs = std::filesystem;

// The three files, removed with their folder when the benchmark program ends.
class BenchFiles {
public:
    BenchFiles() : dir_(fs::temp_directory_path() / ("varnok-bench-" + std::to_string(getpid()))) {
        fs::create_directories(dir_);
        const WallMap walls = scenarios::RandomPerfect(32, 32, 42).walls;
        Write("binary.maz", FormatMazeFile(walls, 1));
        Write("text.maz", FormatMazeFile(walls, 2));
        Write("classic.maz", std::vector<uint8_t>(kClassicMazeBytes, 0x0F));
    }
    ~BenchFiles() {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    BenchFiles(const BenchFiles&) = delete;
    BenchFiles& operator=(const BenchFiles&) = delete;

    std::string Path(const char* name) const { return (dir_ / name).string(); }

private:
    void Write(const char* name, const std::vector<uint8_t>& bytes) {
        std::ofstream(dir_ / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }

    fs::path dir_;
};

const BenchFiles& Files() {
    static const BenchFiles files;
    return files;
}

void ReadMazeFileBench(benchmark::State& state, const char* name) {
    const std::string path = Files().Path(name);
    if (!std::holds_alternative<MazeFileData>(ReadMazeFile(path))) {
        state.SkipWithError("the benchmark file does not read as a maze");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(ReadMazeFile(path));
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(ReadMazeFileBench, binary1024, "binary.maz");
BENCHMARK_CAPTURE(ReadMazeFileBench, text1520, "text.maz");
BENCHMARK_CAPTURE(ReadMazeFileBench, classic256, "classic.maz");

}  // namespace
}  // namespace varnok
