#pragma once
// Laying the last discard from the middle of the table on its discarder's discard row.

#include <cstdint>

struct Client;

namespace play {

// Called by every deal and draw of `seatBit`, `count` tiles, before its tiles are laid.
void LayLastDiscard(Client& c, uint8_t seatBit, int count);

}  // namespace play
