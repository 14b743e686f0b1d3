// Revealed hands: the other seats' codes recorded, and once all three are in, every hand
// laid face up at the shown-hand sizes.

#include <gtest/gtest.h>

#include "tests/play/claim_fixture.h"

namespace {

using claim_tests::ClaimTable;
using claim_tests::SeatFrame;
using table_tests::Shows;

struct RevealHands : ClaimTable, ::testing::Test {
  void Reveal(int rel, const QByteArray& codes) {
    QByteArray f = SeatFrame(core::CmdRevealHand, rel);
    f.replace(16, codes.size(), codes);
    Send(f);
  }
  std::vector<int> Codes(int rel, int from, int to) const {
    std::vector<int> codes;
    for (int k = from; k <= to; ++k) codes.push_back(c.table.Players[rel].Tiles[k].Code);
    return codes;
  }
  const QByteArray thirteen =
      QByteArray("\x19\x11\x43\x42\x41\x22\x21\x13\x12\x15\x14\x17\x16", 13);
};

TEST_F(RevealHands, AllThreeInLaysThemSortedWithTheWinnersTileLast) {
  c.table.WinnerRel = 1;
  c.play.LastDiscardTile = 0x18;
  Reveal(1, thirteen);
  EXPECT_EQ(c.table.Players[1].ConcealedCount, 0);
  EXPECT_EQ(c.table.RevealTiles[1][0], 0x19);
  EXPECT_EQ(c.table.TileW[2], 36);  // the shown sizes, on every message
  Reveal(2, thirteen);
  EXPECT_FALSE(Shows(Entry(2, 4), TileId(72 + 0)));  // nothing shown before the third
  Reveal(3, thirteen);

  // The others sorted whole: dots, characters, bamboo, each by rank.
  EXPECT_EQ(Codes(2, 4, 16), (std::vector<int>{0x41, 0x42, 0x43, 0x21, 0x22, 0x11, 0x12, 0x13, 0x14,
                                               0x15, 0x16, 0x17, 0x19}));
  EXPECT_TRUE(Shows(Entry(2, 4), TileId(72 + 18)));
  EXPECT_DOUBLE_EQ(Entry(3, 10).Width(), 45);
  EXPECT_DOUBLE_EQ(Entry(3, 10).Height(), 35);
  // The winner's last revealed tile stays last; 13 tiles lack the winning discard.
  EXPECT_EQ(Codes(1, 4, 16).back(), 0x16);
  EXPECT_EQ(Codes(1, 4, 15).front(), 0x41);
  EXPECT_TRUE(Shows(Entry(1, 16), TileId(36 + 5)));
  const auto& claimed = c.main.MJ_Image.at(130);
  EXPECT_DOUBLE_EQ(claimed.Left(), Entry(1, 16).Left() - 5);
  EXPECT_DOUBLE_EQ(claimed.Top(), Entry(1, 16).Top() + 35 - 13);
  EXPECT_TRUE(Shows(claimed, TileId(36 + 7)));
}

TEST_F(RevealHands, OwnSeatsMessageOnlySetsTheShownSizes) {
  c.table.TileW = {1, 1, 1, 1};
  Reveal(0, thirteen);
  EXPECT_EQ(c.table.TileW, (std::array<int, 4>{48, 45, 36, 45}));
  EXPECT_EQ(c.table.Players[0].ConcealedCount, 13);
  EXPECT_EQ(c.table.RevealTiles[0][0], 0);
}

TEST_F(RevealHands, RecordsNoMoreThanTheSeatHolds) {
  c.table.Players[3].ConcealedCount = 2;
  Reveal(3, thirteen);
  EXPECT_EQ(c.table.RevealTiles[3][1], 0x11);
  EXPECT_EQ(c.table.RevealTiles[3][2], 0);
  Reveal(2, QByteArray("\x11\x12", 2));  // fewer codes than tiles: the seat stays open
  EXPECT_EQ(c.table.Players[2].ConcealedCount, 11);
  Reveal(1, QByteArray(1, '\0'));
  EXPECT_EQ(c.table.Players[1].ConcealedCount, 13);
}

TEST_F(RevealHands, RunNearTheLastEntryRecordsOnlyWhatFits) {
  table::Player& p = c.table.Players[1];
  p.ConcealedStart = 16;
  p.ConcealedCount = 5;  // would write past entry 17
  Reveal(1, thirteen);
  EXPECT_EQ(p.Tiles[17].Code, 0x11);
  EXPECT_EQ(p.ConcealedCount, 3);
  EXPECT_FALSE(t.process.Ended());
}

}  // namespace
