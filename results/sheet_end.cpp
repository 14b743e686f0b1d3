#include "results/sheet_end.h"

#include <cmath>

#include "app/client.h"
#include "core/general.h"
#include "core/ready_left.h"

namespace results {

QString SheetNumber(double value) {
  if (value == 0) return QStringLiteral("0");  // no "-0"
  if (std::trunc(value) == value && std::fabs(value) < 1e15) return QString::number(value, 'f', 0);
  return QString::number(value, 'g', 15);
}

QString AmountUnit(const Client& c, int s) {
  return (c.core.settle.SettleInts[s][1] & 0xFF) == 1 ? QStringLiteral("金币")
                                                      : QStringLiteral("金条");
}

void AddResultsRow(Client& c, const std::array<QString, 4>& grades) {
  if (c.results.SheetRowHandNo == c.core.HandNo) return;
  c.results.SheetRowHandNo = c.core.HandNo;
  c.Hero->Num.AddItem(core::PadRight(QString::number(c.core.HandNo), 12));
  for (int s = 0; s < 4; ++s) c.Hero->Grade.at(s).AddItem(grades[s]);
}

void TakeBoxGold(Client& c, int s) {
  ItemState& it = c.items;
  c.results.SettleScores[s] += it.BoxGold[s];
  c.core.PlayerInfo[s].Gold += it.BoxGold[s];
  c.results.SettleTotals[s] += it.BoxGold[s];
  it.BoxGold[s] = 0;
  it.ItemResults[s].clear();
  for (auto& owners : it.BoxOwners) owners.fill(QString());
}

void ArmNextHand(Client& c) {
  if (c.core.start.WatchMode) return;
  core::StartReadyCountdown(c, 15);
}

void ShowContinuePrompt(Client& c) {
  auto& ticker = c.main.Sysmsg;
  ticker.at(0).Clear();
  ticker.at(0).AddItem(QStringLiteral("请点击【继续】按钮继续游戏！"));
  c.table.ButtonDown[2] = false;
  c.core.TableInitDone = false;
  ticker.at(1).Clear();
  ticker.at(1).AddItem(QStringLiteral("游戏将在15秒内开始"));
}

}  // namespace results
