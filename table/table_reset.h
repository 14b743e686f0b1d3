#pragma once
// Resetting the seat records and the table view between hands and tables.

struct Client;

namespace table {

// Hides the tiles and claim buttons and forgets the seat names.
void ClearTable(Client& c);
// Seat records and per-hand state, before the own seat declares itself ready.
void ResetRoundData(Client& c);
// The same, for a table laid out fresh.
void ResetGameData(Client& c);
// The view of a fresh hand: every picture of the last hand off the table.
void ResetTableView(Client& c);

}  // namespace table
