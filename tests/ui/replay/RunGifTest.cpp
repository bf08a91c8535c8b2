// A recorded run as an animated GIF, read back with Qt's GIF reader.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <memory>

#include "core/TAdachForm.h"
#include "run/HeadlessRun.h"
#include "tests/ui/PixelProbe.h"
#include "testsupport/Scenarios.h"
#include "ui/maze/MazeDrawing.h"
#include "ui/replay/RunGifExport.h"

namespace varnok {
namespace {

// Runs the search headlessly on the given walls with all four goals set to the one cell and the
// step map on, and returns the history it recorded, so each test works from a finished run.
std::shared_ptr<RunHistory> Recorded(const scenarios::TrueMaze& maze, int32_t goal) {
    HeadlessRunSetup setup;
    setup.maze = maze.walls;
    setup.width = maze.width;
    setup.height = maze.height;
    setup.goals = {goal, goal, goal, goal};
    setup.showStepMap = true;
    auto history = std::make_shared<RunHistory>();
    TAdachForm search;
    RunHeadless(setup, 1, 1, search, RepeatCheck::On, history);
    return history;
}

std::vector<QImage> ReadFrames(const QString& path) {
    QImageReader reader(path, "gif");
    std::vector<QImage> frames;
    // Reads frames until the reader fails, converting each to RGB32 so every comparison is made in
    // one pixel format.
    for (QImage frame; reader.read(&frame);)
        frames.push_back(frame.convertToFormat(QImage::Format_RGB32));
    return frames;
}

struct GifCase {
    const char* name;
    RunGifOptions options;
    int firstStep;
    int frames;  // below 0: every step of the run and the start
    int width;
};

// Lets gtest name a case by its name field instead of printing the struct's bytes.
void PrintTo(const GifCase& c, std::ostream* os) {
    *os << c.name;
}

class RunGifTest : public ::testing::TestWithParam<GifCase> {};

// Each frame read back is the picture the timeline shows at its step: the changed rectangles
// build up to the whole picture.
TEST_P(RunGifTest, FramesReadBackAsTheTimelineShowsThem) {
    const GifCase& c = GetParam();
    const auto history = Recorded(scenarios::RandomPerfect(8, 8, 2), CellIndex(4, 4));
    const int steps = history->StepCount();
    ASSERT_GT(steps, 10);
    QTemporaryDir dir;
    // A non-ASCII file name, so the writer and the reader must both carry it through the path
    // unchanged.
    const QString path = dir.filePath(QStringLiteral("走行.gif"));
    ASSERT_EQ(WriteRunGif(*history, path, c.options), std::nullopt);

    const std::vector<QImage> frames = ReadFrames(path);
    // A negative frame count means the start plus every step: a run of 20 steps gives 21 frames.
    // RangeOfSteps expects 7 frames from step 3, the inclusive range 3 to 9 given in its options.
    const int expected = c.frames < 0 ? steps + 1 : c.frames;
    ASSERT_EQ(static_cast<int>(frames.size()), expected);
    EXPECT_EQ(frames[0].size(), QSize(c.width, kSurfaceSize));
    // Samples the first, second, middle and last frames; with 7 frames from step 3 that is frames
    // 0, 1, 3 and 6, compared with steps 3, 4, 6 and 9.
    for (const int i : {0, 1, expected / 2, expected - 1}) {
        const int step = c.firstStep + i;
        EXPECT_EQ(frames[static_cast<size_t>(i)],
                  RunGifFrame(*history, step, c.options.withTrueMaze))
            << "frame " << i;
    }
    // A few known pixels: the start cell's West wall in both windows, the start cell's inside.
    EXPECT_EQ(testing::PixelAt(frames.back(), 1, 475), testing::kRedPixel);
    // The right window starts kSurfaceSize pixels before the image's right edge, so this is x = 1
    // inside it.
    EXPECT_EQ(testing::PixelAt(frames.back(), c.width - kSurfaceSize + 1, 475), testing::kRedPixel);
    EXPECT_EQ(testing::PixelAt(frames[0], c.width - kSurfaceSize + 12, 470), testing::kBlackPixel);
    QImageReader reader(path, "gif");
    reader.read();
    reader.read();
    // After two reads the delay is that of a later frame, in milliseconds: 10 centiseconds read
    // back as 100.
    EXPECT_EQ(reader.nextImageDelay(), c.options.delayCentiseconds * 10);
}

INSTANTIATE_TEST_SUITE_P(Layouts, RunGifTest,
                         ::testing::Values(GifCase{"SideBySide", {true, 10, 0, -1}, 0, -1, 966},
                                           GifCase{
                                               "InfoWindowAlone", {false, 25, 0, -1}, 0, -1, 483},
                                           GifCase{"RangeOfSteps", {true, 5, 3, 9}, 3, 7, 966}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RunGifFile, UnwritablePathIsReportedAndNothingIsLeft) {
    const auto history = Recorded(scenarios::OpenMaze(3, 3), CellIndex(2, 2));
    QTemporaryDir dir;
    // The folder missing is never created, so the write must fail; the listing then shows that no
    // partial or temporary file was left behind.
    const QString path = dir.filePath(QStringLiteral("missing/run.gif"));
    const std::optional<QString> error = WriteRunGif(*history, path, {});
    ASSERT_TRUE(error.has_value());
    EXPECT_FALSE(error->isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

}  // namespace
}  // namespace varnok
