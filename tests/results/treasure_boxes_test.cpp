// The end of a hand with the item plug-in: the held sheet and the treasure-box round, as
// the plug-in answers and the player clicks.

#include "results/treasure_boxes.h"

#include <gtest/gtest.h>

#include <map>

#include "core/leaving.h"
#include "platform/clock.h"
#include "tests/harness/ui_driver.h"
#include "tests/results/item_table.h"

namespace {

using item_table::ItemTable;

// A table whose hand just ended: the plug-in has the sheet and, with `cmd46`, results.
struct EndedHand {
  // Scripts the plug-in with the box layout and the given score answers, seats the table and hands
  // over the sheet. Calls are cleared after seating so that Count covers the end of the hand
  // alone. The hand-over returns true when the plug-in takes the sheet, which is then owed to the
  // player.
  explicit EndedHand(const QString& score, bool cmd46 = true)
      : table(item_table::BoxLayout() + score) {
    table.Seat();
    if (cmd46) table.Deliver(table_frames::Frame(core::CmdItemFlagged));
    table.ClearCalls();
    EXPECT_TRUE(results::HandOverSheet(c, false));
  }
  bool Owed() const { return c.items.SheetOwed; }
  int Count(const char* member) {
    return static_cast<int>(table.CallsOf(QLatin1String(member)).size());
  }

  ItemTable table;
  // Refers into table, so it must stay declared after it: members are initialised in the order of
  // their declaration.
  Client& c = table.c;
};

// Without the flag frame no box round comes in between: a single tick leads to InitShowNext and
// settles the sheet.
TEST(HeldSheet, WithoutItemResultsTheSheetComesOnTheNextTick) {
  EndedHand hand({}, false);
  EXPECT_EQ(hand.Count("InitShowEnd"), 1);
  EXPECT_EQ(hand.c.items.ItemSheetMode, 1);
  EXPECT_TRUE(hand.Owed());
  hand.table.t.Ticks(1);
  EXPECT_FALSE(hand.Owed());
  EXPECT_FALSE(hand.c.items.SettleReady);
  EXPECT_EQ(hand.table.CallsOf(QStringLiteral("InitShowNext")),
            QStringList{QStringLiteral("InitShowNext\tFalse")});
}

// An answer of 0 means that the scores are not ready, and the client asks again about once a tick,
// hence at least 9 calls in 10 ticks. Once the script answers 1, the next tick starts the round
// and uses up the command 46 mark.
TEST(HeldSheet, WaitsForTheScoreInformationThenStartsTheBoxes) {
  EndedHand hand(QStringLiteral("Answer GetScoreInfo 0\n"));
  hand.table.t.Ticks(10);
  EXPECT_TRUE(hand.Owed());
  EXPECT_GE(hand.Count("GetScoreInfo"), 9);
  hand.table.Script(
      QStringLiteral("Answer GetScoreInfo 1\nScore Labels 你;;;\nScore Gold 100 0 0 0\n"));
  hand.table.t.Ticks(1);
  EXPECT_TRUE(hand.c.items.BoxRoundOn);
  EXPECT_FALSE(hand.c.items.SettleReady);
  EXPECT_FALSE(hand.c.items.ItemCmd46Seen);
  EXPECT_TRUE(hand.Owed()) << "the sheet follows the boxes";
}

// Twenty ticks make a second, so the limit falls near tick 200: the sheet is still held after 195
// ticks and released by 205.
TEST(HeldSheet, APluginThatNeverAnswersDelaysTheSheetTenSecondsAtMost) {
  EndedHand hand(QStringLiteral("Answer GetScoreInfo 0\n"));
  hand.table.t.Ticks(195);
  EXPECT_TRUE(hand.Owed());
  hand.table.t.Ticks(10);
  EXPECT_FALSE(hand.Owed());
  EXPECT_FALSE(hand.c.items.SettleReady);
  EXPECT_EQ(hand.Count("InitShowNext"), 1);
}

TEST(HeldSheet, UnloadingThePluginShowsAWaitingSheetAtOnce) {
  EndedHand hand(QStringLiteral("Answer GetScoreInfo 0\n"));
  // No tick follows the unloading, so the sheet has to be released inside this call.
  results::UnloadItemPlugin(hand.c, 0);
  EXPECT_FALSE(hand.Owed());
  EXPECT_FALSE(hand.c.items.SettleReady);
  // Nothing is held back for a plug-in that is not there.
  EXPECT_FALSE(results::HandOverSheet(hand.c, false));
}

// A label in the first field makes the own seat take part, with boxes 0 to 4 open to clicks. If
// nobody clicks, the client picks one itself, so the test can check the range of the choice but
// not its value.
TEST(TreasureBoxes, OwnSeatChoosesAmongFiveBoxesOrHasOneOpenedAfterFiveSeconds) {
  EndedHand hand(
      QStringLiteral("Answer GetScoreInfo 1\nScore Labels 你;;;\nScore Gold 100 0 0 0\n"));
  hand.table.t.Ticks(1);
  auto& m = hand.c.main;
  for (int k = 0; k < 5; ++k) {
    EXPECT_TRUE(platform::ui::IsShown(m.ImgProp.at(k))) << k;
    EXPECT_TRUE(m.ImgProp.at(k).Enabled()) << k;
    EXPECT_EQ(m.ImgProp.at(k).Left(), 200 + 110 * k);
  }
  EXPECT_FALSE(m.ImgProp.at(5).Visible());
  EXPECT_EQ(m.LbProp.Caption(), QStringLiteral("请选择一个宝箱打开\r\n5"));
  // 80 ticks are four seconds, which takes the countdown from 5 to 1.
  hand.table.t.Ticks(80);
  EXPECT_EQ(m.LbProp.Caption(), QStringLiteral("请选择一个宝箱打开\r\n1"));
  ASSERT_TRUE(hand.table.t.TicksUntil([&] { return !hand.Owed(); }, 200));
  const int box = hand.c.items.BoxChoice[0];
  ASSERT_GE(box, 0);
  ASSERT_LE(box, 4);
  // The prize lies at the own seat's place, the result is in the label, log and ticker.
  EXPECT_EQ(m.ImgProp.at(box).Left(), 480);
  EXPECT_EQ(m.ImgProp.at(box).Top(), 640);
  EXPECT_EQ(hand.c.talk->Text1.List(hand.c.talk->Text1.ListCount() - 1),
            QStringLiteral("你100金币"));
  EXPECT_EQ(m.Sysmsg.at(1).List(0), QStringLiteral("你100金币"));
  EXPECT_EQ(hand.Count("ShowGif"), 2);
  EXPECT_EQ(hand.table.CallsOf(QStringLiteral("InitShowNext")).back(),
            QStringLiteral("InitShowNext\tFalse"));
}

// The second click comes while the first box is still being opened. It must neither change the
// choice nor add to the two ShowGif calls that a single opening makes.
TEST(TreasureBoxes, AClickOpensThatBoxAndASecondClickDoesNothing) {
  EndedHand hand(
      QStringLiteral("Answer GetScoreInfo 1\nScore Labels 你;;;\nScore Items 金钥匙|银钥匙;;;\n"));
  hand.table.t.Ticks(1);
  platform::ui::Click(hand.c.main.ImgProp.at(2));
  EXPECT_EQ(hand.c.items.BoxChoice[0], 2);
  EXPECT_TRUE(hand.c.items.BoxAnimOn);
  platform::ui::Click(hand.c.main.ImgProp.at(3));
  ASSERT_TRUE(hand.table.t.TicksUntil([&] { return !hand.Owed(); }, 200));
  EXPECT_EQ(hand.c.items.BoxChoice[0], 2);
  EXPECT_EQ(hand.Count("ShowGif"), 2);
  // The bar in the scripted items separates two prizes, and each gets its own line.
  EXPECT_EQ(hand.c.main.LbProp.Caption(), QStringLiteral("金钥匙\r\n银钥匙"));
}

// Seats 1 and 3 take part, so ten boxes are shown but none can be clicked. The first seat taking
// part gets boxes 0 to 4 and the next one 5 to 9, while seat 2 keeps -1. The choices are made
// before the boxes open.
TEST(TreasureBoxes, OtherSeatsBoxesOpenAfterThreeSecondsWithCountedGold) {
  EndedHand hand(
      QStringLiteral("Answer GetScoreInfo 1\nScore Labels ;甲;;乙\nScore Gold 0 1200 0 30\n"));
  hand.table.t.Ticks(1);
  auto& it = hand.c.items;
  auto& m = hand.c.main;
  EXPECT_EQ(m.LbProp.Caption(), QStringLiteral("请等待其他玩家打开宝箱\r\n5"));
  for (int k = 0; k < 10; ++k) {
    EXPECT_TRUE(m.ImgProp.at(k).Visible()) << k;
    EXPECT_FALSE(m.ImgProp.at(k).Enabled()) << k;
  }
  EXPECT_GE(it.BoxChoice[1], 0);
  EXPECT_LE(it.BoxChoice[1], 4);
  EXPECT_GE(it.BoxChoice[3], 5);
  EXPECT_LE(it.BoxChoice[3], 9);
  EXPECT_EQ(it.BoxChoice[2], -1);
  hand.table.t.Ticks(20);
  EXPECT_EQ(m.LbProp.Caption(), QStringLiteral("请等待玩家打开宝箱\r\n4"));
  // 20 + 38 = 58 ticks after the round began is just short of three seconds; the two ticks that
  // follow reach 60.
  hand.table.t.Ticks(38);
  EXPECT_FALSE(it.BoxAnimOn);
  hand.table.t.Ticks(2);
  EXPECT_TRUE(it.BoxAnimOn) << "the boxes open at three seconds";
  ASSERT_TRUE(hand.table.t.TicksUntil([&] { return !hand.Owed(); }, 200));
  // The amounts are padded to a common width, so 30 gets two spaces to line up with 1200.
  EXPECT_EQ(m.LbProp.Caption(), QStringLiteral("甲1200金币\r\n乙  30金币"));
  EXPECT_EQ(m.ImgProp.at(it.BoxChoice[3]).Left(), 900);
  EXPECT_EQ(m.ImgProp.at(it.BoxChoice[3]).Top(), 300);
}

// A label without gold or items lets the seat take part but gives it no prize. The boxes must end
// up disabled, so that a late click starts no second opening and no second InitShowNext.
TEST(TreasureBoxes, AnOwnSeatWithOnlyALabelGetsItsBoxesTakenAwayAndOneSheet) {
  EndedHand hand(QStringLiteral("Answer GetScoreInfo 1\nScore Labels 你;;;\n"));
  hand.table.t.Ticks(1);
  EXPECT_TRUE(hand.c.main.ImgProp.at(0).Enabled());
  ASSERT_TRUE(hand.table.t.TicksUntil([&] { return !hand.Owed(); }, 200));
  for (int k = 0; k < 15; ++k) EXPECT_FALSE(hand.c.main.ImgProp.at(k).Enabled()) << k;
  for (int k = 0; k < 5; ++k) EXPECT_FALSE(hand.c.main.ImgProp.at(k).Visible()) << k;
  platform::ui::Click(hand.c.main.ImgProp.at(1));
  hand.table.t.Ticks(40);
  EXPECT_FALSE(hand.c.items.BoxAnimOn);
  EXPECT_EQ(hand.Count("InitShowNext"), 1);
}

// With no label for a seat there is no round to wait for, so the tick that reads the score
// information also releases the sheet.
TEST(TreasureBoxes, NoSeatTakingPartShowsTheSheetAtOnce) {
  EndedHand hand(QStringLiteral("Answer GetScoreInfo 1\n"));
  hand.table.t.Ticks(1);
  EXPECT_FALSE(hand.Owed());
  EXPECT_FALSE(hand.c.items.BoxRoundOn);
  EXPECT_EQ(hand.Count("InitShowNext"), 1);
}

// The odds are those of rounding an even spread from 0 to 4: the end boxes get half an interval
// each, 0.5 / 4 = 0.125, and the inner ones a full interval, 1 / 4 = 0.25.
TEST(TreasureBoxes, ABoxIsChosenWithTheRoundingOdds) {
  EndedHand hand({});
  auto& it = hand.c.items;
  it.BoxOwners[0][1] = QStringLiteral("甲");
  std::map<int, int> seen;
  constexpr int Rounds = 8000;
  for (int round = 0; round < Rounds; ++round) {
    // A seed computed from the round number makes the counts the same on each run, so the
    // tolerance of 0.02 cannot fail by chance now and then.
    hand.c.sys.random.Seed(static_cast<uint64_t>(round) * 7919u + 1);
    results::ShowTreasureBoxes(hand.c);
    ++seen[it.BoxChoice[1]];
  }
  const double expected[] = {0.125, 0.25, 0.25, 0.25, 0.125};
  // Checked before the loop because indexing a std::map adds missing keys, which would hide a box
  // that was never chosen.
  ASSERT_EQ(seen.size(), 5u);
  for (int box = 0; box < 5; ++box)
    EXPECT_NEAR(seen[box] / double(Rounds), expected[box], 0.02) << box;
}

TEST(TreasureBoxes, ALeaveDuringABoxFlightStopsItWithoutHarm) {
  EndedHand hand(QStringLiteral("Answer GetScoreInfo 1\nScore Labels 你;;;\nScore Gold 5 0 0 0\n"));
  hand.table.t.Ticks(1);
  // The leave comes while the box flies: the flight waits between its steps.
  platform::Timer leave(hand.c.sys.clock);
  leave.SetInterval(60);
  leave.OnTimer = [&] {
    // The timer switches itself off first, so the leave happens once even if the clock runs on
    // inside it.
    leave.SetEnabled(false);
    core::ReturnToLobby(hand.c);
  };
  leave.SetEnabled(true);
  // The click handler runs the flight and lets the clock advance, so the timer fires inside this
  // call. When it returns, the plug-in and the loaded boxes are already gone, and the flight must
  // not touch them again.
  platform::ui::Click(hand.c.main.ImgProp.at(0));
  EXPECT_EQ(hand.c.items.ItemPluginState, 0);
  EXPECT_FALSE(hand.c.items.BoxAnimOn);
  EXPECT_FALSE(hand.c.main.ImgProp.Exists(1));
  EXPECT_FALSE(hand.Owed());
  EXPECT_FALSE(hand.table.t.process.Ended());
}

}  // namespace
