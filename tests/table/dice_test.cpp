// The dice throws, the seat draw and the compass, on the test clock.

#include "table/dice.h"

#include <gtest/gtest.h>

#include "table/compass.h"
#include "table/seat_draw.h"
#include "table/table_reset.h"
#include "tests/table/table_test_support.h"

namespace {

using table_tests::Shows;
using table_tests::StartedTable;

// These tests run the dice throw, the seat draw and the compass to their end on a test clock, then
// check the pictures left behind and the time that passed. Throw does its work in its constructor:
// it seeds the random numbers, rolls, and splits the elapsed time into deliberate pauses and
// tumbling. The seat draw and compass tests build a new StartedTable for each case, so nothing
// carries over between them.
struct Throw {
  explicit Throw(std::array<int16_t, 4> v, int count) : values(v) {
    table.t.random.Seed(7);
    const qint64 start = table.t.clock.MonotonicMs(), slept = table.t.clock.SleptMs();
    table::RollDice(c, values, count);
    sleptMs = table.t.clock.SleptMs() - slept;
    // Pauses advance the monotonic clock too, so they are taken off to leave the time of the
    // tumbling alone.
    tumbleMs = table.t.clock.MonotonicMs() - start - sleptMs;
  }
  // The stored faces count from zero: store 2 is the face of a three.
  bool Face(int die, int store) const {
    return c.main.Sai_Image.at(die).GetPicture() == c.main.SZ_Image.at(store).GetPicture();
  }
  StartedTable table;
  Client& c = table.c;
  std::array<int16_t, 4> values;
  qint64 sleptMs = 0, tumbleMs = 0;
};

TEST(Dice, EachPairTumblesThenShowsItsFacesForAFixedPause) {
  Throw one({0, 3, 0, 9}, 1);
  EXPECT_TRUE(one.Face(0, 0));
  EXPECT_TRUE(one.Face(1, 2));
  // Only one pair is thrown, but all four values are corrected in place: 0 and 9 become 1.
  EXPECT_EQ(one.values, (std::array<int16_t, 4>{1, 3, 1, 1}));
  EXPECT_EQ(one.sleptMs, 600);
  // 21 to 25 frames of a 2 ms wait each (three clock steps of 1 ms).
  EXPECT_GE(one.tumbleMs, 21 * 3);
  // 25 frames of 3 ms make at most 75 ms, and 21 frames at least 63 ms.
  EXPECT_LE(one.tumbleMs, 25 * 3);

  Throw two({0, 3, 5, 2}, 2);
  // The dice keep the faces of the second pair, 5 and 2, even though they are hidden afterwards.
  EXPECT_TRUE(two.Face(0, 4));
  EXPECT_TRUE(two.Face(1, 1));
  EXPECT_EQ(two.values[0], 1);
  EXPECT_EQ(two.sleptMs, 1200);
  EXPECT_GE(two.tumbleMs, 2 * 21 * 3);
  EXPECT_LE(two.tumbleMs, 2 * 25 * 3);
  for (int die = 0; die <= 1; ++die) EXPECT_FALSE(two.c.main.Sai_Image.at(die).Visible());
  EXPECT_EQ(two.table.t.sound.PlayedFiles().last(), QStringLiteral("zhise.wav"));
}

TEST(Dice, ValuesNoDieShowsCountAsOne) {
  for (int bad : {0, 7, 255, -3}) EXPECT_EQ(table::DieValue(bad), 1) << bad;
  for (int good = 1; good <= 6; ++good) EXPECT_EQ(table::DieValue(good), good);
}

TEST(SeatDraw, FourBacksCentredOnTheTableOneTurnsToTheOwnWind) {
  for (int seat = 0; seat < 4; ++seat) {
    StartedTable table;
    Client& c = table.c;
    table::ClearTable(c);
    table.t.random.Seed(11 + seat);
    const qint64 slept = table.t.clock.SleptMs();
    table::ShowSeatDraw(c, seat);
    EXPECT_EQ(table.t.clock.SleptMs() - slept, 1000);
    const double width = c.main.Pic1.Width(), height = c.main.Pic1.Height();
    int winds = 0;
    for (int i = 0; i < 4; ++i) {
      const auto& tile = c.main.MJ_Image.at(i);
      EXPECT_FALSE(tile.Visible());
      // Four tiles of 36 are 144 wide, so the row starts 72 left of the middle.
      EXPECT_DOUBLE_EQ(tile.Left(), width / 2 - 72 + 36 * i);
      EXPECT_DOUBLE_EQ(tile.Top(), height / 2 - 50);
      EXPECT_DOUBLE_EQ(tile.Width(), 36);
      // South, West, North, East for seat indexes 0 to 3, in the own hand's set.
      if (Shows(tile, 201 + 144 + (seat + 1) % 4))
        ++winds;
      else
        EXPECT_TRUE(Shows(tile, 201 + 7)) << i;
    }
    // Exactly one tile turns over; the loop has checked that the others show the back.
    EXPECT_EQ(winds, 1) << seat;
    EXPECT_EQ(table.t.sound.PlayedFiles().last(), QStringLiteral("qupai.wav"));
  }
}

TEST(Compass, TurnsToTheOwnSeatAndTakesSeatOneForNone) {
  // The picture is 126 plus the position of the seat bit, so bit 8 gives 126 + 3 = 129. A seat bit
  // of 0 is taken as 1 and written back.
  for (auto [seatBit, picture] : {std::pair{0, 126}, std::pair{1, 126}, std::pair{8, 129}}) {
    StartedTable table;
    Client& c = table.c;
    c.table.Players[0].SeatBit = static_cast<uint8_t>(seatBit);
    table::ShowCompass(c);
    EXPECT_TRUE(Shows(c.main.ZhiNan, picture)) << seatBit;
    EXPECT_TRUE(c.main.ZhiNan.Visible());
    EXPECT_EQ(c.table.Players[0].SeatBit, seatBit == 0 ? 1 : seatBit);
  }
  // A seat bit beyond the four seats keeps the compass as it was.
  StartedTable table;
  // Bit 8 is shown first, so that the picture 129 is known before the invalid bit 64 arrives.
  table.c.table.Players[0].SeatBit = 8;
  table::ShowCompass(table.c);
  table.c.table.Players[0].SeatBit = 64;
  table::ShowCompass(table.c);
  EXPECT_TRUE(Shows(table.c.main.ZhiNan, 129));
  EXPECT_FALSE(table.t.process.Ended());
}

}  // namespace
