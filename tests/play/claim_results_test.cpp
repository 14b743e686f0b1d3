// Claim results of every seat: the bubble with its word and voice, and chows and pungs
// laid in the claimer's meld row.

#include <gtest/gtest.h>

#include "tests/play/claim_fixture.h"

namespace {

using claim_tests::ClaimTable;
using claim_tests::SeatFrame;
using table_tests::Shows;

struct ClaimResults : ClaimTable, ::testing::Test {};

TEST_F(ClaimResults, LeftSeatPungShowsItsBubbleAndLaysTheMeld) {
  const QString voice = Voice(1, QStringLiteral("02.wav"));
  c.main.Speak.at(2).SetVisible(true);
  Send(SeatFrame(core::CmdClaim, 1, {core::OpPung, 0x25, 0x25, 0x25}));

  auto& bubble = c.main.Speak.at(0);
  EXPECT_TRUE(bubble.Visible());
  EXPECT_DOUBLE_EQ(bubble.Left(), 8);
  EXPECT_DOUBLE_EQ(bubble.Top(), 280);
  EXPECT_TRUE(Shows(c.main.Words, 184));
  EXPECT_DOUBLE_EQ(c.main.Words.Left(), 8 + 0.17 * 81);
  EXPECT_DOUBLE_EQ(c.main.Words.Top(), 280 + 0.24 * 81);
  EXPECT_FALSE(c.main.Speak.at(1).Visible());
  EXPECT_FALSE(c.main.Speak.at(2).Visible());
  EXPECT_EQ(t.sound.PlayedFiles(), QStringList{voice});

  const table::Player& p = c.table.Players[1];
  EXPECT_EQ(p.ConcealedStart, 7);
  EXPECT_EQ(p.ConcealedCount, 11);
  EXPECT_EQ(p.TileCount, 7);
  const int images[3] = {34 + 4, 34 + 5, 130};  // two of the run and the discard
  for (int k = 2; k <= 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(p.Tiles[k].ImageIndex, images[k - 2]);
    EXPECT_EQ(p.Tiles[k].State, 3);
    EXPECT_EQ(p.Tiles[k].Code, 0x25);
    const auto& img = Entry(1, k);
    EXPECT_DOUBLE_EQ(img.Left(), 163 - 5 * k);
    EXPECT_DOUBLE_EQ(img.Top(), 192 + 18 * k);
    EXPECT_DOUBLE_EQ(img.Width(), 45);
    EXPECT_DOUBLE_EQ(img.Height(), 35);
    EXPECT_TRUE(Shows(img, TileId(36 + 13)));  // the five of its suit, face up
  }
  EXPECT_EQ(p.Tiles[17].ImageIndex, 34 + 6);  // the run's third tile became its last

  // The bubble and its word go 40 ticks later.
  c.main.TimerBong.SetEnabled(true);
  t.Ticks(39);
  EXPECT_TRUE(bubble.Visible());
  t.Ticks(1);
  EXPECT_FALSE(bubble.Visible());
  EXPECT_FALSE(c.main.Words.Visible());
}

TEST_F(ClaimResults, TopSeatChowShowsOnlyItsKeyTile) {
  Send(SeatFrame(core::CmdClaim, 2, {core::OpChow, 0x45, 0x43, 0x44}));
  const auto& top = c.main.Tou.at(2);
  EXPECT_DOUBLE_EQ(c.main.Speak.at(1).Left(), top.Left());
  EXPECT_DOUBLE_EQ(c.main.Speak.at(1).Top(), top.Top() + top.Height());
  EXPECT_TRUE(Shows(c.main.Words, 183));
  EXPECT_TRUE(Shows(Entry(2, 2), TileId(80)));
  EXPECT_TRUE(Shows(Entry(2, 3), TileId(93)));
  EXPECT_TRUE(Shows(Entry(2, 4), TileId(80)));
  const table::Player& p = c.table.Players[2];
  for (int k = 2; k <= 4; ++k) EXPECT_DOUBLE_EQ(Entry(2, k).Left(), p.HandX - k * 34) << k;
  EXPECT_EQ(p.ConcealedCount, 10);
  EXPECT_EQ(p.ConcealedStart, 7);
  EXPECT_EQ(p.TileCount, 7);
  // The run's newest tile stands 0.3 of a tile apart.
  EXPECT_DOUBLE_EQ(Entry(2, 16).Left(), p.HandX - 17.3 * 34);
}

TEST_F(ClaimResults, PassOrUnknownClaimShowsNoBubbleButRestartsItsTimer) {
  for (const int op : {int{core::OpPass}, 0, 2}) {
    SCOPED_TRACE(op);
    c.main.Speak.at(0).SetVisible(true);
    c.main.Words.SetVisible(true);
    c.core.tasks.WordBubbleTicks = 17;
    Send(SeatFrame(core::CmdClaim, 3, {op, 0x25, 0x25, 0x25}));
    EXPECT_FALSE(c.main.Speak.at(2).Visible());
    EXPECT_FALSE(c.main.Speak.at(0).Visible());
    // A pass leaves the word where it is; a claim without a word takes it off the table.
    EXPECT_EQ(c.main.Words.Visible(), op <= core::OpPass);
    EXPECT_TRUE(c.core.tasks.WordBubbleOn);
    EXPECT_EQ(c.core.tasks.WordBubbleTicks, 0);
    EXPECT_EQ(c.core.tasks.WordBubbleSeat, 2);
  }
  EXPECT_TRUE(t.sound.PlayedFiles().isEmpty());
  EXPECT_EQ(c.table.Players[3].ConcealedCount, 13);
}

TEST_F(ClaimResults, BubbleNeedsItsWordPicture) {
  c.table.ClaimWordGifIds[1] = QStringLiteral("7");  // no picture of ours has this id
  Send(SeatFrame(core::CmdClaim, 1, {core::OpPung, 0x25, 0x25, 0x25}));
  EXPECT_FALSE(c.main.Speak.at(0).Visible());
  EXPECT_FALSE(c.main.Words.Visible());
  EXPECT_EQ(c.table.Players[1].ConcealedCount, 11);  // the claim is applied all the same
}

TEST_F(ClaimResults, SoundOffStillShowsTheBubble) {
  Voice(3, QStringLiteral("01.wav"));
  c.shell.SoundOn = false;
  Send(SeatFrame(core::CmdClaim, 3, {core::OpChow, 0x13, 0x14, 0x15}));
  EXPECT_TRUE(c.main.Speak.at(2).Visible());
  EXPECT_TRUE(t.sound.PlayedFiles().isEmpty());
}

TEST_F(ClaimResults, OwnPungClosesUpTheRunAroundThePair) {
  Voice(0, QStringLiteral("02.wav"));
  OwnCodes({0x11, 0x12, 0x25, 0x25, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39});
  table::Player& p = c.table.Players[0];
  for (int k = 4; k <= 16; ++k) Entry(0, k).Move(19 + 48 * k, 564, 48, 78);
  // The request has copied the pair and the discard into the meld entries.
  p.Tiles[1] = {3, 0x25, 6};
  p.Tiles[2] = {3, 0x25, 7};
  p.Tiles[3] = {3, 0x25, 130};
  Send(SeatFrame(core::CmdClaim, 0, {core::OpPung, 0x25, 0x25, 0x25}));

  EXPECT_FALSE(c.main.Speak.at(0).Visible());
  EXPECT_TRUE(t.sound.PlayedFiles().isEmpty());  // the own voice went with the request
  EXPECT_EQ(p.ConcealedCount, 11);
  EXPECT_EQ(p.ConcealedStart, 7);
  EXPECT_EQ(p.TileCount, 6);
  const double lefts[3] = {19 + 86, 19 + 129, 19 + 172};
  for (int k = 1; k <= 3; ++k) {
    EXPECT_DOUBLE_EQ(Entry(0, k).Left(), lefts[k - 1]) << k;
    EXPECT_DOUBLE_EQ(Entry(0, k).Width(), 45);
    EXPECT_TRUE(Shows(Entry(0, k), TileId(13))) << k;
  }
  // 0x11 and 0x12 moved up three places, the tiles after the pair one.
  EXPECT_EQ(p.Tiles[7].Code, 0x11);
  EXPECT_EQ(p.Tiles[8].Code, 0x12);
  EXPECT_DOUBLE_EQ(Entry(0, 7).Left(), 19 + 48 * 7);
  EXPECT_EQ(p.Tiles[9].Code, 0x31);
  EXPECT_EQ(p.Tiles[17].Code, 0x39);
  EXPECT_DOUBLE_EQ(Entry(0, 17).Left(), 19 + 48 * 17);
  EXPECT_EQ(c.table.TileW[0], 48);
  EXPECT_EQ(c.table.TileH[0], 78);
}

TEST_F(ClaimResults, OwnChowFindsItsTilesByCode) {
  // The marked tile 0x19 sorts first, so the bamboo run does not start at entry 4.
  OwnCodes({0x19, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x21, 0x22, 0x23, 0x33});
  table::Player& p = c.table.Players[0];
  for (int k = 4; k <= 16; ++k) Entry(0, k).Move(19 + 48 * k, 564, 48, 78);
  p.Tiles[16].Code = 0x43;      // the chowed tile is the newest entry
  p.Tiles[1] = p.Tiles[8];      // 0x44
  p.Tiles[2] = p.Tiles[9];      // 0x45
  p.Tiles[3] = p.Tiles[16];     // 0x43
  c.play.ChowOptions = {4, 5};  // a guess that names the wrong tiles
  Send(SeatFrame(core::CmdClaim, 0, {core::OpChow, 0x44, 0x45, 0x43}));

  EXPECT_EQ(p.ConcealedCount, 10);
  EXPECT_EQ(p.ConcealedStart, 7);
  EXPECT_EQ(p.TileCount, 6);
  EXPECT_TRUE(Shows(Entry(0, 1), TileId(2 * 9 + 2)));  // the 3 of its suit first: 3-4-5
  EXPECT_TRUE(Shows(Entry(0, 2), TileId(8)));
  std::vector<int> run;
  for (int k = 7; k <= 16; ++k) run.push_back(p.Tiles[k].Code);
  EXPECT_EQ(run, (std::vector<int>{0x19, 0x41, 0x42, 0x43, 0x46, 0x47, 0x48, 0x21, 0x22, 0x23}));
  for (int k = 7; k <= 16; ++k) EXPECT_DOUBLE_EQ(Entry(0, k).Left(), 19 + 48 * k) << k;
}

TEST_F(ClaimResults, ClaimThatDoesNotFitTheEntriesIsIgnored) {
  table::Player& p = c.table.Players[1];
  p.ConcealedStart = 16;
  p.TileCount = 16;
  p.ConcealedCount = 2;  // a pung would write entry 18
  const auto before = p.Tiles;
  Send(SeatFrame(core::CmdClaim, 1, {core::OpPung, 0x25, 0x25, 0x25}));
  EXPECT_EQ(p.ConcealedStart, 16);
  EXPECT_EQ(p.ConcealedCount, 2);
  for (int k = 0; k < 18; ++k) EXPECT_EQ(p.Tiles[k].ImageIndex, before[k].ImageIndex) << k;
  EXPECT_FALSE(t.process.Ended());
}

}  // namespace
