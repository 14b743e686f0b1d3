#pragma once
// The seat draw once the four players are seated: four face-down tiles, one of which turns
// over to show the own seat's wind.

struct Client;

namespace table {

// `seat` is the own seat index 0 to 3. Blocks the thread for a second in all.
void ShowSeatDraw(Client& c, int seat);

}  // namespace table
