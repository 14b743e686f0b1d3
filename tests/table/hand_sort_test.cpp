// The display order of a seat's concealed run and its repainted faces.

#include "table/hand_sort.h"

#include <gtest/gtest.h>

#include "table/table_reset.h"
#include "tests/table/table_test_support.h"

namespace {

using table_tests::Shows;
using table_tests::StartedTable;

// The tests deal codes straight into a seat's tile records, sort the concealed run, and check
// three results: the order of the codes, the counts kept for the seat, and the faces painted on
// the wall images. A tile's code moves during the sort while the images stay with their entries,
// so image 20 always belongs to the first tile of the run. The globals MarkedTile and WildTile
// steer the order and the painting, so a test sets them before sorting.
struct Run : ::testing::Test {
  // Seat `rel`'s concealed run from entry 4, each entry on its own wall image.
  void Deal(int rel, std::vector<int16_t> codes) {
    auto& p = c.table.Players[rel];
    p.ConcealedStart = 4;
    p.ConcealedCount = static_cast<int16_t>(codes.size());
    for (size_t k = 0; k < codes.size(); ++k)
      p.Tiles[4 + k] = {1, codes[k], static_cast<int16_t>(20 + k)};
  }
  std::vector<int16_t> Codes(int rel) const {
    const auto& p = c.table.Players[rel];
    std::vector<int16_t> codes;
    for (int k = 0; k < p.ConcealedCount; ++k) codes.push_back(p.Tiles[4 + k].Code);
    return codes;
  }
  void Sort(int rel) { table::SortConcealedRun(c, rel, c.table.Players[rel].ConcealedCount); }

  StartedTable table;
  Client& c = table.c;
};

// Without a marked tile the groups come in falling order of the code's high digit, with the low
// digit rising inside a group: 0x81, 0x89, 0x41, 0x25, 0x13.
TEST_F(Run, DotsCharactersBambooHonoursWithTheMarkedCopiesFirst) {
  struct Case {
    int markedTile;
    std::vector<int16_t> in, out;
    int markedCount;
    // The face number within a picture set: 0x25 is 13, 0x41 is 18 and 0x81 is 27, so each high
    // digit here has a block of nine.
    int firstFace;
  };
  const Case cases[] = {
      {0, {0x13, 0x25, 0x41, 0x89, 0x81}, {0x81, 0x89, 0x41, 0x25, 0x13}, 0, 27},
      {0x25, {0x13, 0x25, 0x41, 0x89, 0x81}, {0x25, 0x81, 0x89, 0x41, 0x13}, 1, 13},
      {0x41, {0x41, 0x13, 0x89, 0x41, 0x25}, {0x41, 0x41, 0x89, 0x25, 0x13}, 2, 18},
  };
  for (const Case& k : cases) {
    c.table.MarkedTile = k.markedTile;
    Deal(0, k.in);
    Sort(0);
    EXPECT_EQ(Codes(0), k.out) << k.markedTile;
    EXPECT_EQ(c.table.Players[0].MarkedTileCount, k.markedCount);
    // Each image shows the face its entry now holds, in the own standing set.
    EXPECT_TRUE(Shows(c.main.MJ_Image.at(20), 201 + 144 + k.firstFace)) << k.markedTile;
  }
}

TEST_F(Run, UnknownTilesFollowTheMarkedOnesAndShowTheSeatsStandingBack) {
  // The run holds no 0x11, so the two unknown tiles, code 0, move to the very front.
  c.table.MarkedTile = 0x11;
  Deal(2, {0x81, 0, 0x45, 0, 0x45});
  Sort(2);
  EXPECT_EQ(Codes(2), (std::vector<int16_t>{0, 0, 0x81, 0x45, 0x45}));
  EXPECT_EQ(c.table.Players[2].UnknownCodeCount, 2);
  EXPECT_TRUE(Shows(c.main.MJ_Image.at(20), 201 + 72 + 7));
  // Image 22 is the third entry, which now holds 0x81, face 27 of this seat's set.
  EXPECT_TRUE(Shows(c.main.MJ_Image.at(22), 201 + 72 + 27));
  // The own seat's unknown tile shows the standing hand's back.
  Deal(0, {0, 0x19});
  Sort(0);
  // 151 is 144 + 7: the same back, number 7, in the own seat's set.
  EXPECT_TRUE(Shows(c.main.MJ_Image.at(20), 201 + 151));
  EXPECT_FALSE(table.t.process.Ended());
}

TEST_F(Run, WithoutAMarkedTileUnknownTilesStillComeFirst) {
  // Zero means both no marked tile and an unknown tile, so the unknown tile must not be counted as
  // a marked copy.
  c.table.MarkedTile = 0;
  Deal(1, {0x12, 0, 0x88});
  Sort(1);
  EXPECT_EQ(Codes(1), (std::vector<int16_t>{0, 0x88, 0x12}));
  EXPECT_EQ(c.table.Players[1].MarkedTileCount, 0);
}

TEST_F(Run, AfterTheDealOnlyChangedFacesOfTheOwnHandAreRepainted) {
  c.table.MarkedTile = 0;
  Deal(0, {0x81, 0x89});
  c.table.WildTile = 1;
  // Deal writes only the records and paints nothing, so an unchanged picture shows that the sort
  // skipped the painting.
  const platform::Picture before = c.main.MJ_Image.at(20).GetPicture();
  Sort(0);  // already in order: nothing to paint
  EXPECT_EQ(c.main.MJ_Image.at(20).GetPicture(), before);
  // The value -1 stands for a deal still going on, where even a run already in order is painted.
  c.table.WildTile = -1;
  Sort(0);  // during the deal every entry is painted
  EXPECT_TRUE(Shows(c.main.MJ_Image.at(20), 201 + 144 + 27));
}

TEST_F(Run, ARunBeyondTheEntriesOrACodeWithoutAFaceIsARunTimeError) {
  Deal(0, {0x81});
  // From entry 4 a run of 15 would reach entry 18. The next line uses seat 4, where seats run from
  // 0 to 3.
  EXPECT_THROW(table::SortConcealedRun(c, 0, 15), platform::RuntimeError);
  EXPECT_THROW(table::SortConcealedRun(c, 4, 1), platform::RuntimeError);
  // The low digit 0 names no tile, so there is no face to paint.
  Deal(0, {0x80});
  EXPECT_THROW(Sort(0), platform::RuntimeError);
}

TEST(SortTileCodes, SortsAPlainListInDisplayOrder) {
  std::vector<int16_t> codes{0x13, 0x25, 0x41, 0x89, 0x81};
  table::SortTileCodes(codes);
  EXPECT_EQ(codes, (std::vector<int16_t>{0x81, 0x89, 0x41, 0x25, 0x13}));
  std::vector<int16_t> one{0x25};
  // An empty span must be accepted and leave the list alone, as must a list of one.
  table::SortTileCodes(std::span<int16_t>(one).first(0));
  table::SortTileCodes(one);
  EXPECT_EQ(one, std::vector<int16_t>{0x25});
}

}  // namespace
