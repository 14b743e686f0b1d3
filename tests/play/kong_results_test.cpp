// Kongs of every seat: the replacement draw armed, the kong's entries and its four images.

#include <gtest/gtest.h>

#include "tests/play/claim_fixture.h"

namespace {

using claim_tests::ClaimTable;
using claim_tests::SeatFrame;
using table_tests::Shows;

// Sends kong results for each seat and checks that three tiles lie in the meld entries, the fourth
// sits raised over the middle one, and the run shrinks to match. The kinds differ in where the
// fourth tile comes from: the hand for a concealed kong, the table for a kong on a discard, and
// the hand onto an existing pung for an added kong. In each case its image ends up as an image
// outside the entries, so the tests follow it by image index. The derived fixtures prepare a pung
// or a fourteen-tile own hand.
struct KongResults : ClaimTable, ::testing::Test {};

TEST_F(KongResults, TopSeatConcealedKongLaysThreeBacksAndTheFourthFaceUp) {
  const QString voice = Voice(2, QStringLiteral("04.wav"));
  table::Player& p = c.table.Players[2];
  // Images are numbered 34 to a seat, so entry 17 of seat 2 has image 85. It is the fourteenth
  // tile, at the end of the run 4 to 17.
  p.Tiles[17] = {1, 0, 2 * 34 + 17};
  p.ConcealedCount = 14;
  // Saved before the message, because the kong rewrites these entries. The order is reversed:
  // entry 6 goes to 2, 5 to 3 and 4 stays.
  const int old[3] = {p.Tiles[6].ImageIndex, p.Tiles[5].ImageIndex, p.Tiles[4].ImageIndex};
  Send(SeatFrame(core::CmdClaim, 2, {core::OpConcealedKong, 0x43, 0x43, 0x43}));

  EXPECT_TRUE(Shows(c.main.Words, 186));
  EXPECT_EQ(t.sound.PlayedFiles(), QStringList{voice});
  for (int k = 2; k <= 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(p.Tiles[k].ImageIndex, old[k - 2]);
    EXPECT_TRUE(Shows(Entry(2, k), TileId(80)));
    EXPECT_DOUBLE_EQ(Entry(2, k).Left(), p.HandX - k * 34);
    EXPECT_DOUBLE_EQ(Entry(2, k).Width(), 34);
  }
  EXPECT_EQ(c.table.LastDiscardImage, 2 * 34 + 17);
  const auto& fourth = c.main.MJ_Image.at(2 * 34 + 17);
  // Entry 3 is the middle of the meld 2 to 4, and the fourth tile lies 18 above it.
  EXPECT_DOUBLE_EQ(fourth.Left(), p.HandX - 3 * 34);
  EXPECT_DOUBLE_EQ(fourth.Top(), p.HandY - 18);
  // Set 2 starts at 72. Characters are the third suit, 2 x 9, and rank 3 adds 2, giving picture
  // 92.
  EXPECT_TRUE(Shows(fourth, TileId(72 + 2 * 9 + 2)));
  EXPECT_EQ(p.ConcealedStart, 7);
  // All four tiles leave the hand: 14 - 4 = 10. The run now starts at 7, just behind the meld and
  // two free entries.
  EXPECT_EQ(p.ConcealedCount, 10);
  EXPECT_EQ(p.TileCount, 7);
  // Together these two flags make the next draw a replacement from the wall's tail.
  EXPECT_FALSE(c.table.DrawFromHead);
  EXPECT_TRUE(c.play.ReplacementPending);
}

TEST_F(KongResults, LeftSeatKongOnADiscardRaisesTheDiscardOverTheMiddle) {
  Voice(1, QStringLiteral("03.wav"));
  Send(SeatFrame(core::CmdClaim, 1, {core::OpKong, 0x25, 0x25, 0x25}));
  const table::Player& p = c.table.Players[1];
  for (int k = 2; k <= 4; ++k) EXPECT_TRUE(Shows(Entry(1, k), TileId(36 + 13))) << k;
  // Image 130 is the discard lying on the table, which becomes the fourth tile.
  const auto& fourth = c.main.MJ_Image.at(130);
  EXPECT_DOUBLE_EQ(fourth.Left(), Entry(1, 3).Left());
  EXPECT_DOUBLE_EQ(fourth.Top(), Entry(1, 3).Top() - 18);
  EXPECT_DOUBLE_EQ(fourth.Width(), 45);
  EXPECT_TRUE(Shows(fourth, TileId(36 + 13)));
  // Only three tiles come from the hand, as the fourth is the discard: 13 - 3 = 10.
  EXPECT_EQ(p.ConcealedCount, 10);
  EXPECT_EQ(p.TileCount, 7);
  EXPECT_EQ(t.sound.PlayedFiles().size(), 1);
}

struct AddedKong : KongResults {
  // The right seat holds a pung of 0x25 in entries 5 to 7 and one other meld before it.
  AddedKong() {
    table::Player& p = c.table.Players[3];
    p.TileCount = 10;
    p.ConcealedStart = 10;
    p.ConcealedCount = 7;
    for (int k = 5; k <= 7; ++k) p.Tiles[k] = {3, 0x25, static_cast<int16_t>(3 * 34 + k)};
    // The newest tile, entry 16, is put at a place no layout would give it, so a test can tell
    // whether the kong moved it.
    c.main.MJ_Image.at(3 * 34 + 16).Move(500, 500, 35, 66);
  }
  table::Player& p = c.table.Players[3];
};

TEST_F(AddedKong, GoesOntoThePungsMiddleTile) {
  const QString voice = Voice(3, QStringLiteral("03.wav"));
  Send(SeatFrame(core::CmdClaim, 3, {core::OpAddedKong, 0x25, 0x25, 0x25}));
  EXPECT_TRUE(Shows(c.main.Words, 189));
  EXPECT_EQ(t.sound.PlayedFiles(), QStringList{voice});
  const auto& added = c.main.MJ_Image.at(3 * 34 + 16);
  EXPECT_EQ(c.table.LastDiscardImage, 3 * 34 + 16);
  EXPECT_EQ(c.play.LastDiscardTile, 0x25);
  EXPECT_DOUBLE_EQ(added.Left(), Entry(3, 6).Left());
  // Side tiles step by 35 - 17 = 18. The pung's middle is entry 6, so the tile lies 108 + 17 = 125
  // above HandY.
  EXPECT_DOUBLE_EQ(added.Top(), p.HandY - 6 * (35 - 17) - 17);
  EXPECT_TRUE(added.Visible());
  EXPECT_TRUE(Shows(added, TileId(108 + 13)));
  EXPECT_EQ(p.ConcealedCount, 6);
  // The meld already has its entries, so only the concealed count changes.
  EXPECT_EQ(p.TileCount, 10);
  EXPECT_EQ(p.ConcealedStart, 10);
}

TEST_F(AddedKong, WithoutItsPungTheTileStaysWhereItWas) {
  const auto& added = c.main.MJ_Image.at(3 * 34 + 16);
  // A known picture is shown first, so that any repainting would be noticed.
  core::ShowTilePicture(c, 3 * 34 + 16, 116);
  Send(SeatFrame(core::CmdClaim, 3, {core::OpAddedKong, 0x33, 0x33, 0x33}));
  EXPECT_DOUBLE_EQ(added.Left(), 500);
  EXPECT_DOUBLE_EQ(added.Top(), 500);
  EXPECT_TRUE(added.Visible());
  EXPECT_TRUE(Shows(added, TileId(116)));
}

TEST_F(AddedKong, RedDragonIsRecordedOnceAsASpecialKong) {
  p.Tiles[5].Code = p.Tiles[6].Code = p.Tiles[7].Code = 0x15;
  Send(SeatFrame(core::CmdClaim, 3, {core::OpAddedKong, 0x15, 0x15, 0x15}));
  EXPECT_EQ(p.Tiles[0].ImageIndex, 3 * 34 + 16);
  // Set by hand to mark the first one as counted. The run has shrunk to six, so the newest tile is
  // now entry 15, and recording it would change the index.
  p.RedKongCount = 1;
  Send(SeatFrame(core::CmdClaim, 3, {core::OpAddedKong, 0x15, 0x15, 0x15}));
  EXPECT_EQ(p.Tiles[0].ImageIndex, 3 * 34 + 16);  // not the second one's
}

// The own run fills entries 4 to 17, with the four 0x83 in entries 6 to 9. KongOptions[0] names
// the first of them, as a click on the kong button would have left it.
struct OwnKong : KongResults {
  OwnKong() {
    OwnCodes({0x11, 0x12, 0x83, 0x83, 0x83, 0x83, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47});
    p.Tiles[17] = {1, 0x48, 17};
    p.ConcealedCount = 14;
    for (int k = 4; k <= 17; ++k) Entry(0, k).Move(19 + 48 * k, 564, 48, 78);
    c.play.KongOptions[0] = 6;
  }
  table::Player& p = c.table.Players[0];
};

TEST_F(OwnKong, ConcealedKongLaysTheRunAfresh) {
  // The request has copied three of the four into the meld entries.
  for (int k = 1; k <= 3; ++k) p.Tiles[k] = p.Tiles[5 + k];
  Send(SeatFrame(core::CmdClaim, 0, {core::OpConcealedKong, 0x83, 0x83, 0x83}));
  EXPECT_EQ(p.ConcealedCount, 10);
  EXPECT_EQ(p.ConcealedStart, 7);
  EXPECT_EQ(p.TileCount, 6);
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(Shows(Entry(0, k), TileId(8))) << k;
  EXPECT_EQ(c.table.LastDiscardImage, 9);
  const auto& fourth = c.main.MJ_Image.at(9);
  EXPECT_DOUBLE_EQ(fourth.Left(), Entry(0, 2).Left());
  EXPECT_DOUBLE_EQ(fourth.Top(), 564 - 18);
  EXPECT_TRUE(Shows(fourth, TileId(3 * 9 + 2)));
  std::vector<int> run;
  for (int k = 7; k <= 16; ++k) {
    run.push_back(p.Tiles[k].Code);
    // The ten remaining tiles close up behind the meld: 0x11 goes from entry 4 to entry 7, at 19 +
    // 336 = 355.
    EXPECT_DOUBLE_EQ(Entry(0, k).Left(), 19 + 48 * k) << k;
    EXPECT_DOUBLE_EQ(Entry(0, k).Height(), 78);
  }
  EXPECT_EQ(run, (std::vector<int>{0x11, 0x12, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48}));
  // The result is silent for the own seat; the kong picker already plays the clip when the choice
  // is made.
  EXPECT_TRUE(t.sound.PlayedFiles().isEmpty());
}

TEST_F(OwnKong, AddedKongTakesItsTileOutOfTheRun) {
  p.TileCount = 6;
  p.ConcealedStart = 7;
  // The run is entries 7 to 17: three 0x83, then 0x41 in entry 10, then 0x42 to 0x48.
  p.ConcealedCount = 11;
  for (int k = 1; k <= 3; ++k) p.Tiles[k] = {3, 0x41, static_cast<int16_t>(60 + k)};
  p.Tiles[4] = p.Tiles[10];  // the added tile's copy in the spare entry
  c.play.KongOptions[0] = 10;
  Send(SeatFrame(core::CmdClaim, 0, {core::OpAddedKong, 0x41, 0x41, 0x41}));
  EXPECT_EQ(c.table.LastDiscardImage, 10);
  EXPECT_EQ(c.play.LastDiscardTile, 0x41);
  EXPECT_EQ(p.ConcealedCount, 10);
  EXPECT_EQ(p.TileCount, 6);
  // The tiles behind the gap move down one entry, so 0x42 goes from 11 to 10 and takes that
  // entry's position.
  EXPECT_EQ(p.Tiles[10].Code, 0x42);
  EXPECT_DOUBLE_EQ(Entry(0, 10).Left(), 19 + 48 * 10);
  const auto& added = c.main.MJ_Image.at(10);
  EXPECT_DOUBLE_EQ(added.Left(), Entry(0, 2).Left());
  EXPECT_DOUBLE_EQ(added.Top(), 564 - 18);
  EXPECT_TRUE(Shows(added, TileId(2 * 9 + 0)));
}

}  // namespace
