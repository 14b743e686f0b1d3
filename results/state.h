#pragma once
// The variables the hand results and the item bridge own.

#include <QString>
#include <array>
#include <cstdint>

namespace results {

struct State {
  // Each seat's final amount of the last sheet, and the running totals since the login.
  std::array<double, 4> SettleScores{};
  std::array<double, 4> SettleTotals{};
  // The hand whose sheet added the results row last; -1 none since the table was joined.
  // A hand gets one row however many sheets it shows.
  int SheetRowHandNo = -1;

  // The item plug-in: 0 not loaded, -1 disabled for this table, 1 loaded, 2 loaded with
  // treasure boxes. "Loaded" is above 0.
  int16_t ItemPluginState = 0;
  bool SettleReady = false;       // a sheet waits for the plug-in's end-of-hand display
  bool DrawSheetPending = false;  // that sheet is the drawn-hand sheet
  int16_t ItemSheetMode = 0;      // 1 while the plug-in shows the end of the hand
  bool ItemEndPending = false;    // end the item state after the next sheet
  // The plug-in's end-of-hand results per seat: lines split at "|", box gold, box owners.
  std::array<QString, 4> ItemResults;
  std::array<double, 4> BoxGold{};
  std::array<std::array<QString, 4>, 2> BoxOwners;
};

}  // namespace results
