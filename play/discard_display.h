#pragma once
// A seat's discard as the server reports it (command 2): the sound and the spoken tile,
// the run balloon, and another seat's discarded tile shown in the middle of the table.

#include <cstdint>

struct Client;

namespace play {

void OnDiscard(Client& c);

// Shows the discard of `tile` by `seatBit`; a discard from inside another seat's hand
// arms the flight of that seat's newest tile into the gap.
void ShowDiscard(Client& c, uint8_t seatBit, int tile);

// Moves `image` to the middle of the table at its size w x h, centred as a tile of
// centredW x centredH.
void CentreOnTable(Client& c, int image, double w, double h, double centredW, double centredH);

}  // namespace play
