// The per-hand resets of the seat records and of the table view, and the walls they lay.

#include "table/table_reset.h"

#include <gtest/gtest.h>

#include "tests/table/table_test_support.h"

namespace {

using table_tests::StartedTable;

// Fills the records with values that differ from those the resets leave, such as 9 for the counts
// and 3 for WildTile, so that a field the reset skips is noticed. GameStarted starts as true
// because the two resets part ways there.
void Scribble(Client& c) {
  for (int r = 0; r < 4; ++r) {
    auto& p = c.table.Players[r];
    for (auto& slot : p.Tiles) slot = {1, 0x25, 7};
    p.TileCount = p.ConcealedStart = p.ConcealedCount = 9;
    p.IsDealer = true;
  }
  c.table.WildTile = 3;
  c.core.GameStarted = true;
}

TEST(SeatRecords, ResetsKeepTheCodesAndDifferOnlyInGameStarted) {
  StartedTable table;
  Client& c = table.c;
  for (auto reset : {&table::ResetRoundData, &table::ResetGameData}) {
    Scribble(c);
    reset(c);
    for (int r = 0; r < 4; ++r) {
      const auto& p = c.table.Players[r];
      // Seat 0 starts one lower than the other three, although ConcealedStart is 4 for all.
      EXPECT_EQ(p.TileCount, r == 0 ? 3 : 4);
      EXPECT_EQ(p.ConcealedStart, 4);
      EXPECT_EQ(p.ConcealedCount, 0);
      EXPECT_FALSE(p.IsDealer);
      for (const auto& slot : p.Tiles) {
        EXPECT_EQ(slot.State, 0);
        EXPECT_EQ(slot.ImageIndex, -1);
        // The code written by Scribble survives both resets; only the state and the image index
        // are cleared.
        EXPECT_EQ(slot.Code, 0x25);
      }
    }
    EXPECT_EQ(c.table.WildTile, -1);
    // ResetRoundData leaves the true set by Scribble, ResetGameData turns it to false.
    EXPECT_EQ(c.core.GameStarted, reset == &table::ResetRoundData);
  }
}

TEST(SeatRecords, ClearTableSizesTheWallTilesAndEmptiesTheDealerOutsideWatchMode) {
  for (bool watching : {false, true}) {
    StartedTable table(1024, 600);
    Client& c = table.c;
    c.core.start.WatchMode = watching;
    c.main.Zhuang.SetCaption(QStringLiteral("北"));
    c.main.MJ_Image.at(5).SetVisible(true);
    table::ClearTable(c);
    // Sizes are whole pixels here, unlike the places of the controls. At 0.78125 a bottom tile 36
    // wide gives 28.125 and is kept as 28, a top tile 30 wide gives 23.4375 and is kept as 23.
    EXPECT_EQ(c.table.TileW, (std::array<int, 4>{28, 38, 23, 38}));
    EXPECT_EQ(c.table.TileH, (std::array<int, 4>{39, 27, 28, 27}));
    EXPECT_FALSE(c.main.MJ_Image.at(5).Visible());
    EXPECT_EQ(c.main.Zhuang.Caption(), watching ? QStringLiteral("北") : QString());
    EXPECT_EQ(c.table.LastDiscardImage, -1);
  }
}

TEST(ViewReset, LaysFourHiddenWallsAtFullSize) {
  StartedTable table;
  Client& c = table.c;
  // All tiles are shown first, so that finding them hidden at the end is the work of the reset.
  for (auto& tile : c.main.MJ_Image) tile.SetVisible(true);
  table::ResetTableView(c);
  const auto& tiles = c.main.MJ_Image;
  for (int s = 0; s <= 16; ++s) {
    // bottom, left, top, right: upper tile (left, top) and the lower tile's top
    const double expected[4][3] = {{809.0 - 36 * s, 476, 498},
                                   {164.0 + 4 * s, 476.0 - 15 * s, 496.0 - 15 * s},
                                   {236.0 + 30 * s, 192, 208},
                                   {748.0 + 4 * s, 192.0 + 15 * s, 212.0 + 15 * s}};
    for (int w = 0; w < 4; ++w) {
      // Each wall takes 34 numbers, and within a stack the even number is the upper tile. Stack 3
      // of the top wall is 34 * 2 + 2 * 3 = 74 with 75 below it, at left 236 + 90 = 326.
      const auto& upper = tiles.at(34 * w + 2 * s);
      const auto& lower = tiles.at(34 * w + 2 * s + 1);
      EXPECT_DOUBLE_EQ(upper.Left(), expected[w][0]) << w << " " << s;
      EXPECT_DOUBLE_EQ(upper.Top(), expected[w][1]) << w << " " << s;
      EXPECT_DOUBLE_EQ(lower.Left(), expected[w][0]) << w << " " << s;
      EXPECT_DOUBLE_EQ(lower.Top(), expected[w][2]) << w << " " << s;
    }
  }
  EXPECT_DOUBLE_EQ(tiles.at(0).Width(), 36);
  EXPECT_DOUBLE_EQ(tiles.at(40).Height(), 35);
  for (const auto& tile : tiles) EXPECT_FALSE(tile.Visible());
}

TEST(ViewReset, AnchorsAndWallsFollowTheSmallScreen) {
  StartedTable table(1024, 600);
  Client& c = table.c;
  table::ResetTableView(c);
  const int hands[4][2] = {{15, 441}, {127, 150}, {658, 95}, {736, 438}};
  const int discards[4][2] = {{280, 342}, {224, 186}, {496, 186}, {592, 342}};
  for (int r = 0; r < 4; ++r) {
    const auto& p = c.table.Players[r];
    EXPECT_EQ(p.HandX, hands[r][0]);
    EXPECT_EQ(p.HandY, hands[r][1]);
    EXPECT_EQ(p.DiscardX, discards[r][0]);
    EXPECT_EQ(p.DiscardRowY, discards[r][1]);
  }
  const auto& tiles = c.main.MJ_Image;
  EXPECT_DOUBLE_EQ(tiles.at(0).Left(), 809 * 0.78125);
  // The wall's start is scaled exactly, but along the bottom the step is the whole tile width:
  // 632.03125 - 28, not - 28.125. The top wall steps by 23 in the same way.
  EXPECT_DOUBLE_EQ(tiles.at(2).Left(), 809 * 0.78125 - 28);
  EXPECT_DOUBLE_EQ(tiles.at(1).Top(), 498 * 0.78125);
  // Tile 36 is the second stack of the left wall. Its step of 15 is scaled without rounding: 461 *
  // 0.78125 = 360.15625.
  EXPECT_DOUBLE_EQ(tiles.at(36).Top(), (476 - 15) * 0.78125);
  EXPECT_DOUBLE_EQ(tiles.at(70).Left(), 236 * 0.78125 + 23);
}

TEST(ViewReset, ClearsCodesAndRoomCaptionsButAWealthMultiplierInForce) {
  // With 0 the wealth label and its picture are reset and hidden; with 1 they must come through
  // untouched, while lblDifen is reset in both rounds.
  for (int wealthDouble : {0, 1}) {
    StartedTable table;
    Client& c = table.c;
    auto& m = c.main;
    c.table.Players[3].Tiles[17].Code = 0x45;
    c.core.WealthDouble = wealthDouble;
    for (auto* label : {&m.lblDifen, &m.lbwealth}) {
      label->SetCaption(QStringLiteral("9"));
      label->SetVisible(true);
    }
    m.Imgwealth.SetVisible(true);
    m.Tou.at(2).Move(400, 20, 70, 62);
    table::ResetTableView(c);
    // Unlike the two record resets, the view reset clears the tile codes too.
    EXPECT_EQ(c.table.Players[3].Tiles[17].Code, 0);
    EXPECT_EQ(m.lblDifen.Caption(), QStringLiteral("1"));
    EXPECT_FALSE(m.lblDifen.Visible());
    EXPECT_EQ(m.lbwealth.Caption(), wealthDouble ? QStringLiteral("9") : QStringLiteral("1"));
    EXPECT_EQ(m.lbwealth.Visible(), wealthDouble != 0);
    EXPECT_EQ(m.Imgwealth.Visible(), wealthDouble != 0);
    // Speak(1) belongs to Tou(2), one index higher: it takes the moved portrait's left edge and
    // sits at its lower edge, 20 + 62 = 82.
    EXPECT_DOUBLE_EQ(m.Speak.at(1).Left(), 400);
    EXPECT_DOUBLE_EQ(m.Speak.at(1).Top(), 82);
    EXPECT_TRUE(m.Bank.Visible());
  }
}

}  // namespace
