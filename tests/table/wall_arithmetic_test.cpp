// The wall break, the head and tail steps, and the marked tile that the tail carries.

#include "table/wall_arithmetic.h"

#include <gtest/gtest.h>

#include "table/table_reset.h"
#include "tests/table/table_test_support.h"

namespace {

using table_tests::Shows;
using table_tests::StartedTable;

TEST(WallArithmetic, BreakCountsTheWallFromTheDealerAndTheStacksByAllFourDice) {
  struct Case {
    int dealerRel;
    std::array<int16_t, 4> dice;
    int head, tail;
  };
  // The first two dice pick the wall, counting down from the dealer's with the dealer as one; all
  // four give the stacks to pass. For dealer 0 and 3, 4, 2, 6 a count of 7 ends on wall 2, which
  // starts at 68, and 15 stacks are 30 tiles, so the head is 98. The tail is one stack before it.
  // In the fourth case 102 + 40 = 142 wraps to 6.
  for (const Case& k :
       {Case{0, {3, 4, 2, 6}, 98, 96}, Case{3, {6, 6, 6, 6}, 48, 46}, Case{2, {6, 5, 4, 3}, 36, 34},
        Case{2, {6, 6, 4, 4}, 6, 4}, Case{3, {1, 1, 1, 1}, 76, 74}}) {
    const table::WallBreak b = table::BreakWall(k.dealerRel, k.dice);
    EXPECT_EQ(b.head, k.head) << k.dealerRel;
    EXPECT_EQ(b.tail, k.tail) << k.dealerRel;
  }
  // The marked tile lies 12 positions, or six stacks, behind the tail; 4 - 12 wraps to 128.
  EXPECT_EQ(table::MarkedPosBehind(96), 84);
  EXPECT_EQ(table::MarkedPosBehind(4), 128);
}

TEST(WallArithmetic, HeadAndTailStepsWrapAroundTheRing) {
  StartedTable table;
  Client& c = table.c;
  // Far from every position used below, so that no step has to pass over the marked tile.
  c.table.MarkedPos = 60;
  struct Step {
    int from, headTo, tailTo;
  };
  // The head moves up by one. The tail takes the upper tile of a stack, then the lower, then goes
  // to the stack before: 96 to 97, but 135 to 132, and 1 to 1 - 3 + 136 = 134.
  for (const Step& s :
       {Step{135, 0, 132}, Step{1, 2, 134}, Step{134, 135, 135}, Step{96, 97, 97}}) {
    c.table.WallHead = c.table.WallTail = s.from;
    EXPECT_EQ(table::TakeFromHead(c), s.from);
    EXPECT_EQ(c.table.WallHead, s.headTo);
    EXPECT_EQ(table::TakeFromTail(c), s.from);
    EXPECT_EQ(c.table.WallTail, s.tailTo) << s.from;
  }
}

struct TailWalk : ::testing::Test {
  // The height is a parameter so that a derived fixture can run the same walk on a small screen.
  explicit TailWalk(int height = 768) : table(1024, height) {
    table::ResetTableView(c);
    c.table.WallTail = 96;
    c.table.MarkedPos = 84;
    c.table.MarkedReached = false;
  }
  StartedTable table;
  Client& c = table.c;
};

TEST_F(TailWalk, SkipsTheMarkedTileAndCarriesItOnTheTailStack) {
  c.table.MarkedTile = 0x45;  // 5 of characters
  std::vector<int> taken;
  for (int k = 0; k < 12; ++k) {
    taken.push_back(table::TakeFromTail(c));
    // The twelfth take empties the stack of 86 and 87, and the tail would go on to 84. That is the
    // marked tile, so it is shown and the tail passes to 85.
    EXPECT_EQ(c.main.MJ_Image.at(84).Visible(), k == 11) << k;
  }
  EXPECT_EQ(taken, (std::vector<int>{96, 97, 94, 95, 92, 93, 90, 91, 88, 89, 86, 87}));
  EXPECT_EQ(c.table.WallTail, 85);
  EXPECT_TRUE(c.table.MarkedReached);
  const auto& marked = c.main.MJ_Image.at(84);
  // On the top wall, in its size, face up in the top set: where the stack's upper tile was.
  EXPECT_TRUE(Shows(marked, 201 + 36 * 2 + 2 * 9 + 4));
  EXPECT_DOUBLE_EQ(marked.Left(), c.main.MJ_Image.at(85).Left());
  EXPECT_DOUBLE_EQ(marked.Top(), 192);
  EXPECT_DOUBLE_EQ(marked.Width(), 30);
  EXPECT_DOUBLE_EQ(marked.Height(), 36);

  EXPECT_EQ(table::TakeFromTail(c), 85);
  // With 85 gone the tail moves to the upper tile of the next stack, and this take leaves the
  // lower one, 83, as the tail.
  EXPECT_EQ(table::TakeFromTail(c), 82);
  // The tail is now a lower tile: the marked tile takes its stack's upper place.
  EXPECT_EQ(c.table.WallTail, 83);
  EXPECT_DOUBLE_EQ(marked.Left(), c.main.MJ_Image.at(83).Left());
  EXPECT_DOUBLE_EQ(marked.Top(), 208 - 16);
  EXPECT_FALSE(table.t.process.Ended());
}

TEST_F(TailWalk, WithoutAMarkedTileTheWallsLyingBackIsShown) {
  // None of these codes gives a tile face, so the picture is number 8 of the top wall's set: 201 +
  // 72 + 8 = 281.
  for (int markedTile : {0, 0x0F, 0x70}) {
    c.table.MarkedTile = markedTile;
    // The tail and the flag must be set back, as the previous round has already walked past the
    // marked tile.
    c.table.WallTail = 96;
    c.table.MarkedReached = false;
    for (int k = 0; k < 12; ++k) table::TakeFromTail(c);
    EXPECT_TRUE(Shows(c.main.MJ_Image.at(84), 201 + 36 * 2 + 8)) << markedTile;
    EXPECT_FALSE(table.t.process.Ended());
  }
}

struct SmallTailWalk : TailWalk {
  SmallTailWalk() : TailWalk(600) {}
};

TEST_F(SmallTailWalk, TheMarkedTilesRiseIsScaledLikeTheStacks) {
  c.table.MarkedTile = 0x11;
  for (int k = 0; k < 12; ++k) table::TakeFromTail(c);
  const auto& marked = c.main.MJ_Image.at(84);
  const auto& upper = c.main.MJ_Image.at(86);  // an untouched upper tile of the same wall
  // The lower tile lies at 208 * 0.78125 = 162.5 and the rise of 16 becomes 12.5, which gives 150.
  // An unscaled rise would end at 146.5.
  EXPECT_DOUBLE_EQ(marked.Top(), upper.Top());
  EXPECT_DOUBLE_EQ(marked.Width(), 23);
  EXPECT_DOUBLE_EQ(marked.Height(), 28);
}

TEST(WallArithmetic, TheFifthSingleDrawOrFortyConcealedTilesCompleteTheDeal) {
  StartedTable table;
  Client& c = table.c;
  table::ResetRoundData(c);
  c.table.ReplacementDraws = 0;
  for (int k = 1; k <= 4; ++k) {
    c.table.DrawFromHead = false;
    table::EndDrawStep(c, true);
    // A WildTile of -1, as the reset leaves it, shows that the deal is not yet complete.
    EXPECT_EQ(c.table.WildTile, -1) << k;
    EXPECT_TRUE(c.table.DrawFromHead);
  }
  // A step that is not a single draw does not count, so the next one is the fifth and not the
  // sixth.
  table::EndDrawStep(c, false);
  EXPECT_EQ(c.table.WildTile, -1);
  table::EndDrawStep(c, true);
  EXPECT_EQ(c.table.WildTile, 1);

  table::ResetRoundData(c);
  // 14 + 13 + 13 = 40 with the fourth seat still at 0, so the total alone completes the deal
  // without any single draw.
  c.table.Players[0].ConcealedCount = 14;
  c.table.Players[1].ConcealedCount = 13;
  c.table.Players[2].ConcealedCount = 13;
  table::EndDrawStep(c, false);
  EXPECT_EQ(c.table.WildTile, 3);
}

}  // namespace
