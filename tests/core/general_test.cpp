// The shared helpers: seat bits, text helpers, tile names, the hand look-up and the waits.

#include "core/general.h"

#include <gtest/gtest.h>

#include "tests/harness/test_client.h"

namespace core {
namespace {

TEST(General, SeatAndSuitBits) {
  // With several bits set the highest one counts: 12 is 8 + 4 and gives 3. A mask of 0 gives 0,
  // the same as bit 1, so callers cannot tell the two apart by the index.
  const std::pair<uint8_t, uint8_t> toIndex[] = {{0, 0}, {1, 0},  {2, 1},  {3, 1},  {4, 2},
                                                 {8, 3}, {12, 3}, {16, 4}, {255, 7}};
  for (const auto& [mask, index] : toIndex) EXPECT_EQ(BitToIndex(mask), index) << int(mask);
  for (uint8_t n = 0; n < 8; ++n) EXPECT_EQ(BitToIndex(IndexToBit(n)), n);
  EXPECT_EQ(IndexToBit(3), 8);
  // Seen from seat bit 4 (index 2): index 1 is to the left, 3 to the right, 0 on top.
  EXPECT_EQ(RelSeatOf(4, 4), 0);
  // The result is own index minus other index, modulo 4: for bit 8 that is 2 - 3 + 4 = 3.
  EXPECT_EQ(RelSeatOf(4, 2), 1);
  EXPECT_EQ(RelSeatOf(4, 1), 2);
  EXPECT_EQ(RelSeatOf(4, 8), 3);
}

TEST(General, TextHelpers) {
  // The blanks go in front, so the text ends up right-aligned; a text longer than the width comes
  // back uncut.
  EXPECT_EQ(PadRight(QStringLiteral("12"), 9), QStringLiteral("       12"));
  EXPECT_EQ(PadRight(QStringLiteral("0123456789"), 9), QStringLiteral("0123456789"));
  // The second value is a suit bit, not an index, so 3, being two bits at once, has no name. A
  // number past the named tiles of suit 1 gives an empty text, while suit 4 simply puts its number
  // in front, even 12.
  const std::tuple<int, int, const char16_t*> names[] = {
      {5, 1, u"红中"}, {8, 1, u""}, {9, 8, u"9筒"}, {3, 3, u""}, {3, 2, u"3条"}, {12, 4, u"12万"}};
  for (const auto& [number, suit, name] : names)
    EXPECT_EQ(GetTileName(number, suit), QString::fromUtf16(name)) << number << "/" << suit;
}

TEST(General, SmallestPositiveWealth) {
  harness::TestClient t;
  Client& c = *t.client;
  // Zero and negative amounts are passed over; with no positive amount at all the result is 0.
  const std::pair<std::array<int64_t, 4>, int64_t> cases[] = {
      {{0, 500, 300, 0}, 300}, {{-20, 500, 0, 0}, 500}, {{0, -1, 0, -5}, 0}};
  for (const auto& [wealth, smallest] : cases) {
    c.table.Wealth = wealth;
    EXPECT_EQ(GetMinPositiveWealth(c), smallest);
  }
}

TEST(General, WrappedChatLines) {
  harness::TestClient t;
  auto& list = t.client->talk->Text1;
  AddWrappedText(list, QString(), 44);
  AddWrappedText(list, QString(QChar(0)) + "abc", 44);
  EXPECT_EQ(list.ListCount(), 0);

  QString fifty;
  for (int i = 0; i < 50; ++i) fifty += QChar('a' + i % 26);
  // A line breaks after the character that takes it past the width, not before: 45 letters stand
  // on the first line for a width of 44. The rest follows behind one blank, and the text from the
  // NUL on is dropped.
  AddWrappedText(list, fifty + QChar(0) + "tail", 44);
  ASSERT_EQ(list.ListCount(), 2);
  EXPECT_EQ(list.List(0), fifty.left(45));
  EXPECT_EQ(list.List(1), " " + fifty.mid(45));

  // Double-byte characters count two columns and are never split.
  list.Clear();
  // 22 characters fill exactly 44 columns, which is not yet past the width, so a 23rd is taken and
  // 7 remain.
  AddWrappedText(list, QString(30, QChar(0x5357)), 44);
  ASSERT_EQ(list.ListCount(), 2);
  EXPECT_EQ(list.List(0).size(), 23);
  EXPECT_EQ(list.List(1), " " + QString(7, QChar(0x5357)));
}

TEST(General, HandLookUpSeesOnlyTheConcealedRun) {
  harness::TestClient t;
  Client& c = *t.client;
  auto& own = c.table.Players[0];
  own.Tiles[1].ImageIndex = 40;  // a meld entry
  own.Tiles[5].ImageIndex = 41;
  own.ConcealedStart = 4;
  own.ConcealedCount = 0;
  EXPECT_FALSE(IsTileInHand(c, 41));
  own.ConcealedCount = 3;
  // The result is the index into Tiles, not the place within the concealed run, which starts at 4
  // here.
  EXPECT_EQ(FindTileInHand(c, 41), 5);
  EXPECT_TRUE(IsTileInHand(c, 41));
  EXPECT_EQ(FindTileInHand(c, 40), -1);
}

TEST(General, SleepBlocksAndWaitHandlesEventsAcrossMidnight) {
  harness::TestClient t(1024, 768, 24 * 3600.0 - 0.5);  // half a second before midnight
  Client& c = *t.client;
  int fired = 0;
  platform::Timer timer(t.clock);
  timer.SetInterval(100);
  timer.OnTimer = [&] { ++fired; };
  timer.SetEnabled(true);
  // Six timer intervals fit into this sleep, yet no handler may run during it. WaitSeconds below
  // is the opposite: it lets the timer fire while it waits.
  SleepSeconds(c, 0.6);
  EXPECT_EQ(t.clock.SleptMs(), 600);
  EXPECT_EQ(fired, 0);

  const qint64 start = t.clock.MonotonicMs();
  WaitSeconds(c, 1.0);
  EXPECT_GE(t.clock.MonotonicMs() - start, 1000);
  EXPECT_LE(t.clock.MonotonicMs() - start, 1002);
  EXPECT_GE(fired, 9);
}

}  // namespace
}  // namespace core
