#pragma once
// The variables of the hand results (the item module's are in item_state.h).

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
};

}  // namespace results
