/*
 * Fills and shows the score sheet of a drawn hand, in one of two ways. Both write lines for the
 * four seats, add a results row, save the sheet under the hand number, show the continue prompt
 * and arm the next hand. One writes fixed zero grades; the other also clears the running flag and
 * adds item results, gold, scores and totals.
 */
#include "results/drawn_sheet.h"

#include "app/client.h"
#include "core/general.h"
#include "results/item_bridge.h"
#include "results/score_history.h"
#include "results/score_windows.h"
#include "results/sheet_end.h"

namespace results {

namespace {

const QString Drawn = QStringLiteral("      黄  庄");
const QString Coin = QStringLiteral("金币");

}  // namespace

void WriteDrawnHandSheet(Client& c) {
  std::array<QString, 4> grades;
  for (int s = 0; s < 4; ++s) {
    platform::ListBox& list = c.Score->State.at(s);
    list.AddItem(QStringLiteral("房间底金:  ") + QString::number(c.core.settle.BaseStake));
    list.AddItem(Drawn);
    grades[s] = core::PadRight(QStringLiteral("0"), 9) + Coin;
  }
  AddResultsRow(c, grades);
  SaveScoreSheet(c, c.core.HandNo);
  if (c.main.form.WindowState() != vbMinimized) c.Score->form.Show();
  CentreOverTable(c, c.Score->form);
  ShowContinuePrompt(c);
  ArmNextHand(c);
  c.core.tasks.DeferCmd21 = false;
}

void ShowDrawSheet(Client& c) {
  State& r = c.results;
  c.core.GameRunning = false;
  std::array<QString, 4> grades;
  for (int s = 0; s < 4; ++s) {
    platform::ListBox& list = c.Score->State.at(s);
    core::UserInfo& info = c.core.PlayerInfo[s];
    list.AddItem(Drawn);
    // Cleared before the item branch and read only after it, so a seat without item results starts
    // from zero.
    r.SettleScores[s] = 0;
    if (!c.items.ItemResults[s].isEmpty()) {
      list.AddItem(QString());
      for (const QString& part : c.items.ItemResults[s].split(QLatin1Char('|'))) list.AddItem(part);
      list.AddItem(QString());
      TakeBoxGold(c, s);
    }
    c.main.Cash.at(s).SetCaption(SheetNumber(info.Gold) + Coin);
    // Lists 0 to 3 hold the seats' details, and lists 4 to 7 their final scores.
    c.Score->State.at(s + 4).AddItem(QStringLiteral("最终分：") + SheetNumber(r.SettleScores[s]) +
                                     Coin);
    grades[s] = core::PadRight(SheetNumber(r.SettleScores[s]), 9) + Coin;
    c.Hero->sumScore.at(s).SetCaption(SheetNumber(r.SettleTotals[s]) + Coin);
  }
  AddResultsRow(c, grades);
  if (!c.shell.HiddenAutoPlay) {
    CentreOverTable(c, c.Score->form);
    c.Score->form.Show();
  }
  SaveScoreSheet(c, c.core.HandNo);
  FinishItemSheet(c);
  ShowContinuePrompt(c);
  ArmNextHand(c);
}

}  // namespace results
