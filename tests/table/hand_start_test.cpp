// The hand start, the marker throw and the hand set-up, as the server sends them.

#include <gtest/gtest.h>

#include "core/commands.h"
#include "platform/window_link.h"
#include "table/wall_arithmetic.h"
#include "tests/table/table_test_support.h"

namespace {

using table_tests::Dispatch;
using table_tests::Frame;
using table_tests::Shows;
using table_tests::StartedTable;

// A seated table: own seat bit 1, then 8, 4 and 2 at relative seats 1 to 3.
struct Seated : ::testing::Test {
  // Server frames name the dealer by seat bit, so the bits must be in place before the first
  // HandStart. A dealer bit that no seat holds ends the game.
  Seated() {
    const uint8_t bits[4] = {1, 8, 4, 2};
    for (int r = 0; r < 4; ++r) c.table.Players[r].SeatBit = bits[r];
  }
  // Byte 18 of the frame carries the dice doubling, where 0 means none.
  void HandStart(int dealerBit, std::array<int, 4> dice, int doubling = 0) {
    QByteArray frame = Frame(core::CmdHandStart, dealerBit, dice);
    frame[18] = static_cast<char>(doubling);
    Dispatch(c, frame);
  }
  int LobbyCount(uint32_t msg) const {
    const auto numbers = table.lobby.Numbers();
    return static_cast<int>(std::count(numbers.begin(), numbers.end(), msg));
  }
  StartedTable table;
  Client& c = table.c;
};

TEST_F(Seated, HandStartBuildsTheWallsThrowsTheDiceAndBreaksTheWall) {
  // The start raises the hand number by one, so the old value is kept for comparison.
  const int handNo = c.core.HandNo;
  HandStart(4, {6, 5, 4, 3});
  table.lobby.Receive(1);
  EXPECT_EQ(LobbyCount(1127), 1);
  for (int pos = 0; pos < 136; ++pos) {
    const auto& tile = c.main.MJ_Image.at(pos);
    EXPECT_TRUE(tile.Visible()) << pos;
    // The four walls use picture sets 36 apart, so wall 3 shows 209 + 108 = 317.
    EXPECT_TRUE(Shows(tile, 209 + 36 * table::WallOf(pos))) << pos;
  }
  // Dealer bit 4 belongs to relative seat 2 in this fixture.
  EXPECT_TRUE(c.table.Players[2].IsDealer);
  EXPECT_FALSE(c.table.Players[0].IsDealer);
  // The head fits two tiles for each pip of all four dice: 2 * (6 + 5 + 4 + 3) = 36, counted from
  // position 0. The tail lies two places behind it.
  EXPECT_EQ(c.table.WallHead, 36);
  EXPECT_EQ(c.table.WallTail, 34);
  EXPECT_EQ(c.core.HandNo, handNo + 1);
  EXPECT_TRUE(c.core.GameRunning);
  EXPECT_TRUE(c.core.HandInProgress);
  EXPECT_TRUE(c.core.tasks.BlinkOn);
  for (auto* shown : {&c.main.ZhiNan, &c.main.Host}) EXPECT_TRUE(shown->Visible());
  EXPECT_TRUE(c.main.Zhuang.Visible());
  for (int i = 0; i <= 4; ++i) {
    EXPECT_FALSE(c.main.Operation.at(i).Visible());
    EXPECT_TRUE(Shows(c.main.Operation.at(i), 141 + 3 * i));
  }
  // Two pairs of dice are thrown, each with a pause of 600 ms.
  EXPECT_GE(table.t.clock.SleptMs(), 1200);
  EXPECT_TRUE(table.t.sound.PlayedFiles().contains(QStringLiteral("xipai.wav")));

  // The marker position is counted from the broken wall, so this frame has to follow a hand start.
  Dispatch(c, Frame(core::CmdMarkerDice, 0, {2, 3}));
  EXPECT_EQ(c.table.MarkedPos, 22);
  // The marker throw replaces the first two dice and keeps the second pair of the hand start.
  EXPECT_EQ(c.table.Dice, (std::array<int16_t, 4>{2, 3, 4, 3}));
  EXPECT_FALSE(table.t.process.Ended());
}

TEST_F(Seated, TheBreakFollowsTheDealersSeatAndTheDice) {
  struct Case {
    int dealerBit;
    std::array<int, 4> dice;
    int head, tail, marked;
  };
  // In the second case the marked place lies behind the tail at 4 and so wraps past position 0 to
  // 128 of the 136 places.
  for (const Case& k : {Case{1, {3, 4, 2, 6}, 98, 96, 84}, Case{4, {6, 6, 4, 4}, 6, 4, 128}}) {
    HandStart(k.dealerBit, k.dice);
    Dispatch(c, Frame(core::CmdMarkerDice, 0, {1, 1}));
    EXPECT_EQ(c.table.WallHead, k.head);
    EXPECT_EQ(c.table.WallTail, k.tail);
    EXPECT_EQ(c.table.MarkedPos, k.marked);
  }
}

TEST_F(Seated, DiceNoDieShowsCountAsOneEverywhere) {
  HandStart(1, {9, 0, 200, 7}, 2);
  // Dealer bit 1 is relative seat 0, and each of the four dice lies outside 1 to 6, so the break
  // must match a throw of four ones.
  const table::WallBreak asOnes = table::BreakWall(0, {1, 1, 1, 1});
  EXPECT_EQ(c.table.WallHead, asOnes.head);
  EXPECT_EQ(c.table.WallTail, asOnes.tail);
  EXPECT_EQ(c.main.lblDifen.Caption(), QStringLiteral("2"));
  EXPECT_TRUE(Shows(c.main.imgsezi.at(0), 600));
  EXPECT_TRUE(Shows(c.main.imgsezi.at(1), 600));
  EXPECT_FALSE(table.t.process.Ended());
}

TEST_F(Seated, DiceDoublingShowsItsSumAndSmallDiceOrHidesThem) {
  HandStart(1, {1, 2, 4, 5}, 2);
  EXPECT_EQ(c.table.DiceDouble, 2);
  // The sum is that of the second pair, 4 + 5 = 9.
  EXPECT_EQ(c.main.lblDifen.Caption(), QStringLiteral("9"));
  EXPECT_TRUE(c.main.lblDifen.Visible());
  EXPECT_TRUE(c.main.imgBeishu.Visible());
  // The small dice pictures start at 600 for a one, so a four is 603 and a five 604.
  EXPECT_TRUE(Shows(c.main.imgsezi.at(0), 603));
  EXPECT_TRUE(Shows(c.main.imgsezi.at(1), 604));
  EXPECT_TRUE(c.main.imgsezi.at(1).Visible());
  for (int i = 0; i <= 2; ++i) EXPECT_FALSE(c.main.lbfont.at(i).Visible());

  // The same dice without doubling must hide what the first hand left on show.
  HandStart(1, {1, 2, 4, 5}, 0);
  EXPECT_FALSE(c.main.lblDifen.Visible());
  for (const auto* hidden : {&c.main.imgBeishu, &c.main.imgsezi.at(0), &c.main.imgsezi.at(1)})
    EXPECT_FALSE(hidden->Visible());
}

TEST_F(Seated, AWealthMultiplierInForceIsShownAndRemembered) {
  // The multiplier's caption is set beforehand; the hand start copies it into WealthCaption and
  // shows it.
  c.core.WealthDouble = 1;
  c.main.lbwealth.SetCaption(QStringLiteral("3"));
  HandStart(1, {1, 2, 3, 4});
  EXPECT_EQ(c.table.WealthCaption, QStringLiteral("3"));
  EXPECT_TRUE(c.main.lbwealth.Visible());
  EXPECT_TRUE(c.main.Imgwealth.Visible());
}

TEST(HandStart, ADealerNoSeatHoldsEndsTheGameAndTheProgram) {
  // The own seat is not placed yet (seat bit 0); the others hold 2, 4 and 8. Seat byte
  // 0x11 reads as seat bit 1.
  for (int seatByte : {0, 0x11}) {
    StartedTable table;
    Client& c = table.c;
    for (int r = 1; r < 4; ++r) c.table.Players[r].SeatBit = static_cast<uint8_t>(1 << r);
    Dispatch(c, Frame(core::CmdHandStart, seatByte, {1, 1, 1, 1}));
    ASSERT_EQ(table.t.dialogs.shown.size(), 1u) << seatByte;
    EXPECT_EQ(table.t.dialogs.shown[0].prompt, QStringLiteral("有玩家退出，游戏结束！"));
    table.lobby.Receive(2);
    EXPECT_EQ(table.lobby.Numbers().back(), static_cast<uint32_t>(platform::SC_RESTORE));
    EXPECT_TRUE(table.t.process.Ended());
    EXPECT_FALSE(c.table.Players[0].IsDealer);
  }
}

TEST_F(Seated, HeldItemFramesGoOutWithTheOwnSeatUnlessStillHeld) {
  auto& tasks = c.core.tasks;
  // Both items are filled as complete frames with a command in byte 3. They differ only in the
  // hold flag, so the flag alone decides which one is sent.
  tasks.HeldItemA.fill(0);
  tasks.HeldItemA[3] = core::CmdItemB;
  tasks.HoldItemA = false;
  tasks.HeldItemB.fill(0);
  tasks.HeldItemB[3] = core::CmdItemB;
  tasks.HoldItemB = true;
  const int waiting = c.core.frames.SendRing.Waiting();
  HandStart(1, {1, 2, 3, 4});
  const auto& ring = c.core.frames.SendRing;
  // The ring grows by 272 bytes, the length of the one released frame.
  ASSERT_EQ(ring.Waiting(), waiting + 272);
  // Steps back one frame from the write position. The ring size is added first so that the result
  // cannot go negative when the frame wrapped round the end.
  const int at = (ring.write + core::RingSize - 272) % core::RingSize;
  EXPECT_EQ(ring.bytes[at + 3], core::CmdItemB);
  // Byte 6 is filled with the own seat bit as the frame goes out.
  EXPECT_EQ(ring.bytes[at + 6], 1);
  // A sent item is cleared so that it cannot go out twice, while the held one stays untouched for
  // later.
  EXPECT_EQ(tasks.HeldItemA[3], 0);
  EXPECT_EQ(tasks.HeldItemB[3], core::CmdItemB);
  EXPECT_TRUE(tasks.HoldItemB);
}

TEST_F(Seated, InWatchModeTheHandStartResetsTheSeatRecords) {
  c.core.start.WatchMode = true;
  // A count left from an earlier hand, which the reset must clear.
  c.table.Players[1].ConcealedCount = 13;
  HandStart(1, {1, 2, 3, 4});
  EXPECT_EQ(c.table.Players[1].ConcealedCount, 0);
  EXPECT_TRUE(c.core.TableInitDone);
  // The dealer mark must survive, so the reset has to come before the dealer is set.
  EXPECT_TRUE(c.table.Players[0].IsDealer);
}

TEST(HandSetup, SetsTheDealerCaptionAndKeepsTheWildAndMarkedTiles) {
  StartedTable table;
  Client& c = table.c;
  // Only the low digit of seat byte 0x14 names the dealer, giving mask 4. The second die, 9, is no
  // die value and counts as 1.
  QByteArray frame = Frame(core::CmdHandSetup, 0x14, {6, 9, 0x25, 0x41});
  Dispatch(c, frame);
  EXPECT_EQ(c.main.Zhuang.Caption(), QStringLiteral("北"));
  EXPECT_TRUE(c.main.Zhuang.Visible());
  EXPECT_TRUE(c.main.Host.Visible());
  EXPECT_EQ(c.table.DealerMask, 4);
  EXPECT_EQ(c.table.WildTile, 0x25);
  EXPECT_EQ(c.table.MarkedTile, 0x41);
  EXPECT_EQ(c.table.SetupDice, (std::array<int16_t, 2>{6, 1}));
  EXPECT_TRUE(c.core.TableInitDone);
  for (int i = 0; i <= 2; ++i) {
    // The first three toolbar buttons are held down and disabled, with pictures 102, 104 and 106.
    EXPECT_TRUE(c.table.ButtonDown[i]);
    EXPECT_FALSE(c.main.AnNiu.at(i).Enabled());
    EXPECT_TRUE(Shows(c.main.AnNiu.at(i), 102 + 2 * i));
  }
  EXPECT_FALSE(c.main.MJ_Image.at(0).Visible());
}

}  // namespace

namespace {

// Sends the same hand start and marker throw as the fixture test, but over a real connection from
// a scripted server, and expects the same wall head 36 and marked place 22.
TEST(HandStart, FramesFromTheServerStartTheHandOnALoggedInTable) {
  harness::TestClient t;
  harness::TestLobby lobby;
  t.Serve(
      QStringLiteral("accept within=5000\n"
                     "expect cmd=18 within=5000\n"
                     "send cmd=18 v3=1 v1=4 echo=ABCD\n"
                     "wait 200\n"
                     "send cmd=4 seat=4 v0=6 v1=5 v2=4 v3=3\n"
                     "send cmd=14 v0=2 v1=3\n"));
  t.Start(t.DirectLine());
  ASSERT_TRUE(t.TicksUntil([&] { return t.client->core.LoggedIn; }));
  Client& c = *t.client;
  const uint8_t bits[4] = {1, 8, 4, 2};
  // The seats must be filled as soon as the login is accepted. The script waits 200 before the
  // hand start, whose dealer bit 4 would otherwise find no seat and end the game.
  for (int r = 0; r < 4; ++r) c.table.Players[r].SeatBit = bits[r];
  ASSERT_TRUE(t.TicksUntil([&] { return c.table.MarkedPos == 22; }, 400));
  EXPECT_EQ(c.table.WallHead, 36);
  EXPECT_TRUE(c.main.MJ_Image.at(135).Visible());
  lobby.Receive(3);  // connected, login accepted, hand begins
  const auto numbers = lobby.Numbers();
  EXPECT_EQ(std::count(numbers.begin(), numbers.end(), 1127u), 1);
  EXPECT_FALSE(t.process.Ended());
}

}  // namespace
