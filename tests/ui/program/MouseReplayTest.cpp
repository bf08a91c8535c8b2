// The timeline of a mouse program's run: the pixels of the live run at every step it drew, the
// slider by cell, the output window's lines tied to the steps, and the animated GIF.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QImageReader>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <map>

#include "program/MouseCommandLine.h"
#include "tests/ui/GuiHelpers.h"
#include "testsupport/Scenarios.h"
#include "ui/maze/Canvas.h"
#include "ui/maze/MazeDrawing.h"
#include "ui/maze/TMDIChild.h"
#include "ui/program/MouseLiveRun.h"
#include "ui/program/MouseLogLink.h"
#include "ui/program/MouseOutputWindow.h"
#include "ui/program/MouseReplay.h"
#include "ui/program/MouseStepControls.h"
#include "ui/replay/ReplayTimeline.h"
#include "ui/replay/RunGifExport.h"
#include "ui/shell/ToolCommands.h"

namespace varnok {
namespace {

using namespace varnok::testing;

QByteArray Digest(const QImage& image) {
    return QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()),
        QCryptographicHash::Sha1);
}

MouseProgram Program(const std::vector<std::string>& argv) {
    return {"test mouse", JoinCommandLine(argv), "", ""};
}

class MouseReplayTest : public ::testing::Test {
public:
    MouseReplayTest()
        : answerer([this](QDialog& dialog) {
              if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
                  boxes.append(box->text());
                  box->done(QMessageBox::Ok);
              }
          }) {}

    // A size x size maze made the active window, goals at its centre.
    void Maze(const WallMap& walls, int size) {
        TAdachForm& search = main.AdachForm();
        search.MazeWidth = search.MazeHeight = size;
        search.Goal1 = CellIndex((size - 1) / 2, (size - 1) / 2);
        search.Goal2 = CellIndex((size - 1) / 2, size / 2);
        search.Goal3 = CellIndex(size / 2, (size - 1) / 2);
        search.Goal4 = CellIndex(size / 2, size / 2);
        maze = main.CreateMazeWindow();
        maze->SetCaption("NONAME");
        maze->Maze = walls;
        maze->DrawMaze();
        Settle();
    }
    bool RunToEnd(const MouseProgram& program) {
        QSignalSpy finished(&run, &MouseLiveRun::Finished);
        if (!run.Start(program) || !finished.wait(60000)) return false;
        return QTest::qWaitFor([this] { return !boxes.isEmpty(); }, 5000);
    }
    TMDIChild* Info() const { return static_cast<TMDIChild*>(main.InfoWindow.Get()); }
    ReplayTimeline* OpenTimeline() {
        main.Tools->ReplayExecute();
        Settle();
        return main.Tools->Timeline();
    }

    StartedApplication app;
    TMainForm& main = app.main();
    MouseLiveRun& run = *main.Tools->MouseRun;
    TMDIChild* maze = nullptr;
    QStringList boxes;
    DialogAnswerer answerer;
};

// The example flood-fill mouse declares walls, distances as texts and the goal's colour. Paced
// (speed 9), the live run draws after every move: each of those steps, and the last, is
// redrawn by the timeline to the very pixels of both windows.
TEST_F(MouseReplayTest, EveryStepTheLiveRunDrewIsRedrawnToTheSamePixels) {
    Maze(scenarios::RandomPerfect(6, 6, 3).walls, 6);
    main.RunSpeed = 9;
    std::map<int, std::pair<QByteArray, QByteArray>> live;
    QObject::connect(&run, &MouseLiveRun::Drawn, [&] {
        if (Info() == nullptr || !run.History()) return;
        live[run.History()->StepCount()] = {Digest(Info()->Image1->image()),
                                            Digest(maze->Image1->image())};
    });
    ASSERT_TRUE(RunToEnd(Program({FLOODFILL_EXAMPLE})));
    ASSERT_TRUE(run.History()->Ended());
    const int steps = run.History()->StepCount();
    ASSERT_GT(live.size(), 20u);
    ASSERT_EQ(live.rbegin()->first, steps);

    ReplayTimeline* timeline = OpenTimeline();
    ASSERT_NE(timeline, nullptr);
    EXPECT_EQ(timeline->Source().StepCount(), steps);
    EXPECT_EQ(timeline->Slider->maximum(), steps);
    EXPECT_TRUE(timeline->UnitBox->isVisibleTo(timeline));
    // Backwards: each drawn by parts from a later step.
    for (auto at = live.rbegin(); at != live.rend(); ++at) {
        timeline->ShowStep(at->first);
        ASSERT_EQ(Digest(Info()->Image1->image()), at->second.first) << "info at " << at->first;
        ASSERT_EQ(Digest(maze->Image1->image()), at->second.second) << "maze at " << at->first;
    }
    // Forwards through every step, by parts, against the step drawn whole.
    const MouseReplay whole(run.History());
    Canvas expected(kSurfaceSize, kSurfaceSize);
    for (int step = 0; step <= steps; ++step) {
        timeline->ShowStep(step);
        whole.DrawInfoAt(expected, step);
        ASSERT_EQ(Info()->Image1->image(), expected.Image()) << "info at " << step;
        whole.DrawTrueAt(expected, step);
        ASSERT_EQ(maze->Image1->image(), expected.Image()) << "maze at " << step;
    }
}

// By cell, the slider stops where the mouse entered another cell; the status bar names the
// command and its answer.
TEST_F(MouseReplayTest, TheSliderStepsByCommandOrByCell) {
    Maze(scenarios::OpenMaze(3, 3).walls, 3);
    ASSERT_TRUE(RunToEnd(Program({SCRIPTED_MOUSE, "?wallFront", "?moveForward", "?turnRight",
                                  "?wallFront", "setText 1 1 x", "?moveForward 2", "?mazeWidth"})));
    ReplayTimeline* timeline = OpenTimeline();
    ASSERT_NE(timeline, nullptr);
    EXPECT_EQ(timeline->Slider->maximum(), 7);
    QTest::keyClick(timeline->Slider, Qt::Key_Home);
    QTest::keyClick(timeline->Slider, Qt::Key_Right);
    EXPECT_EQ(timeline->Step(), 1);
    EXPECT_EQ(main.StatusBar->currentMessage(),
              QStringLiteral("命令 1 / 7  wallFront → false  (0, 0) 方位 北"));

    timeline->SetByCell(true);
    EXPECT_EQ(timeline->Slider->maximum(), 3);  // 0, 2, 6 and the last step
    EXPECT_EQ(timeline->Slider->value(), 0);
    QTest::keyClick(timeline->Slider, Qt::Key_Right);
    EXPECT_EQ(timeline->Step(), 2);
    QTest::keyClick(timeline->Slider, Qt::Key_Right);
    EXPECT_EQ(timeline->Step(), 6);
    EXPECT_EQ(main.StatusBar->currentMessage(),
              QStringLiteral("命令 6 / 7  moveForward 2 → ack  (2, 1) 方位 東"));
    timeline->Slider->setValue(1);
    EXPECT_EQ(timeline->Step(), 2);
    QTest::keyClick(timeline->Slider, Qt::Key_Left);
    EXPECT_EQ(timeline->Step(), 0);
    // A step between two cell steps is shown as it is; the slider stands at the cell step before.
    timeline->ShowStep(4);
    EXPECT_EQ(timeline->Step(), 4);
    EXPECT_EQ(timeline->Slider->value(), 1);
    timeline->SetByCell(false);
    EXPECT_EQ(timeline->Slider->value(), 4);
}

// The lines a program printed before a command, and Varnok's notes on it, light up when the
// timeline shows that command; a double click on a line shows its command.
TEST_F(MouseReplayTest, TheOutputWindowsLinesAreTiedToTheSteps) {
    Maze(scenarios::OpenMaze(3, 3).walls, 3);
    ASSERT_TRUE(RunToEnd(Program(
        {SCRIPTED_MOUSE, "?mazeWidth", "bogus", "?wallFront", "?moveForward", "setWall 0 0 e"})));
    ReplayTimeline* timeline = OpenTimeline();
    ASSERT_NE(timeline, nullptr);
    auto* link = timeline->findChild<MouseLogLink*>();
    ASSERT_NE(link, nullptr);
    QPlainTextEdit& text = *run.Output()->Text;
    run.Output()->show();

    timeline->ShowStep(2);
    QList<QTextEdit::ExtraSelection> lit = text.extraSelections();
    ASSERT_EQ(lit.size(), 2);
    EXPECT_EQ(lit[0].cursor.block().text(), QStringLiteral("mazeWidth => 3"));
    EXPECT_TRUE(lit[1].cursor.block().text().contains(QStringLiteral("bogus")));
    timeline->ShowStep(3);
    EXPECT_TRUE(text.extraSelections().isEmpty());
    EXPECT_EQ(link->HighlightStep(4), 1);

    // "moveForward => ack" was printed before setWall, the fifth command.
    const QTextBlock moved = text.document()->findBlockByNumber(3);
    ASSERT_EQ(moved.text(), QStringLiteral("moveForward => ack"));
    const QPoint at = text.cursorRect(QTextCursor(moved)).center();
    QTest::mouseDClick(text.viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(timeline->Step(), 5);
    ASSERT_EQ(text.extraSelections().size(), 2);  // with the line that says the program ended
    EXPECT_EQ(text.extraSelections()[0].cursor.block().text(),
              QStringLiteral("moveForward => ack"));
}

// A program's run as an animated GIF: one frame per command, each read back as the timeline
// draws it.
TEST_F(MouseReplayTest, AProgramRunBecomesAnAnimatedGif) {
    Maze(scenarios::OpenMaze(3, 3).walls, 3);
    ASSERT_TRUE(RunToEnd(Program({SCRIPTED_MOUSE, "setWall 0 0 e", "setColor 1 1 o",
                                  "setColor 0 1 B", "?moveForward", "?turnRight45", "?turnLeft",
                                  "?moveForwardHalf", "clearColor 1 1"})));
    const MouseReplay replay(run.History());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mouse.gif"));
    ASSERT_EQ(WriteRunGif(replay, path, {}), std::nullopt);
    QImageReader reader(path, "gif");
    std::vector<QImage> frames;
    for (QImage frame; reader.read(&frame);)
        frames.push_back(frame.convertToFormat(QImage::Format_RGB32));
    ASSERT_EQ(static_cast<int>(frames.size()), replay.StepCount() + 1);
    for (int step = 0; step <= replay.StepCount(); ++step) {
        EXPECT_EQ(frames[static_cast<size_t>(step)], RunGifFrame(replay, step, true))
            << "frame " << step;
    }
    EXPECT_EQ(frames[3].width(), 2 * kSurfaceSize);
    // The orange of (1,1) from its setColor up to its clearColor.
    const QRgb orange = qRgb(255, 165, 0);
    EXPECT_EQ(frames[1].pixel(kSurfaceSize + 19, 456), frames[0].pixel(kSurfaceSize + 19, 456));
    EXPECT_EQ(frames[2].pixel(kSurfaceSize + 19, 456), orange);
    EXPECT_NE(frames.back().pixel(kSurfaceSize + 19, 456), orange);
}

// A planted bug: the start cell's East wall is asked about (so the program knows it) but
// written as its North wall. The map errors the box asks for are those of the step the
// timeline shows, in the info window, however the timeline moves and whenever the box is
// ticked; at step 1 nothing is declared yet and there is no error to show.
TEST_F(MouseReplayTest, TheMapErrorsShownAreThoseOfTheStepShown) {
    Maze(scenarios::ParseAscii(scenarios::kWestCorridor).walls, 3);
    ASSERT_TRUE(RunToEnd(
        Program({SCRIPTED_MOUSE, "?wallRight", "setWall 0 0 n", "?moveForward", "!exit 0"})));
    run.Output()->MapErrorsBox->setChecked(true);
    const auto pixel = [&](int x, int y) { return Info()->Image1->image().pixelColor(x, y); };
    const QColor cross(255, 0, 255);
    const QColor missed(255, 140, 0);
    // The North edge of (0,0) on row 466 (its middle at column 8), the East edge on column 16.
    const auto marked = [&] { return pixel(8, 466) == cross && pixel(16, 474) == missed; };
    EXPECT_TRUE(marked());

    ReplayTimeline* timeline = OpenTimeline();
    ASSERT_NE(timeline, nullptr);
    EXPECT_TRUE(marked()) << "the timeline opens on the last step, errors shown";
    timeline->ShowStep(1);
    EXPECT_FALSE(marked());
    const QByteArray stepOne = Digest(Info()->Image1->image());
    QTest::keyClick(timeline, Qt::Key_End);
    EXPECT_TRUE(marked()) << "moving the timeline keeps the errors";
    timeline->ShowStep(2);
    EXPECT_TRUE(marked());
    EXPECT_TRUE(run.Output()->MapErrorsBox->isChecked());

    timeline->ShowStep(1);
    run.Output()->MapErrorsBox->setChecked(false);
    run.Output()->MapErrorsBox->setChecked(true);
    EXPECT_EQ(timeline->Step(), 1);
    EXPECT_EQ(Digest(Info()->Image1->image()), stepOne) << "the step shown, not the run's end";
    timeline->ShowStep(3);
    EXPECT_TRUE(marked());
    run.Output()->MapErrorsBox->setChecked(false);
    EXPECT_FALSE(marked()) << "unticked over the timeline's step";
}

// A run stopped while its timeline shows an earlier step: the windows keep showing that step,
// as the timeline says, not the run's end.
TEST_F(MouseReplayTest, ARunEndingUnderItsTimelineLeavesTheStepShown) {
    Maze(scenarios::OpenMaze(3, 3).walls, 3);
    MouseStepControls& steps = run.Steps();
    ASSERT_TRUE(run.Start(Program({SCRIPTED_MOUSE, "?moveForward", "?turnRight", "?moveForward",
                                   "?moveForward", "!exit 0"})));
    steps.PauseAction->trigger();
    for (int command = 1; command <= 3; ++command) {
        steps.StepCommandAction->trigger();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return run.History() && run.History()->StepCount() == command; }, 5000));
    }
    ReplayTimeline* timeline = OpenTimeline();
    ASSERT_NE(timeline, nullptr);
    timeline->ShowStep(1);
    const QByteArray info = Digest(Info()->Image1->image());
    const QByteArray onMaze = Digest(maze->Image1->image());
    QSignalSpy finished(&run, &MouseLiveRun::Finished);
    steps.StopAction->trigger();
    ASSERT_TRUE(finished.count() > 0 || finished.wait(10000));
    EXPECT_EQ(timeline->Step(), 1);
    EXPECT_EQ(Digest(Info()->Image1->image()), info);
    EXPECT_EQ(Digest(maze->Image1->image()), onMaze);
}

}  // namespace
}  // namespace varnok
