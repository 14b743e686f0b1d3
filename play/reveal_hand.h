#pragma once
// The hands revealed at the end of a hand (command 15): each other seat's concealed codes
// are recorded, and once all three are in, every hand is laid face up.

#include <cstdint>

struct Client;

namespace play {

// The dispatcher's case for command 15.
void OnRevealHand(Client& c);
void RevealHand(Client& c, uint8_t seatBit);

}  // namespace play
