#pragma once
// A table in the middle of a hand for the dispatcher fuzz target: four players seated and a
// hand dealt by the server's frames, the left seat dealing, so that the dealer holds 14
// tiles and is about to discard. The own seat has bit 4 (left 2, top 1, right 8) and holds
// DealtOwnHand in entries 4 to 16; the others hold 13 hidden tiles each beside the dealer's
// 14. tests/fuzz/dealt_corpus.py writes its seed inputs from the same facts.

#include <array>

struct Client;

namespace fuzzing {

// The own tiles in the order the sort leaves them: pairs of dots 1, bamboo 5 and east, the
// triple of characters 7, and neighbours for chows on dots 5 and bamboo 1 or 4.
inline constexpr std::array<int, 13> DealtOwnHand = {0x81, 0x81, 0x84, 0x86, 0x47, 0x47, 0x47,
                                                     0x22, 0x23, 0x25, 0x25, 0x11, 0x11};

// Seats the table and deals the hand on a client that has just started. Aborts when the
// client does not end up holding the hand above, so that a change to the deal can never
// leave the target fuzzing an empty table unnoticed.
void SeatAndDeal(Client& c);

}  // namespace fuzzing
