#pragma once
// The spectator's table turned to the watched player: from the four player records of
// command 20 it finds the watched user by id, seats him at the bottom and the others
// around him, marks the dealer, places the wall's draw positions from the hand set-up's
// dice and shows every seat's portrait and captions.

struct Client;

namespace watch {

// Called by command 20 once the fourth record has been stored, before that record's own
// handling.
void SetupSpectatorSeats(Client& c);

// The dealer of the hand set-up is marked and the wall's draw positions placed from its
// dice: the head counted from the dealer's wall, the tail just behind it. False, and
// nothing changed, when no seat holds the dealer's seat bit.
bool MarkDealerAndWall(Client& c);

}  // namespace watch
