#pragma once
// Tile sizes per relative seat (bottom, left, top, right) in design pixels; each layout
// step loads the set it lays into TileW/TileH.

#include <array>

struct Client;

namespace table {

struct TileSize {
  int w, h;
};
using TileSizeSet = std::array<TileSize, 4>;

// Wall stacks, discards and the marked tile.
inline constexpr TileSizeSet WallTileSize{{{36, 50}, {48, 35}, {30, 36}, {48, 35}}};
// The standing hands.
inline constexpr TileSizeSet StandingTileSize{{{48, 78}, {35, 66}, {36, 50}, {35, 66}}};
// Melds, laid face up or down in front of each seat.
inline constexpr TileSizeSet MeldTileSize{{{45, 60}, {45, 35}, {34, 40}, {45, 35}}};
// The hands shown face up when a hand ends.
inline constexpr TileSizeSet ShownHandTileSize{{{48, 60}, {45, 35}, {36, 39}, {45, 35}}};

// Seat `rel`'s size of `set` at the table's scale, each side rounded half to even.
TileSize ScaledTileSize(const Client& c, const TileSizeSet& set, int rel);
// Loads `set` at the table's scale into TileW/TileH.
void LoadTileSize(Client& c, const TileSizeSet& set);

}  // namespace table
