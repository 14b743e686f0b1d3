// The server's table status: the continue query, players who left, a game opening and
// seats short of gold.

#include <gtest/gtest.h>

#include "tests/core/table_frames.h"
#include "tests/harness/test_client.h"

namespace {

using namespace table_frames;

// Feeds hand-built command 16 frames to a client seated among three others and checks how the
// table reacts to each kind of status. The constructor starts the client without a server and
// seats everyone through SeatTable; Status then builds a frame that a test may patch before
// Dispatch takes it through the ring, the parser and the dispatcher. For kinds 1 and 3 the seat
// byte is a mask of the players who stay or have enough gold, so the missing bits name the others.
// Since c refers into t, t must be declared first.
struct Seated {
  Seated() {
    t.Start(QStringLiteral("me$T$127.0.0.1$1$Table$7$"));
    SeatTable(c);  // own bit 4: rows 1 b (2), 2 a (1), 3 c (8)
  }
  // The kind goes to byte 15 and the two values to 11 and 13, one byte each; the rest stays zero.
  QByteArray Status(int kind, int seat, int v1 = 0, int v2 = 0) {
    QByteArray f = Frame(16, seat);
    f[11] = static_cast<char>(v1);
    f[13] = static_cast<char>(v2);
    f[15] = static_cast<char>(kind);
    return f;
  }
  harness::TestClient t;
  harness::TestLobby lobby;
  Client& c = *t.client;
};

TEST(TableStatus, PlayersLeftEndTheTable) {
  Seated s;
  auto& c = s.c;
  Dispatch(c, s.Status(1, 15));  // nobody left
  EXPECT_FALSE(c.core.LeaveOnReady);
  // 7 is 1+2+4, so bit 8 is the one missing.
  Dispatch(c, s.Status(1, 7));  // seat 8 (c, row 3) left
  EXPECT_EQ(c.frmOtherExit->Label1.Caption(), QStringLiteral("玩家nick-c,退出了游戏！游戏结束！"));
  EXPECT_TRUE(c.frmOtherExit->form.Visible());
  EXPECT_TRUE(c.Hero->form.Visible());
  EXPECT_TRUE(c.core.LeaveOnReady);
  EXPECT_EQ(c.main.Sysmsg.at(1).List(0), QStringLiteral("nick-c,请退出重新开始游戏."));
  // All three rows are emptied, not just the leaver's.
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(c.main.Nid.at(k).Caption().isEmpty());
  EXPECT_FALSE(c.main.TimerBong.Enabled());
  EXPECT_FALSE(s.t.process.Ended());
}

TEST(TableStatus, OwnSeatTheHighestLeaverEndsTheProgram) {
  Seated s;
  s.c.table.Players[0].SeatBit = 8;
  // Mask 0 means all four left. Bit 8 is the highest of them and now the own seat, so the program
  // ends at once instead of showing the exit form.
  Dispatch(s.c, s.Status(1, 0));
  EXPECT_TRUE(s.t.process.Ended());
}

TEST(TableStatus, GameOpensWithItsDealer) {
  Seated s;
  auto& c = s.c;
  c.main.form.SetWindowState(vbMinimized);
  QByteArray open = s.Status(2, 4);
  // The last four bytes of the frame, low byte first: 0xFFFFFFFE reads as -2.
  Put(open, 268, QByteArray::fromHex("FEFFFFFF"));
  Dispatch(c, open);
  EXPECT_EQ(c.main.Zhuang.Caption(), QStringLiteral("北"));
  EXPECT_TRUE(c.table.Players[0].IsDealer);
  EXPECT_FALSE(c.table.Players[1].IsDealer);
  EXPECT_EQ(c.main.form.WindowState(), vbNormal);
  EXPECT_EQ(c.core.OwnUserId, -2);  // a signed field, not a failure
  EXPECT_TRUE(c.table.ContinueArmed);
}

TEST(TableStatus, ContinueQuery) {
  Seated s;
  auto& c = s.c;
  c.core.WealthDouble = 5;
  c.table.ContinueArmed = true;
  QByteArray query = s.Status(0, 0, 1, 1);
  // Low byte first, C8 is 200, the value the second query takes over.
  Put(query, 16, QByteArray::fromHex("C8000000"));
  Dispatch(c, query);  // the shuffle display starts; the multiplier is not touched
  EXPECT_TRUE(c.shell.ShuffleShown);
  EXPECT_TRUE(c.shell.ShuffleEnabled);
  EXPECT_TRUE(c.main.TimerShuffle.Enabled());
  EXPECT_EQ(c.core.WealthDouble, 5);
  EXPECT_FALSE(c.table.ContinueArmed);

  // Two things differ from the first query: byte 13 is 0 and ContinueArmed has been cleared.
  query[13] = 0;
  Dispatch(c, query);  // a second query only updates the wealth display
  EXPECT_EQ(c.core.WealthDouble, 200);
  EXPECT_EQ(c.main.lbwealth.Caption(), QStringLiteral("200"));
  EXPECT_TRUE(c.main.lbwealth.Visible());
  // A multiplier of 0 stays 0 although the frame still carries 200, and its label is hidden.
  c.core.WealthDouble = 0;
  Dispatch(c, query);
  EXPECT_EQ(c.core.WealthDouble, 0);
  EXPECT_FALSE(c.main.lbwealth.Visible());
}

TEST(TableStatus, GoldShort) {
  struct Case {
    int seat;
    int byte11;
    QString ticker;
    QString dialog;  // empty: the table goes on
  };
  // 11 is 1+2+8, so only the own bit 4 is short; 2 leaves out 1, 4 and 8; 13 leaves out 2. The own
  // player comes last and by account (me, not Me), the others by nickname. Byte 11 picks between
  // the two dialog texts.
  const Case cases[] = {{11, 4, QStringLiteral("me金币不够，退出游戏！"),
                         QStringLiteral("您的金币不够，请更换房间或充值后继续游戏！")},
                        {2, 0, QStringLiteral("玩家nick-a，nick-c，me金币不够，退出游戏！"),
                         QStringLiteral("您的金币不够，请领取低保或充值后继续游戏！")},
                        {13, 0, QStringLiteral("玩家nick-b金币不够，退出游戏！"), QString()}};
  for (const Case& k : cases) {
    Seated s;
    auto& c = s.c;
    Dispatch(c, s.Status(3, k.seat, k.byte11));
    EXPECT_EQ(c.main.Sysmsg.at(0).List(0), k.ticker);
    EXPECT_EQ(c.frmOtherExit->form.Visible(), !k.dialog.isEmpty());
    // Another player's shortage alone leaves the table standing, names included.
    if (k.dialog.isEmpty()) {
      EXPECT_EQ(c.main.Nid.at(1).Caption(), QStringLiteral("[] nick-b"));
      continue;
    }
    EXPECT_EQ(c.frmOtherExit->Label1.Caption(), k.dialog);
    EXPECT_TRUE(c.core.LeaveOnReady);
    EXPECT_TRUE(c.main.Nid.at(1).Caption().isEmpty());
    EXPECT_EQ(c.core.PlayerCount, 0);
    EXPECT_FALSE(c.main.TimerBong.Enabled());
  }
}

TEST(TableStatus, WatchingEndsWithTheBox) {
  Seated s;
  s.c.core.start.WatchMode = true;
  // The same frame that shows the exit form to a player ends a watcher's program after one box.
  Dispatch(s.c, s.Status(1, 7));
  ASSERT_EQ(s.t.dialogs.shown.size(), 1u);
  EXPECT_EQ(s.t.dialogs.shown[0].prompt, QStringLiteral("有用户退出，旁观结束！"));
  EXPECT_TRUE(s.t.process.Ended());
}

}  // namespace
