#pragma once
// Tile pictures and sizes of the seats' hands, and checked access to a seat's entries.

#include "table/seat_records.h"
#include "table/tile_sizes.h"

struct Client;

namespace play {

// Standing hands by relative seat (bottom, left, top, right), in design pixels.
inline constexpr table::TileSizeSet StandingHandSize{{{48, 78}, {35, 66}, {36, 50}, {35, 66}}};

// Shows the face of `code` from picture set `set` on MJ_Image(image). A code that no face
// of the set shows leaves the picture as it is: the tile is still laid, only not repainted.
void ShowTileFace(Client& c, int image, int set, int code);

// Entry k of the seat's eighteen; any other k is a run-time error of the caller's path.
table::TileSlot& EntryAt(table::Player& p, int k);

// The relative seat of `seatBit` as seen from the own seat.
int RelSeat(const Client& c, int seatBit);

// The own seat's newest concealed entry.
int NewestOwnEntry(const Client& c);

}  // namespace play
