#pragma once
// Laying the last discard from the middle of the table on its discarder's discard row, and
// the discard rows' cursor and stacking rules that the spectator view shares.

#include <cstdint>

struct Client;

namespace play {

// The right seat's discards listed for restacking; later ones are laid but not listed.
constexpr int RightDiscardListed = 24;

// Called by every deal and draw of `seatBit`, `count` tiles, before its tiles are laid.
void LayLastDiscard(Client& c, uint8_t seatBit, int count);

// The discard cursor of seat `d` steps past the tile just laid at it (TileW/TileH hold the
// discard size), starting a new row or column after eight.
void AdvanceDiscardCursor(Client& c, int d);
// Brings the listed right-seat discards to the front in the order that lets a lower tile
// cover the one above it, for RightDiscardCount tiles laid.
void FrontRightDiscards(Client& c);

}  // namespace play
