#pragma once
// The side seats' tiles overlap on screen: the left seat's newer standing tiles lie in
// front of the older, the right seat's behind them, and each seat's special kongs lie
// over its row.

#include "table/tile_sizes.h"

struct Client;

namespace watch {

// The melds and special kongs as the spectator lays them, a snapshot's too.
inline constexpr table::TileSizeSet WatchMeldSize{{{45, 56}, {45, 35}, {34, 40}, {45, 35}}};

// Restacks the concealed run of seat `rel` (1 or 3; others are left alone); with `reshow`
// each tile is hidden and shown again in order, with `specialKongs` the seat's red-dragon
// and wild-tile kongs come over the row afterwards.
void RestackSideRow(Client& c, int rel, bool reshow, bool specialKongs);

}  // namespace watch
