#include "results/settlement_sheet.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "app/client.h"
#include "core/gbk.h"
#include "core/general.h"
#include "results/item_bridge.h"
#include "results/pattern_lines.h"
#include "results/score_history.h"
#include "results/score_windows.h"
#include "results/sheet_end.h"
#include "results/sheet_players.h"

namespace results {

namespace {

constexpr int RowAmountLow = 22;
constexpr int RowAmountHigh = 29;
constexpr int RowLoss = 30;
constexpr int RowLevel = 31;
constexpr int RowKongCount = 52;
constexpr int RowKongFirst = 53;
constexpr int MaxKongs = 4;
constexpr double MaxColour = 16777215;

const QString Coin = QStringLiteral("金币");

// The number a text begins with, as the captions and the item results give it: blanks
// first, then a sign, digits and a decimal part; 0 when it begins otherwise.
double LeadingNumber(const QString& text) {
  static const QRegularExpression number(QStringLiteral("^\\s*([-+]?(\\d+\\.?\\d*|\\.\\d+))"));
  const QRegularExpressionMatch m = number.match(text);
  return m.hasMatch() ? m.captured(1).toDouble() : 0;
}

double WholeValue(const QString& caption) { return std::trunc(LeadingNumber(caption)); }

double SeatAmount(const std::array<int16_t, 69>& rows) {
  double amount = rows[RowAmountHigh] & 0xFF;
  for (int r = RowAmountHigh - 1; r >= RowAmountLow; --r) amount = amount * 256 + (rows[r] & 0xFF);
  return rows[RowLoss] == 2 ? -amount : amount;
}

QString LevelTitle(const std::array<int16_t, 69>& rows) {
  QByteArray bytes;
  for (int j = 0; j < 16; j += 2) {
    if (rows[RowLevel + j] == 0) break;
    bytes.append(static_cast<char>(rows[RowLevel + j]));
    bytes.append(static_cast<char>(rows[RowLevel + j + 1]));
  }
  return core::FromGbk(bytes);
}

void AddKongLines(Client& c) {
  auto& lists = c.Score->State;
  const int64_t stake = c.core.settle.BaseStake;
  for (int s = 0; s < 4; ++s) {
    const auto& rows = c.core.settle.SettleInts[s];
    // A seat has room for four kong records; a larger count reads no further rows.
    const int n = std::clamp<int>(rows[RowKongCount], 0, MaxKongs);
    for (int k = 0; k < n; ++k) {
      const int kind = rows[RowKongFirst + 4 * k];
      const int code = rows[RowKongFirst + 4 * k + 1];
      QString text = core::GetTileName(code % 16, (code / 16) % 16);
      int64_t a = 0;  // an unknown kind is worth nothing
      switch (kind) {
        case 1:
          text += QStringLiteral("  杠："), a = stake;
          break;
        case 2:
          text += QStringLiteral("开杠："), a = stake;
          break;
        case 3:
          text += QStringLiteral("暗杠："), a = 2 * stake;
          break;
        default:
          break;
      }
      for (int j = 0; j < 4; ++j) {
        lists.at(j).AddItem(j == s ? text + QString::number(3 * a) + Coin
                                   : text + QLatin1Char('-') + QString::number(a) + Coin);
      }
    }
    if (n > 0) {
      for (int j = 0; j < 4; ++j) lists.at(j).AddItem(QString(20, u'-'));
    }
  }
}

// The divisor of the "小计:" line: the multipliers shown on the table, 0 for none. The
// divisor is the very caption value that was tested.
double SubtotalDivisor(const Client& c) {
  const double dice = WholeValue(c.main.lblDifen.Caption());
  const double wealth = WholeValue(c.main.lbwealth.Caption());
  const bool wealthOn = wealth != 0 && c.core.WealthDouble != 0;
  const bool diceOn = dice != 0 && c.table.DiceDouble != 0;
  if (wealthOn && diceOn) return wealth * dice;
  if (wealthOn) return wealth;
  if (diceOn) return dice;
  return 0;
}

// The seat's item results: lines between two empty ones; the last eight characters of a
// part, when they read as a colour, colour the whole list.
void AddItemResults(Client& c, int s) {
  platform::ListBox& list = c.Score->State.at(s);
  list.AddItem(QString());
  for (QString part : c.items.ItemResults[s].split(QLatin1Char('|'))) {
    const double colour = LeadingNumber(part.right(8));
    if (colour >= 0 && colour <= MaxColour) {
      const auto bgr = static_cast<int>(colour);
      list.SetForeColor(QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF));
    }
    if (part.size() >= 8) part.chop(8);
    list.AddItem(part);
  }
  list.AddItem(QString());
  TakeBoxGold(c, s);
}

}  // namespace

void ShowSettlement(Client& c) {
  State& r = c.results;
  core::SettlementRecord& settle = c.core.settle;
  auto& lists = c.Score->State;
  for (int s = 0; s < 4; ++s) {
    r.SettleScores[s] = SeatAmount(settle.SettleInts[s]);
    r.SettleTotals[s] += r.SettleScores[s];
    core::UserInfo& info = c.core.PlayerInfo[s];
    info.LevelName = LevelTitle(settle.SettleInts[s]);
    c.main.Level.at(s).SetCaption(info.LevelName);
  }
  for (int s = 0; s < 4; ++s) {
    lists.at(s).AddItem(QStringLiteral("房间底金:  ") + QString::number(settle.BaseStake));
    lists.at(s).AddItem(QStringLiteral(" "));
    lists.at(s).AddItem(QStringLiteral("初始金币:") + SheetNumber(c.core.PlayerInfo[s].Gold));
    lists.at(s).AddItem(QStringLiteral(" "));
  }
  AddPatternLines(c);
  for (int s = 0; s < 4; ++s) lists.at(s).AddItem(QString(20, u'='));
  AddKongLines(c);

  const double divisor = SubtotalDivisor(c);
  std::array<int, 4> before{};
  int longest = -1;
  for (int s = 0; s < 4; ++s) {
    core::UserInfo& info = c.core.PlayerInfo[s];
    const double amount = r.SettleScores[s];
    const int64_t score = c.table.Players[s].HandScore;
    info.Gold = std::max(0.0, info.Gold + amount);
    if (amount > 0 || (amount == 0 && score > 0)) {
      ++info.WinCount;
    } else {
      ++info.LossCount;
    }
    info.Points += amount;
    if (info.Points < 0) info.Points = 1;
    platform::ListBox& list = lists.at(s);
    before[s] = list.ListCount();
    longest = std::max(longest, before[s]);
    if (divisor != 0) {
      // Rounded in floating point (halves to even): a 64-bit score over 1 may not fit back.
      const double subtotal = std::nearbyint(static_cast<double>(score) / divisor);
      list.AddItem(QStringLiteral("小计:") + SheetNumber(subtotal) + Coin);
    }
    if (c.table.DiceDouble != 0)
      list.AddItem(QStringLiteral("骰子加倍 ×") + c.main.lblDifen.Caption());
    if (c.core.WealthDouble != 0)
      list.AddItem(QStringLiteral("财富加倍 ×") + c.table.WealthCaption);
    list.AddItem(QStringLiteral("总分：") + QString::number(score) + AmountUnit(c, s));
    list.AddItem(QString());
    const bool capped = settle.SeatWealthDouble[s] != 0 && c.core.WealthDouble != 0;
    list.AddItem(capped ? QStringLiteral("封顶") : QStringLiteral(" "));
  }
  // The note is shown up to its first NUL.
  const QString note = settle.SettleNote.section(QChar(u'\0'), 0, 0);
  for (int s = 0; s < 4; ++s)
    lists.at(s).AddItem(r.SettleScores[s] > 0 ? note : QStringLiteral(" "));

  std::array<QString, 4> grades;
  for (int s = 0; s < 4; ++s) {
    platform::ListBox& list = lists.at(s);
    const QString unit = AmountUnit(c, s);
    list.AddItem(QStringLiteral("最终分：") + SheetNumber(r.SettleScores[s]) + unit);
    list.SetForeColor(Qt::black);
    if (!c.items.ItemResults[s].isEmpty()) AddItemResults(c, s);
    c.main.Cash.at(s).SetCaption(SheetNumber(c.core.PlayerInfo[s].Gold) + unit);
    lists.at(s + 4).AddItem(QStringLiteral("最终分：") + SheetNumber(r.SettleScores[s]) + unit);
    grades[s] = core::PadRight(SheetNumber(r.SettleScores[s]), 9) + unit;
    c.Hero->sumScore.at(s).SetCaption(SheetNumber(r.SettleTotals[s]) + unit);
    // The last line before each total block moves down to the same place in every list.
    for (int k = 0; k < longest - before[s] + 1; ++k) list.AddItem(QString(), before[s] - 1);
  }
  AddResultsRow(c, grades);

  CentreOverTable(c, c.Score->form);
  ShowSheetPlayers(c);
  if (c.main.form.WindowState() != vbMinimized) c.Score->form.Show();
  c.core.tasks.DeferCmd21 = false;
  if (!c.core.start.WatchMode) {
    c.table.ButtonDown[2] = false;
    c.core.TableInitDone = false;
    c.core.ReadyPressed = false;
  }
  ArmNextHand(c);
  SaveScoreSheet(c, c.core.HandNo);
  FinishItemSheet(c);
}

}  // namespace results
