#pragma once
// The own discard request and the discarded tile lying in the middle of the table.

struct Client;

namespace play {

// Sends the discard of own entry `entry` (DiscardFromHand 0 for the newest concealed entry,
// else 1) and lays its image face up at the discard size in the middle of the table.
void DiscardOwnEntry(Client& c, int entry);

}  // namespace play
