// Command 9: each seat's score of the hand, and the drawn hand's sheet.

#include <gtest/gtest.h>

#include <QFile>

#include "core/hand_end.h"
#include "results/score_history.h"
#include "tests/results/sheet_fixture.h"

namespace {

using namespace sheet_tests;

// The eight bytes form a little-endian two's complement number; sign 1 keeps it and sign 0 negates
// it. Bytes 58 02 give 0x0258, which is 600, or -600 with sign 0. INT64_MIN has no positive
// counterpart in 64 bits, so it is expected unchanged under both signs.
TEST(HandScoreDecoding, BytesAndSignFlag) {
  // The explicit length 8 is needed because the literals contain zero bytes, where QByteArray
  // would otherwise stop reading.
  const struct {
    QByteArray bytes;  // frame bytes 16 to 23
    int sign;
    int64_t score;
  } cases[] = {
      {QByteArray(8, '\xFF'), 1, -1},
      {QByteArray(8, '\xFF'), 0, 1},
      {QByteArray("\x58\x02\0\0\0\0\0\0", 8), 1, 600},
      {QByteArray("\x58\x02\0\0\0\0\0\0", 8), 0, -600},
      {QByteArray("\x05\0\0\0\0\0\0\0", 8), 0, -5},
      {QByteArray("\0\0\0\0\0\0\0\x80", 8), 1, INT64_MIN},  // byte 23 of 128 is negative
      {QByteArray("\0\0\0\0\0\0\0\x80", 8), 0, INT64_MIN},
      {QByteArray("\0\0\0\0\x01\0\0\0", 8), 1, int64_t{1} << 32},  // beyond 32 bits
  };
  for (const auto& k : cases) {
    core::Frame raw{};
    std::copy(k.bytes.begin(), k.bytes.end(), raw.begin() + 16);
    EXPECT_EQ(core::DecodeHandScore(raw, static_cast<int16_t>(k.sign)), k.score)
        << k.bytes.toHex().constData() << " sign " << k.sign;
  }
}

// Inside the tests this name hides the frame builder of the same name, which is why the calls
// spell out sheet_tests::HandScore.
struct HandScore : SheetTable, ::testing::Test {};

TEST_F(HandScore, ScoredMessageSetsOnlyItsSeatAndClosesTheHand) {
  // Everything set up here is a marker: the flags and the old line must be cleared by the message,
  // while seat 2's 77 and seat 1's multiplier 3 must survive it.
  c.core.GameRunning = c.core.HandInProgress = true;
  c.Score->State.at(5).AddItem(QStringLiteral("old sheet"));
  c.table.Players[2].HandScore = 77;
  c.core.WealthDouble = 0;
  c.core.settle.SeatWealthDouble[1] = 3;
  // The score needs more than 32 bits and the stake has four different bytes, so a narrowed score
  // or a swapped byte order would show.
  Send(sheet_tests::HandScore(1, (int64_t{1} << 40) + 7, 1, false, 0x01020304, 9));
  EXPECT_EQ(c.table.Players[1].HandScore, (int64_t{1} << 40) + 7);
  EXPECT_EQ(c.table.Players[2].HandScore, 77);
  EXPECT_EQ(c.core.settle.BaseStake, 0x01020304);
  EXPECT_EQ(c.core.settle.SeatWealthDouble[1], 3);  // no wealth multiplier: byte 25 ignored
  EXPECT_EQ(c.Score->State.at(5).ListCount(), 0);
  EXPECT_FALSE(c.core.GameRunning || c.core.HandInProgress);
  EXPECT_TRUE(c.core.tasks.DeferCmd21 && c.core.tasks.HoldItemA && c.core.tasks.HoldItemB);
  EXPECT_FALSE(t.process.Ended());
  // With a wealth multiplier in force, the same byte now counts and replaces the 3 with 9.
  c.core.WealthDouble = 2;
  Send(sheet_tests::HandScore(1, 0, 1, false, 100, 9));
  EXPECT_EQ(c.core.settle.SeatWealthDouble[1], 9);
}

TEST_F(HandScore, SettleDetailStakeIsTwoSignedWords) {
  QByteArray f = SettleDetail(0, Record(), 0);
  // Byte 9 weighs 256 and byte 11 weighs 1, so the stake is 1 * 256 + 44 = 300.
  f[9] = 1;
  f[11] = 44;
  Send(f);
  EXPECT_EQ(c.core.settle.BaseStake, 300);
  EXPECT_EQ(c.core.settle.SettleMsgCount, 1);
  // The later hand score message overwrites the stake taken from the settle detail.
  Send(sheet_tests::HandScore(0, 0, 1, false, 5462));
  EXPECT_EQ(c.core.settle.BaseStake, 5462);
}

TEST_F(HandScore, DrawnHandWritesOneSheetHoweverManyMessages) {
  c.core.SheetPlayers[1] = {QStringLiteral("阿东"), QStringLiteral("4")};
  c.core.SheetPlayers[2] = {QStringLiteral("无图"), QString()};  // no portrait number
  c.core.SheetPlayers[3] = {QStringLiteral("越界"), QStringLiteral("77")};
  // Seat 3's portrait number 77 is unusable. Its portrait is given a known picture beforehand, and
  // the comparison below expects that picture still to be there.
  c.Score->Tou.at(3).SetPicture(c.main.Tou.at(0).GetPicture());
  for (int s = 0; s < 4; ++s) Send(sheet_tests::HandScore(s, 0, 1, true, 200));
  EXPECT_FALSE(t.process.Ended());
  for (int s = 0; s < 4; ++s)
    EXPECT_EQ(Lines(c.Score->State.at(s)), (QStringList{"房间底金:  200", "      黄  庄"})) << s;
  // Four drawn messages came in, yet there is one row here and two lines for each seat, so the
  // repeats added nothing.
  EXPECT_EQ(c.Hero->Num.ListCount(), 1);
  EXPECT_EQ(Lines(c.Hero->Grade.at(2)), QStringList{"        0金币"});
  EXPECT_EQ(c.Score->ID.at(1).Caption(), QStringLiteral("阿东"));
  EXPECT_TRUE(table_tests::Shows(c.Score->Tou.at(1), c.table.AvatarGifIds[4].toInt()));
  EXPECT_EQ(c.Score->Tou.at(3).GetPicture().Image(), c.main.Tou.at(0).GetPicture().Image());
  EXPECT_TRUE(c.Score->form.Visible());
  EXPECT_EQ(c.main.Sysmsg.at(0).List(0), QStringLiteral("请点击【继续】按钮继续游戏！"));
  EXPECT_EQ(c.main.Sysmsg.at(1).List(0), QStringLiteral("游戏将在15秒内开始"));
  EXPECT_TRUE(c.core.tasks.ReadyTimerOn);
  // A scored message leaves this flag set; once the drawn hand's sheet is written it must be off
  // again.
  EXPECT_FALSE(c.core.tasks.DeferCmd21);
  EXPECT_FALSE(c.items.SettleReady);
}

TEST_F(HandScore, ADrawnHandsSheetShowsNoWinnersColours) {
  WonHand({600, -200, -200, -200}, ExampleRecords());
  // The won hand must really leave red on the winner and green on a loser, or the check for the
  // plain colour afterwards would prove nothing.
  ASSERT_EQ(c.Score->ID.at(0).ForeColor(), QColor(0xFF, 0, 0));
  ASSERT_EQ(c.Score->ID.at(1).ForeColor(), QColor(0, 0xFF, 0));
  ++c.core.HandNo;  // the next hand, drawn
  for (int s = 0; s < 4; ++s) Send(sheet_tests::HandScore(s, 0, 1, true));
  ASSERT_TRUE(c.Score->form.Visible());
  for (int s = 0; s < 4; ++s)
    EXPECT_EQ(c.Score->ID.at(s).ForeColor().name().toStdString(), "#ffff80") << s;
}

TEST_F(HandScore, DrawnHandMinimisedOrWatchedStillWritesAndSaves) {
  c.main.form.SetWindowState(vbMinimized);
  c.core.start.WatchMode = true;
  // One seat's message is enough to write the sheet. Minimised and watching, the client keeps the
  // form hidden and the ready timer off, but the lines, the status text and the history file are
  // still written.
  Send(sheet_tests::HandScore(0, 0, 1, true));
  EXPECT_FALSE(c.Score->form.Visible());
  EXPECT_EQ(c.Score->State.at(0).ListCount(), 2);
  EXPECT_FALSE(c.core.tasks.ReadyTimerOn);
  EXPECT_EQ(c.main.Sysmsg.at(1).List(0), QStringLiteral("游戏将在15秒内开始"));
  EXPECT_TRUE(QFile::exists(results::ScoreHistoryPath(c)));
}

}  // namespace
