#pragma once
// Building the walls at the start of a hand.

struct Client;

namespace table {

// Shows the four walls face down, stack by stack, tells the lobby a hand has begun and
// resets the hand's wall counters. The walls are laid out by ResetTableView.
void BuildWalls(Client& c);

}  // namespace table
