#pragma once
// The spectator's discards (command 2): the discarder's newest tile shows its face, stands
// a moment in the middle of the table once a snapshot has been laid, and goes onto the
// seat's discard row at once.

#include <cstdint>

struct Client;

namespace watch {

// Lays `image` at seat `rel`'s discard cursor (TileW/TileH hold the discard size): its
// size, place and stacking, the right seat's list, the last-discard place, and the cursor
// steps on. An image that names no tile changes nothing.
void LayOnDiscardRow(Client& c, int rel, int image);

void WatchShowDiscard(Client& c, uint8_t seatBit, int tile);

}  // namespace watch
