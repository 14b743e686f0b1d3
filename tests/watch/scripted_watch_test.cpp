// The practice server's watch table followed to its end on the test clock by a spectator
// started with the watch command line: the restored table, the claims played on it, and
// the frames the spectator sent.

#include <gtest/gtest.h>

#include <QFile>
#include <iostream>

#include "core/commands.h"
#include "tests/watch/watch_table.h"

namespace watch_tests {
namespace {

constexpr int Own = 0, Left = 1, Top = 2, Right = 3;

struct ScriptedWatch : ::testing::Test {
  ScriptedWatch() {
    QFile file(DUNMERE_SOURCE_DIR "/tools/practice-server/scripts/watch.txt");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    t.server.OnLog = [this](const QString& line) { serverLog << line; };
    const quint16 port = t.Serve(QString::fromUtf8(file.readAll()));
    t.Start(QStringLiteral("demo$T0K3N$127.0.0.1$%1$Table$4242").arg(port));
  }
  void TearDown() override {
    if (HasFailure()) std::cerr << serverLog.join('\n').toStdString() << '\n';
  }
  table::Player& Seat(int rel) { return c.table.Players[rel]; }
  platform::Image& Image(int pos) { return c.main.MJ_Image.at(pos); }
  platform::Image& ImageOf(int rel, int entry) { return Image(Seat(rel).Tiles[entry].ImageIndex); }

  harness::TestClient t;
  harness::TestLobby lobby;
  Client& c = *t.client;
  QStringList serverLog;
};

TEST_F(ScriptedWatch, RestoresTheRunningHandAndFollowsItsClaimsSendingOnlyKeepAlives) {
  ASSERT_TRUE(t.TicksUntil([&] { return c.watch.SnapshotDone; }, 600));
  // Seat 2 sits right, 4 opposite, 8 left; the wall goes on after the 62 tiles taken.
  EXPECT_EQ(Seat(Left).SeatBit, 8);
  EXPECT_EQ(Seat(Top).SeatBit, 4);
  EXPECT_EQ(Seat(Right).SeatBit, 2);
  EXPECT_EQ(c.main.Nid.at(Top).Caption(), u"[杭州] 阿东"_qs);
  EXPECT_EQ(c.table.WallHead, 38);
  EXPECT_EQ(c.table.WallTail, 108);
  EXPECT_TRUE(Shows(Image(38), TileId(36 + 8)));
  // The watched pung face up, the hand standing backs; the left kong's fourth tile on its
  // second; the right's red dragon laid aside.
  EXPECT_TRUE(Shows(ImageOf(Own, 1), TileId(27 + 1)));
  EXPECT_TRUE(Shows(ImageOf(Own, 7), TileId(7)));
  EXPECT_EQ(Seat(Left).TileCount, 7);
  EXPECT_EQ(Seat(Right).RedKongCount, 1);
  EXPECT_TRUE(Shows(Image(c.table.SpecialKongImages[Right][0]), TileId(108 + 4)));
  // Seven discards face down on their rows.
  EXPECT_EQ(c.table.RightDiscardCount, 2);
  EXPECT_TRUE(Shows(Image(c.table.LastDiscardImage), TileId(116)));

  ASSERT_TRUE(t.TicksUntil([&] { return c.table.WinnerRel >= 0; }, 2000));
  EXPECT_EQ(c.table.WinnerRel, Top);
  // The seat opposite punged the right seat's six of bamboo: face up in its own set.
  for (int k = 2; k <= 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(Seat(Top).Tiles[k].State, 3);
    EXPECT_TRUE(Shows(ImageOf(Top, k), TileId(72 + 9 + 5)));
  }
  // The right seat's kong of three of characters lies after its restored pung, which stays
  // whole; its replacement came from the tail and is its last discard.
  for (int k = 2; k <= 4; ++k) EXPECT_EQ(Seat(Right).Tiles[k].Code, Chars(7));
  for (int k = 5; k <= 7; ++k) EXPECT_TRUE(Shows(ImageOf(Right, k), TileId(108 + 18 + 2)));
  EXPECT_EQ(c.table.RightDiscardCount, 3);
  EXPECT_EQ(c.table.RightDiscards[2], 108);

  ASSERT_TRUE(t.TicksUntil([&] { return serverLog.join('\n').count(" out cmd=15 ") == 3; }, 400));
  t.Ticks(300);
  EXPECT_FALSE(t.process.Ended());
  const auto& sent = t.ServerReceived();
  ASSERT_GE(sent.size(), 2u);
  EXPECT_EQ(sent[0][3], core::CmdLogin);
  for (size_t k = 1; k < sent.size(); ++k) EXPECT_EQ(sent[k][3], core::CmdKeepAlive) << k;
}

}  // namespace
}  // namespace watch_tests
