// Another seat's discard in the middle of the table, and the flight of its newest tile
// into the gap a discard from inside the hand left.

#include <gtest/gtest.h>

#include "core/commands.h"
#include "table/tile_pictures.h"
#include "tests/play/play_table.h"

namespace {

using namespace play_tests;

// Plays other seats' discards and checks which image goes to the middle and how the hand closes
// up. A discard from the end of the hand uses the newest tile at once. One from inside uses
// another tile, arms a flight and leaves the count unchanged; the newest tile flies into the gap
// when a later message, other than the own draw, comes in. Flight time is the clock's advance less
// SleptMs, which leaves out the pause a draw makes before laying the discard.
struct Discards : ::testing::Test {
  Discards() { p.DealHand(PlayTable::PlainHand()); }
  PlayTable p;
};

TEST_F(Discards, TheNewestTileIsTheDiscardWhenItCameFromTheEnd) {
  auto& left = p.Seat(1);
  const int newest = left.Tiles[p.Newest(1)].ImageIndex;
  p.Discard(1, Bamboo(5));
  EXPECT_EQ(p.c.table.LastDiscardImage, newest);
  EXPECT_EQ(left.ConcealedCount, 13);
  auto& image = p.c.main.MJ_Image.at(newest);
  EXPECT_TRUE(Shows(image, TileId(36 + *table::FaceOf(Bamboo(5)))));
  EXPECT_DOUBLE_EQ(image.Width(), 48);
  EXPECT_DOUBLE_EQ(image.Height(), 35);
  // The side seats' tile is set left of centre by a factor of 1.1: (1024 - 52.8) / 2 = 485.6.
  EXPECT_DOUBLE_EQ(image.Left(), (1024 - 1.1 * 48) / 2);
  EXPECT_EQ(p.c.play.LastDiscardTile, Bamboo(5));
  EXPECT_EQ(p.c.play.LastDiscardRel, 1);
  EXPECT_FALSE(p.c.play.PendingFlight.Armed);
}

TEST_F(Discards, FromInsideTheHandTheNewestFliesIntoTheGapBeforeTheNextMessage) {
  p.Draw(2);
  auto& top = p.Seat(2);
  const int cs = top.ConcealedStart;
  const int newestEntry = p.Newest(2);
  const int newest = top.Tiles[newestEntry].ImageIndex;
  p.Discard(2, Chars(9), true);
  const int gapImage = p.c.table.LastDiscardImage;
  ASSERT_NE(gapImage, newest);
  int slot = -1;
  // The message does not say which entry the tile left, so the gap is found as the entry still
  // holding the image now in the middle.
  for (int k = cs; k < newestEntry; ++k)
    if (top.Tiles[k].ImageIndex == gapImage) slot = k;
  ASSERT_GE(slot, cs);
  const double gapLeft = top.HandX - 36 * slot;
  // The discarded tile is still counted, since its entry is needed as the landing place.
  EXPECT_EQ(top.ConcealedCount, 14);  // until the flight
  EXPECT_TRUE(Shows(p.c.main.MJ_Image.at(gapImage), TileId(72 + *table::FaceOf(Chars(9)))));

  const qint64 before = p.t.clock.MonotonicMs() - p.t.clock.SleptMs();
  p.Draw(3);  // another seat's message: the flight goes first
  // The flight takes 25 steps of 10 ms each.
  EXPECT_EQ(p.t.clock.MonotonicMs() - p.t.clock.SleptMs() - before, 25 * 10);
  EXPECT_EQ(top.ConcealedCount, 13);
  // The newest tile's image now belongs to the gap's entry and the run is one shorter, so no hole
  // remains.
  EXPECT_EQ(top.Tiles[slot].ImageIndex, newest);
  EXPECT_EQ(top.Tiles[slot].State, 1);
  EXPECT_DOUBLE_EQ(p.c.main.MJ_Image.at(newest).Left(), gapLeft);
  EXPECT_DOUBLE_EQ(p.c.main.MJ_Image.at(newest).Top(), top.HandY);
  EXPECT_FALSE(p.c.play.PendingFlight.Armed);
}

TEST_F(Discards, ATileOutOfItsRowsOrderStillLandsInTheGap) {
  // The top seat's newest tile moved to the right of its row: no arc reaches the gap.
  p.Draw(2);
  auto& top = p.Seat(2);
  auto& newest = p.c.main.MJ_Image.at(top.Tiles[p.Newest(2)].ImageIndex);
  // The top seat's row runs leftwards, so 300 to the right of HandX is a place no tile of the row
  // can have.
  newest.SetLeft(top.HandX + 300);
  p.Discard(2, Chars(9), true);
  const auto& path = p.c.play.FlightPaths[2];
  // The target is copied before the draw sets the flight going.
  const double gapLeft = path.EndX, gapTop = path.EndY;
  const qint64 before = p.t.clock.MonotonicMs() - p.t.clock.SleptMs();
  p.Draw(3);
  // An upper bound only: the flight must end by itself even when its curve misses the gap.
  EXPECT_LE(p.t.clock.MonotonicMs() - p.t.clock.SleptMs() - before, 2000);
  EXPECT_DOUBLE_EQ(newest.Left(), gapLeft);
  EXPECT_DOUBLE_EQ(newest.Top(), gapTop);
  EXPECT_EQ(top.ConcealedCount, 13);
}

TEST_F(Discards, TheOwnDrawHoldsTheFlightBack) {
  p.Discard(1, Chars(9), true);
  p.Draw(0, Bamboo(1));
  EXPECT_TRUE(p.c.play.PendingFlight.Armed);
  // The left seat dealt and holds 14; the tile lying in the middle stays counted while the flight
  // is pending.
  EXPECT_EQ(p.Seat(1).ConcealedCount, 14);
}

TEST_F(Discards, TheLeftSeatsFlightClimbsThenDrops) {
  p.Discard(1, Chars(9), true);
  const auto& path = p.c.play.FlightPaths[1];
  const qint64 before = p.t.clock.MonotonicMs() - p.t.clock.SleptMs();
  p.Draw(2);
  const qint64 waits = (p.t.clock.MonotonicMs() - p.t.clock.SleptMs() - before) / 10;
  EXPECT_TRUE(waits == 40 || waits == 41) << waits;
  // The span is twice the distance to the gap, so the gap lies halfway along it.
  EXPECT_EQ(path.SpanX, 2 * (path.EndX - path.StartX));
  // The arc peaks 80 above the gap: with a gap 100 higher than the start, the height is 180.
  EXPECT_EQ(path.ArcHeight, path.StartY - path.EndY + 80);
}

TEST_F(Discards, WithTheFlightOffTheNewestIsTheDiscardAtOnce) {
  p.c.table.FlightEnabled = false;
  const int newest = p.Seat(3).Tiles[p.Newest(3)].ImageIndex;
  p.Discard(3, Chars(9), true);
  EXPECT_EQ(p.c.table.LastDiscardImage, newest);
  // The count drops from 13 to 12 at once, although the message says the tile came from inside.
  EXPECT_EQ(p.Seat(3).ConcealedCount, 12);
  EXPECT_FALSE(p.c.play.PendingFlight.Armed);
}

TEST_F(Discards, TheRunMarkShowsTheSeatsBalloonAndIsConsumed) {
  p.Discard(1, Chars(9), false, 3);
  EXPECT_TRUE(p.c.main.Speak.at(3).Visible());
  EXPECT_TRUE(p.c.play.BubbleOn[1]);
  EXPECT_FALSE(p.c.play.BubbleNext);
  // With the sound off the mark must still be used up; left set, it would bring up a balloon at
  // the next unmarked discard, which the last step checks.
  p.c.shell.SoundOn = false;
  p.Discard(2, Chars(9), false, 3);
  EXPECT_FALSE(p.c.play.BubbleNext);
  p.c.shell.SoundOn = true;
  p.Discard(3, Chars(9));
  EXPECT_FALSE(p.c.main.Speak.at(5).Visible());
}

TEST_F(Discards, TheOwnEchoOnlySpeaks) {
  const int before = p.c.table.LastDiscardImage;
  const int count = p.Seat(0).ConcealedCount;
  p.Discard(0, Dots(3), false, 3);
  // The own tile was moved and uncounted when the player discarded it; handling the echo as a
  // discard would take a second tile.
  EXPECT_EQ(p.c.table.LastDiscardImage, before);
  EXPECT_EQ(p.Seat(0).ConcealedCount, count);
  EXPECT_EQ(p.c.play.LastDiscardRel, 0);
  EXPECT_TRUE(p.t.sound.PlayedFiles().contains(QStringLiteral("dapai.wav")));
}

}  // namespace
