#pragma once
// The table step of a chow or a pung of any seat, and the meld places of the other seats
// that the kongs lay their tiles on as well.

#include <array>
#include <cstdint>

struct Client;
namespace platform {
class Image;
}

namespace play {

// The three tile words of a claim with the rank and suit bit of each.
struct ClaimTiles {
  std::array<int, 3> tiles{};
  std::array<uint8_t, 3> rank{};
  std::array<uint8_t, 3> suit{};
};
ClaimTiles MakeClaimTiles(const std::array<int, 3>& tiles);

// Whether entries lo to hi all lie inside a seat's 18 tile entries.
bool EntriesFit(int lo, int hi);
// The tile image of wall position `index`, or null for an index that names none.
platform::Image* TileImage(Client& c, int index);
// The tile image an entry of seat `rel` shows, or null.
platform::Image* EntryImage(Client& c, int rel, int entry);
// Shows picture `face` of set `set` on image `index`; a face outside the set or an image
// that does not exist is skipped.
void ShowFace(Client& c, int index, int set, int face);
// The face of a tile code within a picture set, or -1 for no tile.
int FaceOfCode(int code);

// The codes name the same tile (the server sends the low byte only).
inline bool SameTile(int a, int b) { return (a & 0xFF) == (b & 0xFF); }
// The faces of a chow's three places, ranks sorted: the lying back but for the key tile's
// (rank `key`, one of the three) place.
std::array<int, 3> ChowFaces(const std::array<uint8_t, 3>& ranks,
                             const std::array<uint8_t, 3>& suits, int key);

// Lays entry k of another seat (rel 1 to 3) at its meld place, meld size, with `picture`
// of the seat's set.
void LayOtherMeldEntry(Client& c, int rel, int k, int face);

// Chow (op 4) and pung (op 8) of relative seat `rel`. A frame that does not fit the seat's
// entries changes nothing.
void ApplyChowResult(Client& c, int rel, ClaimTiles t);
void ApplyPungResult(Client& c, int rel, const ClaimTiles& t);

}  // namespace play
