#pragma once
// The own seat's meld appliers: each lays the next meld's tiles (already in entries
// TileCount - 2 to TileCount) in the meld row and closes up the concealed run. They leave
// the counters to the caller and TileW(0)/TileH(0) at the standing size. Each returns
// false, having changed nothing, when the claim does not fit the own entries.

#include <array>
#include <cstdint>

struct Client;

namespace play {

// i1 < i2: the own entries of the chow's two other tiles; ranks sorted, suits as sent.
bool ApplyOwnChow(Client& c, int i1, int i2, const std::array<int, 3>& tiles,
                  const std::array<uint8_t, 3>& ranks, const std::array<uint8_t, 3>& suits);
bool ApplyOwnPung(Client& c, const std::array<int, 3>& tiles);
// i: the first of the own equal tiles.
bool ApplyOwnKongOnDiscard(Client& c, int i, const std::array<int, 3>& tiles);
bool ApplyOwnConcealedKong(Client& c, int i, const std::array<int, 3>& tiles);
// i: the own entry of the added tile.
bool ApplyOwnAddedKong(Client& c, int i);

}  // namespace play
