#pragma once
// The spectator's deal and draws (commands 1 and 5): each tile is a wall image that leaves
// the wall and stands, as a back, at the end of its seat's row. Only the watched seat's
// entries learn their codes.

#include <array>
#include <cstdint>

struct Client;

namespace watch {

struct HandPlace {
  double x, y;
};
// Where the spectator stands the tile of entry `slot` in seat `rel`'s row, for tiles `w`
// pixels wide: the watched row runs right, the left seat's down and the right seat's up in
// a slant, the top row left.
HandPlace WatchHandPlace(const Client& c, int rel, int slot, int w);

// `count` is 4 for a deal step (the watched seat's codes in tiles 0 to 3) or 1 for a single
// draw (its code in tiles 3). A row without room for the tiles takes none.
void WatchDealTiles(Client& c, uint8_t seatBit, int count, const std::array<int16_t, 4>& tiles);

}  // namespace watch
