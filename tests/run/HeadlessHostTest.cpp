#include <gtest/gtest.h>

#include "RecordingHost.h"
#include "run/CloseMazeDocument.h"
#include "run/HeadlessHost.h"
#include "run/RunDriver.h"
#include "testsupport/Scenarios.h"

namespace varnok {
namespace {

TEST(CloseMazeDocument, StopsTheRunPumpsOnceThenKillsEveryReference) {
    RunState state;
    testing::RecordingHost host(state);
    MazeDocument& window = *host.CreateMazeWindow();
    const MazeDocumentRef ref = window.Ref();
    state.Running = 1;
    bool openDuringPump = false;
    host.onPump = [&] { openDuringPump = ref.IsOpen(); };

    CloseMazeDocument(window, state, host);
    EXPECT_EQ(state.Running, 0);
    EXPECT_EQ(host.pumps, 1);
    EXPECT_TRUE(openDuringPump);  // handlers run inside the close still see the window
    EXPECT_FALSE(ref.IsOpen());

    CloseMazeDocument(window, state, host);  // already closed: nothing more
    EXPECT_EQ(host.pumps, 1);
}

TEST(HeadlessHost, RunsTheMazeOfItsActiveDocument) {
    for (const int32_t speed : {10, 1}) {
        RunState state;
        state.RunSpeed = speed;
        TAdachForm search;
        search.MazeWidth = search.MazeHeight = 3;
        search.Goal1 = search.Goal2 = search.Goal3 = search.Goal4 = CellIndex(2, 2);
        HeadlessHost host(state);
        host.AddDocument().Maze = scenarios::OpenMaze(3, 3).walls;

        const RunOutcome outcome = RunExecute(state, search, host);
        EXPECT_EQ(outcome.kind, RunOutcomeKind::Finished) << "speed " << speed;
        EXPECT_EQ(outcome.searchSteps, 4);
        ASSERT_EQ(host.Messages().size(), 1u);
        EXPECT_EQ(host.Messages()[0].caption, "探索終了");
        EXPECT_EQ(host.Messages()[0].text, "探索歩数 4歩\n\n最短経路 4歩1折");
        EXPECT_EQ(host.WindowCount(), 2u);  // the maze and the info window
        EXPECT_EQ(state.DelayTicks, 0);
    }
}

TEST(HeadlessHost, ClosingFreesTheWindowAndActivatesTheLatestLeft) {
    RunState state;
    HeadlessHost host(state);
    MazeDocument& first = host.AddDocument();
    MazeDocument& second = host.AddDocument();
    EXPECT_EQ(host.ActiveMazeWindow(), &second);
    const MazeDocumentRef ref = second.Ref();
    state.Running = 1;
    host.CloseMazeWindow(second);
    EXPECT_FALSE(ref.IsOpen());
    EXPECT_EQ(state.Running, 0);
    EXPECT_EQ(host.WindowCount(), 1u);
    EXPECT_EQ(host.ActiveMazeWindow(), &first);
    host.CloseMazeWindow(first);
    EXPECT_EQ(host.ActiveMazeWindow(), nullptr);
}

}  // namespace
}  // namespace varnok
