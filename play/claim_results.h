#pragma once
// The server's claim results (command 7) in a playing client: the other seats' bubble,
// claim word and voice, the own and the other seats' melds, kongs and wins.

#include <array>
#include <cstdint>

struct Client;
namespace platform {
class Image;
}

namespace play {

// The dispatcher's case for command 7.
void OnClaim(Client& c);
// Places another seat's (rel 1 to 3) claim bubble beside its portrait.
void PlaceClaimBubble(Client& c, int rel, platform::Image& bubble);
// Applies claim `op` of the seat with bit `seatBit` with the claim's three tile words.
void ApplyClaim(Client& c, int op, uint8_t seatBit, const std::array<int, 3>& tiles);

}  // namespace play
