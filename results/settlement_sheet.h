#pragma once
// The settlement sheet of a won hand, from what commands 9 and 17 stored: the Score
// window's lines, the hand's results row, the gold, level and statistics of every seat,
// the READY countdown and the history file's entry.

struct Client;

namespace results {

void ShowSettlement(Client& c);

}  // namespace results
