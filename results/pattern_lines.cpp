/*
 * Writes each seat's settlement lines into the four score lists and colours the seat's ID.
 * SeatPatternWord packs four settlement rows into one word, AddPatternLines uses its sign to find
 * the winner, and PatternLines turns the winner's word into text.
 */
#include "results/pattern_lines.h"

#include <QColor>
#include <QStringList>

#include "app/client.h"

namespace results {

namespace {

constexpr int RowDiscarder = 6;
constexpr int RowSelfDraw = 7;
constexpr int RowBanker = 9;
constexpr int RowChan = 10;
constexpr int RowRun = 11;
constexpr int RowSit = 12;
constexpr int RowZuan = 13;

const QString Six = QStringLiteral("      ");
const QString Blank = QStringLiteral(" ");

// The winner's pattern lines, in the order they are written.
QStringList PatternLines(int64_t w, bool bankerWins) {
  // Each field is four bits wide. With 0x21 in the lowest byte, run is 2 and shape is 1, which
  // gives the 一条龙 and 平胡 lines. A top of 1 or 2 replaces all other patterns with a single line.
  const int top = (w >> 24) & 0xF;
  if (top == 1) return {QStringLiteral(" 天  胡 ")};
  if (top == 2) return {QStringLiteral(" 地  胡 ")};
  QStringList lines;
  const int kong = (w >> 12) & 0xF;
  if (kong == 1) lines << QStringLiteral(" 抢  杠  × 2");
  if (kong == 2) lines << QStringLiteral(" 杠  开  × 2");
  if (((w >> 20) & 0xF) == 1) lines << QStringLiteral("清 一 色：4 个");
  const int run = (w >> 4) & 0xF;
  if (run & 2) lines << QStringLiteral("一 条 龙：4 个");
  if (run & 1) lines << QStringLiteral("单卡五万：4 个");
  const int shape = w & 0xF;
  if (shape & 1)
    lines << (bankerWins ? QStringLiteral(" 平  胡 ：2 个") : QStringLiteral(" 平  胡 ：1 个"));
  // Unlike the bit test above, these compare the whole field, so a shape of 3 gives only the 平胡
  // line.
  if (shape == 2) lines << QStringLiteral("碰 碰 胡：2 个");
  if (shape == 4) lines << QStringLiteral(" 七  对 ：4 个");
  if (shape == 8) lines << QStringLiteral("十三不靠：4 个");
  return lines;
}

}  // namespace

int64_t SeatPatternWord(const Client& c, int s) {
  const auto& rows = c.core.settle.SettleInts[s];
  // The word is signed: a top row of 128 or more makes it negative, which is no win.
  return static_cast<int32_t>((static_cast<uint32_t>(rows[2] & 0xFF) << 24) |
                              (static_cast<uint32_t>(rows[3] & 0xFF) << 16) |
                              (static_cast<uint32_t>(rows[4] & 0xFF) << 8) |
                              static_cast<uint32_t>(rows[5] & 0xFF));
}

void AddPatternLines(Client& c) {
  const auto& settle = c.core.settle.SettleInts;
  auto& lists = c.Score->State;
  // Both fall back to seat 0 when no row names a banker or no word is positive; if several seats
  // qualify, the last one counts.
  int banker = 0;
  int winner = 0;
  for (int s = 0; s < 4; ++s) {
    if (settle[s][RowBanker] == 1) banker = s;
    const bool wins = SeatPatternWord(c, s) >= 1;
    c.Score->ID.at(s).SetForeColor(wins ? QColor(0xFF, 0, 0) : QColor(0, 0xFF, 0));
    if (wins) winner = s;
  }
  for (int s = 0; s < 4; ++s) {
    const auto& rows = settle[s];
    platform::ListBox& list = lists.at(s);
    if (rows[RowBanker] == 1) {
      list.AddItem(QStringLiteral("庄家"));
      list.AddItem(QStringLiteral("   庄 1个"));
    } else {
      list.AddItem(Blank);
      list.AddItem(Blank);
    }
    if (s == banker) {
      // The banker's list takes its number from RowSit and the others from RowRun, one line either
      // way.
      list.AddItem(rows[RowSit] < 1 ? Six : QStringLiteral("   坐 %1个").arg(rows[RowSit]));
    } else {
      list.AddItem(rows[RowRun] < 1 ? Six : QStringLiteral("   跑 %1个").arg(rows[RowRun]));
    }
    const int zuan = rows[RowZuan];
    // The amount is twice the level: a zuan of 2 is written as 4 个.
    list.AddItem(zuan < 1 ? Six : QStringLiteral("   钻 %1钻： %2 个").arg(zuan).arg(2 * zuan));
    if (rows[RowChan] > 0) {
      list.AddItem(s == banker ? QStringLiteral("    铲了：-3 个")
                               : QStringLiteral("    铲了：1 个"));
      list.AddItem(Blank);
    }
    list.AddItem(QStringLiteral(" -------------------  "));
  }
  const QStringList patterns = PatternLines(SeatPatternWord(c, winner), winner == banker);
  for (int s = 0; s < 4; ++s) {
    // The other seats get a blank for each pattern, so this step adds equally many lines to all
    // four lists.
    for (const QString& line : patterns) lists.at(s).AddItem(s == winner ? line : Blank);
  }
  for (int s = 0; s < 4; ++s) {
    lists.at(s).AddItem(settle[s][RowDiscarder] == 1 ? QStringLiteral("点炮") : Blank);
    lists.at(s).AddItem(settle[s][RowSelfDraw] == 1 ? QStringLiteral("自摸 × 2") : Blank);
  }
}

}  // namespace results
