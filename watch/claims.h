#pragma once
// The spectator's claim results (command 7): another seat's bubble, claim word and voice,
// the claimed discard taken off its row, the meld laid from the seat's own images, the
// special kongs beside the hand, the next draw after a kong from the tail, the first winner
// marked.

#include <array>
#include <cstdint>

struct Client;

namespace watch {

// `tiles` are the claim's three tile words. A claim whose entries do not fit the seat's
// record leaves the seat as it is.
void WatchApplyClaim(Client& c, int op, uint8_t seatBit, const std::array<int, 3>& tiles);

}  // namespace watch
