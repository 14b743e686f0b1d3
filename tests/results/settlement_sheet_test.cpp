// The won hand's sheet as the four commands 9 and the four commands 17 build it.

#include <gtest/gtest.h>

#include "core/general.h"
#include "tests/results/sheet_fixture.h"

namespace {

using namespace sheet_tests;

// Feeds hand-built frames of a finished hand to a seated client and reads back what they change:
// the lines of the Score window, the lists and sums of Hero, the cash captions and the win and
// loss counts. The Settlement tests get a fresh table from the fixture, with 5000 gold for each
// player, while the PatternLines tests build their own SheetTable. WonHand sends the scores of
// command 9 before the records of command 17, and the sheet draws on both. Many checks address
// lines by index, so a line added to the sheet shifts them.
struct Settlement : SheetTable, ::testing::Test {};

TEST_F(Settlement, WorkedExampleLineByLine) {
  WonHand({600, -200, -200, -200}, ExampleRecords());
  const QStringList list0 = {"房间底金:  100",
                             " ",
                             "初始金币:5000",
                             " ",
                             "庄家",
                             "   庄 1个",
                             "   坐 1个",
                             "      ",
                             " -------------------  ",
                             "清 一 色：4 个",
                             " 平  胡 ：2 个",
                             " ",
                             "自摸 × 2",
                             "====================",
                             "东风暗杠：-200金币",
                             "",
                             "--------------------",
                             "总分：600金币",
                             "",
                             " ",
                             "",
                             "最终分：600金币"};
  EXPECT_EQ(Lines(c.Score->State.at(0)), list0);
  // A concealed kong costs each other seat twice the stake of 100, so three payments of 200 make
  // 600 here, and list 0 shows seat 0's share as -200.
  EXPECT_EQ(c.Score->State.at(2).List(14), QStringLiteral("东风暗杠：600金币"));
  EXPECT_EQ(c.Score->State.at(1).List(17), QStringLiteral("总分：-200金币"));
  EXPECT_EQ(c.Score->State.at(1).List(21), QStringLiteral("最终分：-200金币"));
  // The fifth list belongs to no seat: its one line repeats the final amount of seat 0.
  EXPECT_EQ(Lines(c.Score->State.at(4)), QStringList{"最终分：600金币"});
  EXPECT_EQ(c.main.Cash.at(0).Caption(), QStringLiteral("5600金币"));
  EXPECT_EQ(c.main.Cash.at(1).Caption(), QStringLiteral("4800金币"));
  EXPECT_EQ(Lines(c.Hero->Num), QStringList{core::PadRight(QString::number(c.core.HandNo), 12)});
  // Amounts are right-aligned in nine characters before the unit: six spaces and 600, or five
  // spaces and -200.
  EXPECT_EQ(Lines(c.Hero->Grade.at(0)), QStringList{"      600金币"});
  EXPECT_EQ(Lines(c.Hero->Grade.at(3)), QStringList{"     -200金币"});
  EXPECT_EQ(c.Hero->sumScore.at(0).Caption(), QStringLiteral("600金币"));
  EXPECT_EQ(c.core.PlayerInfo[0].WinCount, 1);
  EXPECT_EQ(c.core.PlayerInfo[2].LossCount, 1);
  EXPECT_EQ(c.Score->ID.at(0).ForeColor(), QColor(255, 0, 0));
  EXPECT_EQ(c.Score->ID.at(1).ForeColor(), QColor(0, 255, 0));
  EXPECT_TRUE(c.Score->form.Visible());
  EXPECT_FALSE(c.core.tasks.DeferCmd21);
  EXPECT_FALSE(c.items.SettleReady);  // nothing waits for a plug-in
  EXPECT_TRUE(c.core.tasks.ReadyTimerOn);
  EXPECT_EQ(c.main.Number.Caption(), QStringLiteral("15"));
  // Every list's total block starts at the same line.
  for (int s = 0; s < 4; ++s)
    EXPECT_EQ(c.Score->State.at(s).List(17).left(3), QStringLiteral("总分：")) << s;
}

// Plays the same hand twice. The sums and the cash must survive ResetRoundData, so seat 0 reaches
// 600 + 600 = 1200 and seat 3's cash falls from 5000 to 4600.
TEST_F(Settlement, TotalsRunAcrossHandsAndUnitsFollowTheUnitByte) {
  auto records = ExampleRecords();
  records[1].unit = 0x0201;  // only the low byte counts
  // Unit 2 prints 金条 and unit 1 prints 金币, which is also what the 0x0201 above comes to.
  records[3].unit = 2;
  WonHand({600, -200, -200, -200}, records);
  table::ResetRoundData(c);
  ++c.core.HandNo;
  WonHand({600, -200, -200, -200}, records);
  EXPECT_EQ(c.Hero->sumScore.at(0).Caption(), QStringLiteral("1200金币"));
  EXPECT_EQ(c.Hero->sumScore.at(3).Caption(), QStringLiteral("-400金条"));
  EXPECT_EQ(c.Hero->Grade.at(3).List(1), QStringLiteral("     -200金条"));
  EXPECT_EQ(c.main.Cash.at(3).Caption(), QStringLiteral("4600金条"));
  EXPECT_EQ(c.Score->State.at(3).List(17), QStringLiteral("总分：-200金条"));
  EXPECT_EQ(c.Score->State.at(2).List(14), QStringLiteral("东风暗杠：600金币"));
  EXPECT_EQ(c.Hero->sumScore.at(1).Caption(), QStringLiteral("-400金币"));
  EXPECT_EQ(c.Hero->Num.ListCount(), 2);
}

// The loss of 9000 exceeds the 5000 gold held, so the cash stops at 0 instead of showing -4000.
// Points start low, at 10, so that the same loss takes them to their floor of 1.
TEST_F(Settlement, GoldNeverBelowZeroPointsNeverBelowOne) {
  auto records = ExampleRecords();
  records[1].Amount(-9000);
  c.core.PlayerInfo[1].Points = 10;
  WonHand({9000, -9000, 0, 0}, records);
  EXPECT_EQ(c.main.Cash.at(1).Caption(), QStringLiteral("0金币"));
  EXPECT_EQ(c.core.PlayerInfo[1].Points, 1);
}

// An amount of 0 cannot tell a win from a loss, so the score of command 9 decides: 5 makes seat 2
// a winner and -5 makes seat 3 a loser.
TEST_F(Settlement, ZeroAmountCountsAsWinOnlyWithAPositiveScore) {
  auto records = ExampleRecords();
  records[2].Amount(0);
  records[3].Amount(0);
  WonHand({600, -200, 5, -5}, records);
  EXPECT_EQ(c.core.PlayerInfo[2].WinCount, 1);
  EXPECT_EQ(c.core.PlayerInfo[3].LossCount, 1);
}

// The subtotal is the score divided by the multiplier, and halves round to the even neighbour: 250
// / 4 = 62.5 gives 62, while 270 / 4 = 67.5 gives 68. Truncation would fail the second case and
// rounding half up the first.
TEST_F(Settlement, SubtotalDividesByTheMultiplierShown) {
  const struct {
    const char* dice;  // the lblDifen caption
    int diceDouble;
    int64_t score;
    QString line;  // the first line after the kong block; "" for none
  } cases[] = {
      {"4", 1, 250, "小计:62金币"},
      {"4", 1, 270, "小计:68金币"},
      {"4", 0, 250, ""},  // no dice doubling this hand
      {"", 1, 250, ""},   // an empty caption divides by nothing
      {"0", 1, 250, ""},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.dice + std::string(" ") + std::to_string(k.score));
    // One table serves all the cases, so the last hand's data is cleared first. The caption and
    // DiceDouble are set after the reset, which therefore cannot undo them.
    table::ResetRoundData(c);
    ++c.core.HandNo;
    c.main.lblDifen.SetCaption(QString::fromUtf8(k.dice));
    c.table.DiceDouble = k.diceDouble;
    auto records = ExampleRecords();
    records[0].unit = 2;  // the subtotal says 金币 whatever the unit
    // The record's amount stays at 600 while the score varies, so a subtotal of 62 or 68 can come
    // only from command 9.
    WonHand({k.score, -200, -200, -200}, records);
    const QStringList lines = Lines(c.Score->State.at(0));
    // QStringList matches a regular expression against the whole line, so the pattern needs .* to
    // cover the amount. Without a total line the result is -1, and the assertion stops the test
    // before the index is used.
    const int total = static_cast<int>(lines.indexOf(QRegularExpression("总分：.*")));
    ASSERT_GT(total, 0);
    if (k.line.isEmpty()) {
      EXPECT_FALSE(lines.join('|').contains("小计")) << lines.join('|').toStdString();
    } else {
      EXPECT_EQ(lines[total - 2], k.line);
      EXPECT_EQ(lines[total - 1], "骰子加倍 ×" + QString::fromUtf8(k.dice));
    }
  }
}

TEST_F(Settlement, WealthMultiplierOfTheHandStartIsShownAndDividesBy) {
  // The multiplier comes with the players' profiles; the hand start keeps its caption, and
  // the table's reset between hands leaves it shown.
  c.core.WealthDouble = 3;
  c.main.lbwealth.SetCaption(QStringLiteral("3"));
  table::ResetTableView(c);
  Send(table_tests::Frame(core::CmdHandStart, SeatBitOf(0), {1, 2, 3, 4}));
  EXPECT_TRUE(c.main.lbwealth.Visible());
  // With dice doubling off, the wealth multiplier is the sole divisor: 600 / 3 = 200.
  c.table.DiceDouble = 0;
  WonHand({600, -200, -200, -200}, ExampleRecords());
  const QStringList lines = Lines(c.Score->State.at(0));
  const int total = static_cast<int>(lines.indexOf(QRegularExpression("总分：.*")));
  ASSERT_GT(total, 1);
  EXPECT_EQ(lines[total - 2], QStringLiteral("小计:200金币"));
  EXPECT_EQ(lines[total - 1], QStringLiteral("财富加倍 ×3"));
}

// A stake of 30000 takes the amounts beyond 16 bits. The concealed kong costs 2 × 30000 = 60000 a
// seat and brings 180000; the kong of kind 1 costs 30000 a seat and brings 90000.
TEST_F(Settlement, KongAmountsAreNotCutTo16Bits) {
  auto records = ExampleRecords();
  // The high digit of the tile byte picks the suit and the low digit the rank: 0x23 is 3条 and 0x45
  // is 5万.
  records[2].Kong(1, 1, 0x23).Kong(2, 9, 0x45);  // an unknown kind is worth nothing
  records[3].Row(52, 9);                         // more than four records reads four
  WonHand({600, -200, -200, -200}, records, 30000);
  EXPECT_FALSE(t.process.Ended());
  const QStringList konger = Lines(c.Score->State.at(2));
  EXPECT_EQ(konger[14], QStringLiteral("东风暗杠：180000金币"));
  EXPECT_EQ(konger[15], QStringLiteral("3条  杠：90000金币"));
  EXPECT_EQ(konger[16], QStringLiteral("5万0金币"));
  EXPECT_EQ(Lines(c.Score->State.at(0))[14], QStringLiteral("东风暗杠：-60000金币"));
  // A payer's line has its minus sign even before 0, and an unknown kind leaves out the word 杠.
  EXPECT_EQ(Lines(c.Score->State.at(0))[16], QStringLiteral("5万-0金币"));
}

TEST_F(Settlement, NoteShownToWinnersUpToItsNul) {
  QByteArray note = core::ToGbk(QStringLiteral("  恭喜发财"));
  note.append('\0').append("tail");
  WonHand({600, -200, -200, -200}, ExampleRecords(), 100, note);
  EXPECT_EQ(c.core.settle.SettleNote.left(4), QStringLiteral("恭喜发财"));
  EXPECT_EQ(c.Score->State.at(0).List(20), QStringLiteral("恭喜发财"));
  EXPECT_EQ(c.Score->State.at(1).List(20), QStringLiteral(" "));
}

TEST_F(Settlement, LevelTitleFromTheRecord) {
  auto records = ExampleRecords();
  const QByteArray title = core::ToGbk(QStringLiteral("雀圣"));
  // The title is GBK with two bytes a character, so 雀圣 fills rows 31 to 34.
  for (int i = 0; i < title.size(); ++i) records[0].Row(31 + i, static_cast<uint8_t>(title[i]));
  c.main.Level.at(1).SetCaption(QStringLiteral("old"));
  WonHand({600, -200, -200, -200}, records);
  EXPECT_EQ(c.main.Level.at(0).Caption(), QStringLiteral("雀圣"));
  EXPECT_EQ(c.core.PlayerInfo[0].LevelName, QStringLiteral("雀圣"));
  // Seat 1's record has zeros in the title rows, so its old caption is cleared and not kept.
  EXPECT_TRUE(c.main.Level.at(1).Caption().isEmpty());
}

TEST_F(Settlement, ChanLinesAreEvenedOutBeforeTheTotals) {
  auto records = ExampleRecords();
  records[1].Row(10, 1);
  WonHand({600, -200, -200, -200}, records);
  EXPECT_EQ(c.Score->State.at(1).List(8), QStringLiteral("    铲了：1 个"));
  for (int s = 0; s < 4; ++s) {
    const QStringList lines = Lines(c.Score->State.at(s));
    EXPECT_EQ(lines.indexOf("总分：" + QString::number(s == 0 ? 600 : -200) + "金币"), 19) << s;
  }
}

// Four commands 17 complete the second sheet although all of them name seat 1. The other seats get
// no record, and the first hand's data must not fill the gap.
TEST_F(Settlement, SeatsWithoutARecordThisHandShowNothingOfAnEarlierHand) {
  WonHand({600, -200, -200, -200}, ExampleRecords());
  table::ResetRoundData(c);
  ++c.core.HandNo;
  for (int s = 0; s < 4; ++s) Send(HandScore(s, 0));
  for (int k = 0; k < 4; ++k) Send(SettleDetail(1, Record().Amount(50)));
  EXPECT_EQ(c.Score->State.at(0).List(4), QStringLiteral(" "));  // no banker row left over
  // A missing record leaves the unit at 0, which prints 金条 just as 2 does.
  EXPECT_EQ(c.Hero->Grade.at(0).List(1), QStringLiteral("        0金条"));  // no unit row either
  // Repeated records for a seat replace one another: the amount is 50, not 4 × 50 = 200.
  EXPECT_EQ(c.Hero->Grade.at(1).List(1), QStringLiteral("       50金币"));
  EXPECT_FALSE(Lines(c.Score->State.at(2)).join('|').contains("暗杠"));
}

TEST_F(Settlement, WatchModeShowsAndSavesButArmsNoCountdown) {
  c.core.start.WatchMode = true;
  c.core.SheetPlayers = {};
  // The second field is the portrait number, used below as the index into AvatarGifIds.
  c.core.SheetPlayers[0] = {QStringLiteral("watched"), QStringLiteral("3")};
  WonHand({600, -200, -200, -200}, ExampleRecords());
  EXPECT_FALSE(t.process.Ended());
  EXPECT_TRUE(c.Score->form.Visible());
  EXPECT_FALSE(c.core.tasks.ReadyTimerOn);
  EXPECT_EQ(c.Score->ID.at(0).Caption(), QStringLiteral("watched"));
  EXPECT_TRUE(table_tests::Shows(c.Score->Tou.at(0), c.table.AvatarGifIds[3].toInt()));
}

TEST(PatternLines, LiteralTable) {
  const struct {
    uint32_t word;
    bool bankerWins;
    QStringList lines;
  } cases[] = {
      {0x01000031, false, {" 天  胡 "}},
      {0x02000000, false, {" 地  胡 "}},
      {0x00001001, false, {" 抢  杠  × 2", " 平  胡 ：1 个"}},
      {0x00002002, false, {" 杠  开  × 2", "碰 碰 胡：2 个"}},
      {0x00003004, false, {" 七  对 ：4 个"}},  // 3 in bits 12-15 is neither kong line
      {0x00100008, false, {"清 一 色：4 个", "十三不靠：4 个"}},
      {0x00000031, true, {"一 条 龙：4 个", "单卡五万：4 个", " 平  胡 ：2 个"}},
      {0x00000003, false, {" 平  胡 ：1 个"}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(QString::number(k.word, 16).toStdString());
    SheetTable table;
    auto records = std::array<Record, 4>{};
    records[0].Pattern(k.word).Amount(10);
    // Makes either the winner or seat 2 the banker. 平胡 counts 2 for a winning banker, as with
    // 0x31, and 1 otherwise, as with 0x1001.
    records[k.bankerWins ? 0 : 2].Row(9, 1);
    table.WonHand({10, 0, 0, 0}, records);
    const QStringList winner = Lines(table.c.Score->State.at(0));
    EXPECT_EQ(winner.mid(9, k.lines.size()), k.lines);
    // A losing seat has a one-space line for each pattern line of the winner, which keeps the
    // lists level.
    EXPECT_EQ(Lines(table.c.Score->State.at(1)).mid(9, k.lines.size()),
              QStringList(QList<QString>(k.lines.size(), " ")));
  }
}

TEST(PatternLines, StakeExampleAndTheNameColours) {
  SheetTable table;
  std::array<Record, 4> records;
  records[0].Pattern(0x21).Amount(10);
  records[1].Row(6, 1);
  records[2].Row(9, 1).Row(12, 2);
  records[3].Row(11, 1).Row(13, 3);
  table.WonHand({10, 0, 0, 0}, records);
  const QStringList expected[4] = {
      {" ", " ", "      ", "      ", " -------------------  ", "一 条 龙：4 个", " 平  胡 ：1 个",
       " ", " "},
      {" ", " ", "      ", "      ", " -------------------  ", " ", " ", "点炮", " "},
      {"庄家", "   庄 1个", "   坐 2个", "      ", " -------------------  ", " ", " ", " ", " "},
      {" ", " ", "   跑 1个", "   钻 3钻： 6 个", " -------------------  ", " ", " ", " ", " "},
  };
  for (int s = 0; s < 4; ++s) {
    EXPECT_EQ(Lines(table.c.Score->State.at(s)).mid(4, 9), expected[s]) << s;
    EXPECT_EQ(table.c.Score->ID.at(s).ForeColor(), s == 0 ? QColor(255, 0, 0) : QColor(0, 255, 0));
  }
}

// Both records with the banker row must show it. Both also have 1 in row 10, yet seat 3 shows -3,
// so that figure is no plain copy of the row.
TEST(PatternLines, NoWinnerAndTwoBankers) {
  SheetTable table;
  std::array<Record, 4> records;
  records[1].Row(9, 1).Row(10, 1);
  records[3].Row(9, 1).Row(10, 1).Row(12, 1);
  table.WonHand({0, 0, 0, 0}, records);
  const QStringList one = Lines(table.c.Score->State.at(1));
  const QStringList three = Lines(table.c.Score->State.at(3));
  EXPECT_EQ(one.mid(4, 4), (QStringList{"庄家", "   庄 1个", "      ", "      "}));
  EXPECT_EQ(one[8], QStringLiteral("    铲了：1 个"));
  EXPECT_EQ(three.mid(4, 3), (QStringList{"庄家", "   庄 1个", "   坐 1个"}));
  EXPECT_EQ(three[8], QStringLiteral("    铲了：-3 个"));
  // A score of 0 with an amount of 0 is no win, so no name turns red.
  for (int s = 0; s < 4; ++s) EXPECT_EQ(table.c.Score->ID.at(s).ForeColor(), QColor(0, 255, 0));
}

}  // namespace
