/*
 * Keeps the item side of a hand's end in c.results: old results are cleared and the sheet marked
 * as held, box gold is booked seat by seat, and the sheet mode is set once the sheet is done.
 */
#include "results/item_hooks.h"

#include "app/client.h"

namespace results {

bool ItemPluginLoaded(const Client& c) { return c.results.ItemPluginState > 0; }

void InitShowEnd(Client& c) {
  if (!ItemPluginLoaded(c)) return;
}

void UnloadItemPlugin(Client& c, int16_t flag) {
  if (!ItemPluginLoaded(c)) return;
  static_cast<void>(flag);
}

void HandEndToPlugin(Client& c) {
  State& r = c.results;
  r.SettleReady = true;
  r.ItemSheetMode = 1;
  r.ItemResults.fill(QString());
  r.BoxGold.fill(0);
  for (auto& owners : r.BoxOwners) owners.fill(QString());
  InitShowEnd(c);
}

void TakeBoxGold(Client& c, int s) {
  State& r = c.results;
  r.SettleScores[s] += r.BoxGold[s];
  c.core.PlayerInfo[s].Gold += r.BoxGold[s];
  r.SettleTotals[s] += r.BoxGold[s];
  // Zeroed after the three additions, so a second call for this seat adds nothing.
  r.BoxGold[s] = 0;
  r.ItemResults[s].clear();
  for (auto& owners : r.BoxOwners) owners.fill(QString());
}

void FinishItemSheet(Client& c) {
  State& r = c.results;
  if (r.ItemEndPending) {
    UnloadItemPlugin(c, 0);
    r.ItemSheetMode = 0;
  } else {
    r.ItemSheetMode = 2;
  }
}

}  // namespace results
