#pragma once
// Picture numbers of tiles: each picture set holds 36 pictures, the faces of the tile codes
// with the set's standing and lying backs among them (faces 7 and 8).

#include <optional>

namespace table {

enum PictureSet { SetBottom = 0, SetLeft = 1, SetTop = 2, SetRight = 3, SetOwnHand = 4 };

constexpr int FacesPerSet = 36;
constexpr int StandingBack = 7;
constexpr int LyingBack = 8;

constexpr int TilePicture(int set, int face) { return FacesPerSet * set + face; }

// The face of a tile code (suit index x 9 + rank - 1), or nullopt for a code that no face
// shows: the unknown tile 0 and anything that is not a tile code.
std::optional<int> FaceOf(int code);

}  // namespace table
