// The timeline of a run: what it draws at each step against what the live run drew, its keys,
// and its life beside the run's two windows.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QMdiArea>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <map>

#include "tests/ui/GuiHelpers.h"
#include "tests/ui/PixelProbe.h"
#include "testsupport/Scenarios.h"
#include "ui/maze/TMDIChild.h"
#include "ui/replay/GifExportDialog.h"
#include "ui/replay/ReplayTimeline.h"
#include "ui/run/TFRun.h"
#include "ui/shell/StatusTextPacer.h"
#include "ui/shell/ToolCommands.h"

namespace varnok {
namespace {

using namespace varnok::testing;

QByteArray Digest(const QImage& image) {
    return QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()),
        QCryptographicHash::Sha1);
}

class ReplayTest : public ::testing::Test {
protected:
    ReplayTest()
        : answerer([this](QDialog& dialog) {
              if (&dialog == &run) {
                  run.ComboBox2->setCurrentIndex(algorithm);
                  run.UpDown1->setValue(speed);
                  run.CheckBox1->setChecked(showStepMap);
                  run.Button1->click();
              } else if (auto* gif = qobject_cast<GifExportDialog*>(&dialog)) {
                  gifRange = {gif->FromBox->value(), gif->ToBox->value()};
                  gif->LayoutBox->setCurrentIndex(1);
                  gif->DelayBox->setValue(200);
                  gif->FromBox->setValue(2);
                  gif->OkButton->click();
              } else if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
                  messages.append(box->text());
                  box->done(QMessageBox::Ok);
              }
          }) {}

    // A 32 x 32 random maze with the centre goals, made the active window.
    TMDIChild* Maze(uint64_t seed) {
        TAdachForm& search = main.AdachForm();
        search.MazeWidth = search.MazeHeight = 32;
        search.Goal1 = CellIndex(15, 15);
        search.Goal2 = CellIndex(15, 16);
        search.Goal3 = CellIndex(16, 15);
        search.Goal4 = CellIndex(16, 16);
        TMDIChild* child = main.CreateMazeWindow();
        child->SetCaption("NONAME");
        child->FileKind = 1;
        child->Maze = scenarios::RandomPerfect(32, 32, seed).walls;
        child->DrawMaze();
        Settle();
        return child;
    }
    TMDIChild* Info() const { return static_cast<TMDIChild*>(main.InfoWindow.Get()); }
    ReplayTimeline* OpenTimeline() {
        main.Tools->ReplayExecute();
        Settle();
        return main.Tools->Timeline();
    }

    StartedApplication app;
    TMainForm& main = app.main();
    TFRun& run = *app.forms().FRun;
    int algorithm = 2;
    int speed = 10;
    bool showStepMap = true;
    QStringList messages;
    std::pair<int, int> gifRange{-1, -1};  // as the GIF dialog offered it
    DialogAnswerer answerer;
};

class LiveAgainstReplayTest : public ReplayTest, public ::testing::WithParamInterface<int> {};

// Every step of a real run: the info window the timeline draws is the one the live run showed
// when the status bar counted that step, and the last step gives back both final pictures.
// Algorithm 1 draws a course in every round, 2 shuttles, 3 changes its plan at the goal.
TEST_P(LiveAgainstReplayTest, EveryStepRedrawsExactlyThePixelsOfTheLiveRun) {
    algorithm = GetParam();
    TMDIChild* maze = Maze(11);
    main.StatusTextPace().SetFrameMilliseconds(0);  // every count shown, so every step is seen
    std::map<int, QByteArray> live;
    QObject::connect(main.StatusBar, &QStatusBar::messageChanged, [&](const QString& text) {
        if (!text.endsWith(QStringLiteral("歩")) || Info() == nullptr) return;
        live[text.chopped(1).toInt()] = Digest(Info()->Image1->image());
    });
    main.Run->trigger();
    ASSERT_EQ(messages.size(), 1);
    const QImage finalInfo = Info()->Image1->image().copy();
    const QImage finalMaze = maze->Image1->image().copy();
    ASSERT_GT(CountPixels(finalMaze, finalMaze.rect(), kBluePixel), 0);

    ReplayTimeline* timeline = OpenTimeline();
    ASSERT_NE(timeline, nullptr);
    const int steps = timeline->Source().StepCount();
    ASSERT_GT(steps, 100);
    EXPECT_EQ(timeline->Slider->maximum(), steps);
    EXPECT_GT(main.Host().LastHistory()->Rounds().size(), 2u);
    for (int k = 1; k < steps; ++k) {
        timeline->ShowStep(k);
        ASSERT_EQ(Digest(Info()->Image1->image()), live[k]) << "step " << k;
        // The true maze shows the mouse instead of the final route.
        ASSERT_EQ(CountPixels(maze->Image1->image(), maze->Image1->image().rect(), kBluePixel), 0);
    }
    EXPECT_GT(CountPixels(maze->Image1->image(), maze->Image1->image().rect(), kYellowPixel), 0);

    timeline->ShowStep(steps);
    EXPECT_EQ(Info()->Image1->image(), finalInfo);
    EXPECT_EQ(maze->Image1->image(), finalMaze);
}

INSTANTIATE_TEST_SUITE_P(Algorithms, LiveAgainstReplayTest, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "Algorithm" + std::to_string(info.param); });

TEST_F(ReplayTest, KeysMoveThroughTheStepsAndTheStatusBarSaysWhere) {
    Maze(4);
    main.Run->trigger();
    ReplayTimeline* timeline = OpenTimeline();
    ASSERT_NE(timeline, nullptr);
    const int steps = timeline->Source().StepCount();
    const QString total = QString::number(steps);

    QTest::keyClick(timeline->Slider, Qt::Key_Home);
    EXPECT_EQ(timeline->Step(), 0);
    EXPECT_EQ(main.StatusBar->currentMessage(),
              QStringLiteral("手 0 / %1  (0, 0) 方位 北").arg(total));
    QTest::keyClick(timeline->Slider, Qt::Key_Right);
    EXPECT_EQ(timeline->Step(), 1);
    EXPECT_EQ(main.StatusBar->currentMessage(),
              QStringLiteral("手 1 / %1  (0, 1) 方位 北").arg(total));
    QTest::keyClick(timeline->Slider, Qt::Key_Left);
    QTest::keyClick(timeline->Slider, Qt::Key_Left);  // stays at the first step
    EXPECT_EQ(timeline->Step(), 0);
    QTest::keyClick(timeline->Slider, Qt::Key_End);
    EXPECT_EQ(timeline->Step(), steps);

    QTest::keyClick(timeline->Slider, Qt::Key_Space);
    EXPECT_TRUE(timeline->Playing());
    EXPECT_EQ(timeline->Step(), 0);  // playing from the end starts over
    QTest::keyClick(timeline->Slider, Qt::Key_Space);
    EXPECT_FALSE(timeline->Playing());

    timeline->ForwardButton->click();
    timeline->ForwardButton->click();
    timeline->BackButton->click();
    EXPECT_EQ(timeline->Step(), 1);
    timeline->LastButton->click();
    EXPECT_EQ(timeline->Step(), steps);
    timeline->FirstButton->click();
    EXPECT_EQ(timeline->Step(), 0);
}

TEST_F(ReplayTest, WithoutARunOfTheActiveWindowNothingOpens) {
    Maze(2);
    EXPECT_EQ(OpenTimeline(), nullptr);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("再生できる走行がありません")));

    main.Run->trigger();
    Maze(3);  // another window is active now
    EXPECT_EQ(OpenTimeline(), nullptr);
    EXPECT_EQ(messages.size(), 3);  // the run's result and the second refusal
}

// 画像として保存 with the GIF filter: the dialog offers the whole run; here the info window alone
// from step 2, 200 ms a frame.
TEST_F(ReplayTest, SavePictureWritesTheLastRunAsAnAnimatedGif) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("run.gif"));
    main.SetFileDialogRunner([&](QFileDialog&) { return FileChoice{path, 3}; });
    Maze(6);
    main.Tools->SavePictureExecute();
    EXPECT_FALSE(QFileInfo::exists(path));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("再生できる走行がありません")));

    main.Run->trigger();
    main.Tools->SavePictureExecute();
    const int steps = main.Host().LastHistory()->StepCount();
    EXPECT_EQ(gifRange, std::make_pair(0, steps));
    QImageReader reader(path, "gif");
    EXPECT_EQ(reader.imageCount(), steps - 1);
    const QImage first = reader.read();
    EXPECT_EQ(first.size(), QSize(483, 483));
    EXPECT_EQ(reader.nextImageDelay(), 200);
}

// Opened while the run goes on, the timeline covers the steps driven so far and grows with them.
// The status bar counts a step before the mouse has sensed its walls, so the timeline is one step
// behind the count at that moment.
TEST_F(ReplayTest, DuringARunTheTimelineFollowsIt) {
    Maze(8);
    speed = 9;  // a timer tick per cell, so the checks land between cells
    ReplayTimeline* timeline = nullptr;
    int maximumAtOpen = -1;
    int maximumLater = -1;
    QObject::connect(main.StatusBar, &QStatusBar::messageChanged, [&](const QString& text) {
        if (text == QStringLiteral("3歩")) {
            timeline = OpenTimeline();
            if (timeline != nullptr) maximumAtOpen = timeline->Slider->maximum();
        } else if (text == QStringLiteral("8歩") && timeline != nullptr) {
            timeline->FollowRun();
            maximumLater = timeline->Slider->maximum();
            EXPECT_EQ(timeline->Step(), 7);
            main.RunSpeed = 10;  // the rest at full speed
        }
    });
    main.Run->trigger();
    ASSERT_NE(timeline, nullptr);
    EXPECT_EQ(maximumAtOpen, 2);
    EXPECT_EQ(maximumLater, 7);
    timeline->FollowRun();
    EXPECT_EQ(timeline->Slider->maximum(), timeline->Source().StepCount());
    ASSERT_TRUE(timeline->Source().Ended());
}

struct CloseCase {
    const char* name;
    enum Which { Info, RunMaze, NewRun } which;
};

void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << c.name;
}

class TimelineCloseTest : public ReplayTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(TimelineCloseTest, ClosesWithTheRunsWindows) {
    TMDIChild* maze = Maze(5);
    main.Run->trigger();
    ASSERT_NE(OpenTimeline(), nullptr);
    switch (GetParam().which) {
        case CloseCase::Info:
            Info()->CloseWithoutQuestion();
            break;
        case CloseCase::RunMaze:
            maze->CloseWithoutQuestion();
            break;
        case CloseCase::NewRun:
            main.MdiArea->setActiveSubWindow(maze);
            main.Run->trigger();  // closes the old info window
            break;
    }
    Settle();
    EXPECT_EQ(main.Tools->Timeline(), nullptr);
    // The last run can still be replayed when its windows are there.
    if (GetParam().which == CloseCase::NewRun) {
        ReplayTimeline* again = OpenTimeline();
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->Source().Recording(), main.Host().LastHistory().get());
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, TimelineCloseTest,
                         ::testing::Values(CloseCase{"InfoWindow", CloseCase::Info},
                                           CloseCase{"RunMaze", CloseCase::RunMaze},
                                           CloseCase{"NewRun", CloseCase::NewRun}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace varnok
