// The deal-end slide of the tail group and the slides after kongs.

#include "table/tail_slide.h"

#include <gtest/gtest.h>

#include "table/table_reset.h"
#include "table/wall_arithmetic.h"
#include "tests/table/table_test_support.h"

namespace {

using table_tests::StartedTable;

struct Slides : ::testing::Test {
  Slides() {
    table::ResetTableView(c);
    for (const auto& tile : c.main.MJ_Image) start.push_back({tile.Left(), tile.Top()});
  }
  // The hand after the break and the marker throw, up to the deal's end.
  void Deal(int dealerRel, std::array<int16_t, 4> dice) {
    const table::WallBreak b = table::BreakWall(dealerRel, dice);
    c.table.WallHead = b.head;
    DealTo(b.tail);
  }
  void DealTo(int tail) {
    c.table.WallTail = tail;
    c.table.MarkedPos = table::MarkedPosBehind(tail);
    table::NoteDealMessage(c);
    for (int k = 0; k < 5; ++k) table::NoteDrawMessage(c);
  }
  QPointF Moved(int pos) const {
    const auto& tile = c.main.MJ_Image.at(pos);
    return QPointF(tile.Left(), tile.Top()) - start[pos];
  }
  void Kong() {
    table::SlideAfterKong(c);
    table::TakeFromTail(c);
  }

  StartedTable table;
  Client& c = table.c;
  std::vector<QPointF> start;
};

TEST_F(Slides, DealEndPushesTwelveTilesTwoStacksAlongOneWall) {
  Deal(0, {3, 4, 2, 6});  // tail 96, marked 84: all on the top wall
  for (int pos = 0; pos < 136; ++pos)
    EXPECT_EQ(Moved(pos), pos >= 86 && pos <= 97 ? QPointF(60, 0) : QPointF(0, 0)) << pos;
  EXPECT_EQ(c.table.TailShiftPos, 85);
  EXPECT_FALSE(c.table.TailSlidePending);
}

TEST_F(Slides, DealEndSplitsTheGroupOverTheCorner) {
  DealTo(36);  // on the left wall, the marked position 24 on the bottom wall
  for (int pos = 0; pos < 136; ++pos) {
    QPointF expected(0, 0);
    if (pos >= 34 && pos <= 37) expected = QPointF(8, -30);
    if (pos >= 26 && pos <= 33) expected = QPointF(-72, 0);
    EXPECT_EQ(Moved(pos), expected) << pos;
  }
  EXPECT_EQ(c.table.TailShiftPos, 25);
}

TEST_F(Slides, OnlyTheFifthDrawAfterADealSlides) {
  c.table.WallTail = 96;
  table::NoteDrawMessage(c);  // no deal seen: nothing is due
  table::NoteDealMessage(c);
  for (int k = 0; k < 4; ++k) table::NoteDrawMessage(c);
  table::NoteDealMessage(c);  // another deal step starts the count again
  for (int k = 0; k < 4; ++k) table::NoteDrawMessage(c);
  EXPECT_EQ(Moved(97), QPointF(0, 0));
  table::NoteDrawMessage(c);
  EXPECT_EQ(Moved(97), QPointF(60, 0));
}

TEST_F(Slides, EveryFourthKongSlidesTheLastStackBack) {
  Deal(0, {3, 4, 2, 6});
  for (int k = 0; k < 3; ++k) Kong();
  EXPECT_EQ(c.table.TailShiftPos, 79);
  for (int pos : {80, 81, 82, 83, 84, 85}) EXPECT_EQ(Moved(pos), QPointF(60, 0)) << pos;
  EXPECT_EQ(Moved(79), QPointF(0, 0));
  EXPECT_EQ(c.table.WallTail, 95);
  table::SlideAfterKong(c);
  EXPECT_EQ(c.table.TailShiftPos, 81);
  EXPECT_EQ(Moved(80), QPointF(0, 0));
  EXPECT_EQ(Moved(81), QPointF(0, 0));
  EXPECT_EQ(Moved(82), QPointF(60, 0));
}

TEST_F(Slides, AGroupOverTheRingsEndStaysWhenTheTailIsNotBeyondIt) {
  Deal(2, {6, 6, 4, 4});  // tail 4, marked 128
  for (int pos : {0, 5}) EXPECT_EQ(Moved(pos), QPointF(-72, 0)) << pos;
  for (int pos : {130, 135}) EXPECT_EQ(Moved(pos), QPointF(8, 30)) << pos;
  EXPECT_EQ(c.table.TailShiftPos, 129);
  for (int k = 0; k < 3; ++k) Kong();
  EXPECT_EQ(c.table.TailShiftPos, 123);
  EXPECT_EQ(c.table.WallTail, 3);
  table::SlideAfterKong(c);  // 3 - 135 is not above 0
  EXPECT_EQ(c.table.TailShiftPos, 123);
  EXPECT_EQ(Moved(124), QPointF(8, 30));
}

TEST_F(Slides, AReverseSlidePastTheRingsEndWrapsWallAndPosition) {
  c.table.TailDrawCount = 3;
  c.table.TailShiftPos = 135;
  c.table.WallTail = 40;  // beyond the group's far end (135 + 12 wraps to 11)
  table::SlideAfterKong(c);
  EXPECT_EQ(c.table.TailShiftPos, 1);
  // Stack 0 of the bottom wall went back two stacks (rightwards).
  EXPECT_EQ(Moved(0), QPointF(72, 0));
  EXPECT_EQ(Moved(1), QPointF(72, 0));
  EXPECT_EQ(Moved(135), QPointF(0, 0));
}

TEST_F(Slides, TheHeadCloseToTheGroupStopsTheForwardSlide) {
  c.table.TailShiftPos = 85;
  c.table.WallHead = 84;
  table::SlideAfterKong(c);
  EXPECT_EQ(c.table.TailShiftPos, 85);
  EXPECT_EQ(Moved(85), QPointF(0, 0));
}

}  // namespace
