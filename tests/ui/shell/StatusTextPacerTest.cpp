// The run's status text, paced to one a frame: the first goes up at once, those set within the
// frame wait and only the latest of them goes up (at once when the run ends); a text shown at
// once drops a waiting one.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

#include "ui/shell/StatusTextPacer.h"

namespace varnok {
namespace {

QStringList Shown(const QSignalSpy& spy) {
    QStringList texts;
    for (const QList<QVariant>& call : spy) texts.append(call.at(0).toString());
    return texts;
}

TEST(StatusTextPacer, ShowsAtMostOneTextAFrameTheLatestWinning) {
    QStatusBar bar;
    StatusTextPacer pacer(bar);
    QSignalSpy spy(&bar, &QStatusBar::messageChanged);
    pacer.ShowPaced(QStringLiteral("1歩"));
    EXPECT_EQ(bar.currentMessage(), QStringLiteral("1歩"));
    pacer.ShowPaced(QStringLiteral("2歩"));
    pacer.ShowPaced(QStringLiteral("3歩"));
    EXPECT_EQ(bar.currentMessage(), QStringLiteral("1歩"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar.currentMessage() == QStringLiteral("3歩"); }));
    EXPECT_EQ(Shown(spy), QStringList({QStringLiteral("1歩"), QStringLiteral("3歩")}));

    // A run's end shows the count still waiting at once.
    pacer.ShowPaced(QStringLiteral("4歩"));
    pacer.ShowPaced(QStringLiteral("5歩"));
    pacer.ShowWaiting();
    EXPECT_EQ(bar.currentMessage(), QStringLiteral("5歩"));
    pacer.ShowWaiting();
    EXPECT_EQ(Shown(spy).size(), 3);

    // The frame is still on: 4歩 waits, and a text shown at once replaces it.
    pacer.ShowPaced(QStringLiteral("4歩"));
    pacer.Show(QStringLiteral("探索終了"));
    EXPECT_EQ(bar.currentMessage(), QStringLiteral("探索終了"));
    QTest::qWait(60);
    EXPECT_EQ(bar.currentMessage(), QStringLiteral("探索終了"));
    EXPECT_FALSE(Shown(spy).contains(QStringLiteral("4歩")));
}

TEST(StatusTextPacer, AFrameOfNoLengthShowsEveryText) {
    QStatusBar bar;
    StatusTextPacer pacer(bar);
    pacer.SetFrameMilliseconds(0);
    QSignalSpy spy(&bar, &QStatusBar::messageChanged);
    for (const char* text : {"1歩", "2歩", "3歩"}) pacer.ShowPaced(QString::fromUtf8(text));
    EXPECT_EQ(Shown(spy),
              QStringList({QStringLiteral("1歩"), QStringLiteral("2歩"), QStringLiteral("3歩")}));
}

}  // namespace
}  // namespace varnok
