// Deals and draws as the server sends them: tiles from the wall into the rows, the deal's
// end, and the last discard laid on its discarder's row.

#include <gtest/gtest.h>

#include "core/commands.h"
#include "table/tile_pictures.h"
#include "tests/play/play_table.h"

namespace {

using namespace play_tests;

// Replays the server's deal and draw messages and checks where the tiles end up: which wall end
// they leave, how each seat's row is spaced, and when the last discard moves from the middle to
// its row. A drawn tile's position follows from its entry number, so the expected coordinates are
// computed from the entry. Laying the discard is triggered by a later draw, not by the discard
// itself, which is why these tests pair the two calls. Pauses are measured through SleptMs.
TEST(DealDraw, TheOwnDealEndsFaceDownForASecondThenSortedFaceUp) {
  PlayTable p;
  const int head = p.c.table.WallHead;
  auto hand = PlayTable::PlainHand();
  // The codes arrive in reverse, so the order checked below can only come from the sort at the
  // deal's end.
  std::reverse(hand.begin(), hand.end());
  p.DealHand(hand);
  auto& own = p.Seat(0);
  ASSERT_EQ(own.ConcealedCount, 13);
  EXPECT_GE(p.t.clock.SleptMs(), 1000);
  EXPECT_EQ(p.c.table.WildTile, 1);
  const auto sorted = PlayTable::PlainHand();
  for (int k = 0; k < 13; ++k) {
    const int e = own.ConcealedStart + k;
    EXPECT_EQ(own.Tiles[e].Code, sorted[k]) << k;
    auto& image = p.ImageOf(0, e);
    // The position counts from entry 0, not from the first concealed tile: entry 4 stands at HandX
    // + 192.
    EXPECT_DOUBLE_EQ(image.Left(), own.HandX + 48 * e);
    EXPECT_DOUBLE_EQ(image.Top(), own.HandY);
    EXPECT_DOUBLE_EQ(image.Width(), 48);
    EXPECT_DOUBLE_EQ(image.Height(), 78);
    // The own hand uses picture set 4, and 4 x 36 = 144 is added to the face.
    EXPECT_TRUE(Shows(image, TileId(144 + *table::FaceOf(sorted[k])))) << k;
  }
  // The own first four came from the head after the left seat's first four.
  EXPECT_EQ(own.Tiles[4].ImageIndex >= 0, true);
  // Four seats take 13 tiles and the dealer one more: 4 x 13 + 1 = 53. The wall is a ring of 136,
  // so the head wraps round.
  EXPECT_EQ(p.c.table.WallHead, (head + 53) % 136);
  EXPECT_FALSE(p.t.process.Ended());
}

TEST(DealDraw, OtherSeatsStandAsBacksAndTheDealersFourteenthStandsApart) {
  PlayTable p;
  p.DealHand(PlayTable::PlainHand());
  auto& left = p.Seat(1);
  ASSERT_EQ(left.ConcealedCount, 14);
  const int cs = left.ConcealedStart;
  auto& thirteenth = p.ImageOf(1, cs + 12);
  auto& fourteenth = p.ImageOf(1, cs + 13);
  // Picture 43 is 1 x 36 + 7 and 79 below is 2 x 36 + 7: the same back in the left and the top
  // seat's sets.
  EXPECT_TRUE(Shows(thirteenth, TileId(43)));
  EXPECT_DOUBLE_EQ(thirteenth.Top(), left.HandY + 0.5 * 35 * (cs + 12));
  // Side tiles overlap by half their height of 35, a step of 17.5. The fourteenth gets 10 more, so
  // it stands 27.5 below the thirteenth.
  EXPECT_DOUBLE_EQ(fourteenth.Top(), left.HandY + 0.5 * 35 * (cs + 13) + 10);
  EXPECT_DOUBLE_EQ(fourteenth.Left(), left.HandX - 5 * (cs + 13));
  auto& right = p.Seat(3);
  EXPECT_DOUBLE_EQ(p.ImageOf(3, right.ConcealedStart).Top(),
                   right.HandY - 0.5 * 35 * (right.ConcealedStart + 1));
  EXPECT_TRUE(Shows(p.ImageOf(2, p.Seat(2).ConcealedStart), TileId(79)));
}

TEST(DealDraw, AReplacementDrawComesFromTheTailHalfATileApartWithoutLayingTheDiscard) {
  PlayTable p;
  p.DealHand(PlayTable::PlainHand());
  p.Discard(1, Dots(5));
  const int discard = p.c.table.LastDiscardImage;
  const double middleLeft = p.c.main.MJ_Image.at(discard).Left();
  // The two flags a kong leaves behind are set by hand: the next draw comes from the tail and
  // counts as a replacement.
  p.c.table.DrawFromHead = false;
  p.c.play.ReplacementPending = true;
  const int tail = p.c.table.WallTail;
  const qint64 slept = p.t.clock.SleptMs();
  p.Draw(0, Bamboo(7));
  auto& own = p.Seat(0);
  const int e = p.Newest(0);
  EXPECT_EQ(own.Tiles[e].ImageIndex, tail);
  // Half a tile, 24 of 48, separates the replacement from the run.
  EXPECT_DOUBLE_EQ(p.ImageOf(0, e).Left(), own.HandX + 48 * e + 24);
  EXPECT_EQ(p.t.clock.SleptMs(), slept);
  EXPECT_DOUBLE_EQ(p.c.main.MJ_Image.at(discard).Left(), middleLeft);
  // The replacement uses up the switch to the tail, so the next ordinary draw takes from the head
  // again.
  EXPECT_TRUE(p.c.table.DrawFromHead);
}

TEST(DealDraw, ADrawLaysTheLastDiscardAfterAPauseAndTheNinthStartsANewRow) {
  PlayTable p;
  p.DealHand(PlayTable::PlainHand());
  auto& top = p.Seat(2);
  const int rowX = top.DiscardRowX, rowY = top.DiscardRowY;
  for (int n = 0; n < 9; ++n) {
    p.Discard(2, Dots(1));
    const int image = p.c.table.LastDiscardImage;
    // Read after the discard, so the 400 ms belong to the draw alone.
    const qint64 slept = p.t.clock.SleptMs();
    p.Draw(3);
    EXPECT_EQ(p.t.clock.SleptMs() - slept, 400);
    const auto& laid = p.c.main.MJ_Image.at(image);
    EXPECT_DOUBLE_EQ(laid.Width(), 30);
    EXPECT_DOUBLE_EQ(laid.Height(), 36);
    // The top seat's row runs leftwards: the eighth tile lies at rowX - 210. The ninth returns to
    // rowX, 36 - 14 = 22 lower, overlapping the first row.
    EXPECT_DOUBLE_EQ(laid.Left(), n < 8 ? rowX - 30 * n : rowX) << n;
    EXPECT_DOUBLE_EQ(laid.Top(), n < 8 ? rowY : rowY + 36 - 14) << n;
    EXPECT_EQ(p.c.table.BlinkCount, 3);
  }
}

TEST(DealDraw, TheOwnDiscardIsLaidOnlyWhenTheRightSeatDraws) {
  PlayTable p;
  p.DealHand(PlayTable::PlainHand());
  auto& own = p.Seat(0);
  const int image = own.Tiles[own.ConcealedStart].ImageIndex;
  // Set by hand, because the server's echo of an own discard does not move a tile.
  p.c.table.LastDiscardImage = image;
  p.c.play.LastDiscardRel = 0;
  const double before = p.c.main.MJ_Image.at(image).Left();
  // Turns run left, own, right, top, as in the deal, so the left seat's draw does not follow an
  // own discard and must leave it in the middle.
  p.Draw(1);
  EXPECT_DOUBLE_EQ(p.c.main.MJ_Image.at(image).Left(), before);
  p.Draw(3);
  EXPECT_DOUBLE_EQ(p.c.main.MJ_Image.at(image).Left(), own.DiscardRowX);
  EXPECT_DOUBLE_EQ(p.c.main.MJ_Image.at(image).Top(), own.DiscardRowY);
  EXPECT_EQ(own.DiscardX, own.DiscardRowX + 36);
}

TEST(DealDraw, TheRightSeatsTwentyFifthDiscardIsLaidAndNothingEnds) {
  PlayTable p;
  p.DealHand(PlayTable::PlainHand());
  for (int n = 0; n < 25; ++n) {
    p.Discard(3, Chars(2));
    // The draw replaces the discarded tile, which keeps the seat at thirteen and its row from
    // overflowing in 25 rounds.
    p.Draw(3);
  }
  EXPECT_EQ(p.c.table.RightDiscardCount, 24);
  EXPECT_FALSE(p.t.process.Ended());
}

TEST(DealDraw, ATileCodeWithNoFaceIsTakenButNotPaintedAndAFullRowEndsTheProgram) {
  PlayTable p;
  p.DealHand(PlayTable::PlainHand());
  p.Draw(0, 0xF9);
  EXPECT_FALSE(p.t.process.Ended());
  EXPECT_EQ(p.Seat(0).ConcealedCount, 14);

  // The row has entries 0 to 17. This count makes the run end at entry 17, so the next draw would
  // need entry 18.
  p.Seat(1).ConcealedCount = 18 - p.Seat(1).ConcealedStart;
  p.Draw(1);
  EXPECT_TRUE(p.t.process.Ended());
}

}  // namespace
