#pragma once
// Deals and draws: the server's four-tile deal steps (command 1) and single tiles (command
// 5) taken from the wall into a seat's row.

#include <array>
#include <cstdint>

struct Client;

namespace play {

void OnDealFour(Client& c);
void OnDrawTile(Client& c);

// Takes `count` tiles (4 or 1) for `seatBit` from the wall. The own tiles' codes are the
// low bytes of tiles(0..3) for a deal step and of tiles(3) for a single tile.
void DealTiles(Client& c, uint8_t seatBit, int count, const std::array<int16_t, 4>& tiles);

}  // namespace play
