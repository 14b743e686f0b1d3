#pragma once
// The server's claim results (command 7) in a playing client: the other seats' bubble,
// claim word and voice, the own and the other seats' melds, kongs and wins.

#include <array>
#include <cstdint>

struct Client;

namespace play {

// The dispatcher's case for command 7.
void OnClaim(Client& c);
// Applies claim `op` of the seat with bit `seatBit` with the claim's three tile words.
void ApplyClaim(Client& c, int op, uint8_t seatBit, const std::array<int, 3>& tiles);

}  // namespace play
