// How the side seats' overlapping images stack: every tile lower on the table covers the
// one above it, in the melds, the standing rows after a flight into the gap and the right
// seat's discard columns.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/commands.h"
#include "tests/play/play_table.h"

namespace {

using namespace play_tests;

struct Stacking : ::testing::Test {
  Stacking() { p.DealHand(PlayTable::PlainHand()); }

  // The left seat's entries run down the table, the right seat's up: along the given
  // entries, each image must lie in front of the one before it (left) or behind it (right).
  void ExpectDownwardTilesInFront(int rel, const std::vector<int>& entries) {
    for (size_t i = 1; i < entries.size(); ++i) {
      const int before = p.ImageOf(rel, entries[i - 1]).StackPosition();
      const int after = p.ImageOf(rel, entries[i]).StackPosition();
      if (rel == 1) {
        EXPECT_GT(after, before) << "entries " << entries[i - 1] << ", " << entries[i];
      } else {
        EXPECT_LT(after, before) << "entries " << entries[i - 1] << ", " << entries[i];
      }
    }
  }
  // The seat's melds, then its standing run.
  std::vector<int> MeldsAndRun(int rel) {
    const auto& s = p.Seat(rel);
    std::vector<int> entries;
    for (int k = 2; k <= s.TileCount - 3; ++k) entries.push_back(k);
    for (int k = s.ConcealedStart; k <= p.Newest(rel); ++k) entries.push_back(k);
    return entries;
  }
  void Claim(int rel, int op, std::array<int, 3> tiles) {
    Dispatch(p.c, Frame(core::CmdClaim, Bit[rel], {op, tiles[0], tiles[1], tiles[2]}));
  }
  PlayTable p;
};

TEST_F(Stacking, EachMeldOfASideSeatStacksWithItsRow) {
  p.Discard(1, Dots(9));  // the dealer's first discard, laid when the top seat draws
  p.Draw(2);
  for (const int rel : {1, 3}) {
    SCOPED_TRACE(rel);
    p.Discard(2, Dots(5));
    Claim(rel, core::OpPung, {Dots(5), Dots(5), Dots(5)});
    ASSERT_EQ(p.Seat(rel).TileCount, 7);
    ExpectDownwardTilesInFront(rel, MeldsAndRun(rel));
    // A second meld: the left seat's lies in front of the first, the right seat's behind.
    Claim(rel, core::OpChow, {Bamboo(3), Bamboo(4), Bamboo(5)});
    ASSERT_EQ(p.Seat(rel).TileCount, 10);
    ExpectDownwardTilesInFront(rel, MeldsAndRun(rel));
  }
}

TEST_F(Stacking, AFlightIntoTheGapRestacksTheSideSeatsRow) {
  for (const int rel : {1, 3}) {
    SCOPED_TRACE(rel);
    auto& s = p.Seat(rel);
    const int newest = s.Tiles[p.Newest(rel)].ImageIndex;
    p.Discard(rel, Chars(9), true);
    p.Draw(2);  // the flight goes before this message
    ASSERT_FALSE(p.c.play.PendingFlight.Armed);
    // The gap lies inside the run, so that tiles on both sides of it are restacked.
    ASSERT_GT(p.c.play.PendingFlight.Slot, 0);
    ASSERT_LT(p.c.play.PendingFlight.Slot, s.ConcealedCount - 1);
    ASSERT_EQ(s.Tiles[s.ConcealedStart + p.c.play.PendingFlight.Slot].ImageIndex, newest);
    ExpectDownwardTilesInFront(rel, MeldsAndRun(rel));
  }
}

// The right seat's columns of eight climb the table: within a column the older tile lies
// in front, and a newer column in front of an older one.
TEST(RightDiscards, OlderTilesCoverNewerInAColumnAndNewerColumnsCoverOlder) {
  PlayTable p;
  p.DealHand(PlayTable::PlainHand());
  std::vector<int> laid;
  for (int n = 1; n <= 24; ++n) {
    p.Discard(3, Chars(2));
    laid.push_back(p.c.table.LastDiscardImage);
    p.Draw(3);
    for (int i = 0; i < n; ++i)
      for (int j = i + 1; j < n; ++j) {
        const int older = p.c.main.MJ_Image.at(laid[i]).StackPosition();
        const int newer = p.c.main.MJ_Image.at(laid[j]).StackPosition();
        if (i / 8 == j / 8) {
          EXPECT_GT(older, newer) << n << ": discards " << i << ", " << j;
        } else {
          EXPECT_LT(older, newer) << n << ": discards " << i << ", " << j;
        }
      }
  }
}

}  // namespace
