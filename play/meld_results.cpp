/*
 * Moves the tiles of a chow or pung into a meld and supplies the bounds-checked image and face
 * helpers that the kongs and own melds share. An own claim is carried out by ApplyOwnChow or
 * ApplyOwnPung and counted here only if it succeeds. For another seat, entries TileCount - 2 to
 * TileCount are filled, the concealed run is closed up, and LayOtherMeld draws the result. The
 * checks come before the first write, so a refused claim leaves the entries as they were.
 */
#include "play/meld_results.h"

#include <utility>

#include "app/client.h"
#include "core/general.h"
#include "play/own_melds.h"
#include "table/tile_pictures.h"

namespace play {

ClaimTiles MakeClaimTiles(const std::array<int, 3>& tiles) {
  ClaimTiles t;
  t.tiles = tiles;
  for (int k = 0; k < 3; ++k) {
    // For 0x15 the rank is 5 and the suit 1; bits above the low byte are dropped.
    t.rank[k] = static_cast<uint8_t>(tiles[k] & 15);
    t.suit[k] = static_cast<uint8_t>((tiles[k] / 16) & 15);
  }
  return t;
}

// An empty range does not fit: lo 5 with hi 4 gives false, so a run without tiles is refused.
bool EntriesFit(int lo, int hi) { return lo >= 0 && hi < 18 && lo <= hi; }

platform::Image* TileImage(Client& c, int index) {
  if (index < 0 || index >= c.main.MJ_Image.Count()) return nullptr;
  return &c.main.MJ_Image.at(index);
}

platform::Image* EntryImage(Client& c, int rel, int entry) {
  if (rel < 0 || rel > 3 || !EntriesFit(entry, entry)) return nullptr;
  return TileImage(c, c.table.Players[rel].Tiles[entry].ImageIndex);
}

void ShowFace(Client& c, int index, int set, int face) {
  // A face of -1 from FaceOfCode ends here, and the image keeps the picture it had.
  if (face < 0 || face >= table::FacesPerSet || !TileImage(c, index)) return;
  core::ShowTilePicture(c, index, table::TilePicture(set, face));
}

int FaceOfCode(int code) { return table::FaceOf(code).value_or(-1); }

void LayOtherMeldEntry(Client& c, int rel, int k, int face) {
  const table::Player& p = c.table.Players[rel];
  const double sx = c.table.ScaleX, sy = c.table.ScaleY;
  const int w = c.table.TileW[rel], h = c.table.TileH[rel];
  ShowFace(c, p.Tiles[k].ImageIndex, rel, face);
  platform::Image* img = EntryImage(c, rel, k);
  if (!img) return;
  switch (rel) {
    case 1:
      // At h 47 and sy 1, entry 3 sits 90 below HandY. The tiles overlap, so callers lay entries
      // in rising order and each comes to the front; the right seat climbs instead and sends each
      // to the back.
      img->Move(p.HandX - 5 * sx * k, p.HandY + k * (h - 17 * sy), w, h);
      img->ZOrder(0);
      break;
    case 2:
      img->Move(p.HandX - k * w, p.HandY, w, h);
      break;
    default:
      img->Move(p.HandX - 5 * sx * k - 10 * sx, p.HandY - k * (h - 17 * sy), w, h);
      img->ZOrder(1);
      break;
  }
}

std::array<int, 3> ChowFaces(const std::array<uint8_t, 3>& ranks,
                             const std::array<uint8_t, 3>& suits, int key) {
  // The key is the rank of one of the three tiles, so the last place is its place if no
  // earlier one is.
  int p = 0;
  while (p < 2 && ranks[p] != key) ++p;
  std::array<int, 3> faces{table::LyingBack, table::LyingBack, table::LyingBack};
  // Rank 5 at suit index 1 gives 9 + 5 - 1, face 13.
  faces[p] = core::BitToIndex(suits[p]) * 9 + ranks[p] - 1;
  return faces;
}

namespace {

// The run's new last tile stands behind the one before it.
void PlaceNewestBehind(Client& c, int rel) {
  const table::Player& p = c.table.Players[rel];
  // The callers have already shortened the run, so n is its last entry after the claim.
  const int n = p.ConcealedStart + p.ConcealedCount - 1;
  if (p.ConcealedCount < 1) return;
  platform::Image* img = EntryImage(c, rel, n);
  if (!img) return;
  const double w = c.table.TileW[rel];
  if (rel == 2) {
    img->SetLeft(p.HandX - (n + 1.3) * w);
    return;
  }
  const platform::Image* before = EntryImage(c, rel, n - 1);
  if (!before) return;
  img->Move(before->Left() - 5 * c.table.ScaleX, before->Top() + (rel == 1 ? 0.65 : -0.65) * w);
}

void LayOtherMeld(Client& c, int rel, const std::array<int, 3>& faces) {
  table::Player& p = c.table.Players[rel];
  for (int d = 2; d >= 0; --d) LayOtherMeldEntry(c, rel, p.TileCount - d, faces[2 - d]);
  p.TileCount += 3;
  PlaceNewestBehind(c, rel);
}

}  // namespace

void ApplyChowResult(Client& c, int rel, ClaimTiles t) {
  auto& r = t.rank;
  for (int i = 0; i < 2; ++i)
    for (int j = i + 1; j < 3; ++j)
      if (r[j] < r[i]) std::swap(r[i], r[j]);
  // Only the ranks are sorted: a chow has one suit, and tiles keeps its order because tiles[2] is
  // the key. Ranks 3, 5, 4 become 3, 4, 5, and key 4 shows its face in the middle.
  const std::array<int, 3> faces = ChowFaces(r, t.suit, t.tiles[2] & 15);

  if (rel == 0) {
    table::Player& own = c.table.Players[0];
    if (!ApplyOwnChow(c, c.play.ChowOptions[0], c.play.ChowOptions[1], t.tiles, r, t.suit)) return;
    own.ConcealedCount -= 3;
    own.ConcealedStart += 3;
    own.TileCount += 3;
    return;
  }

  table::Player& s = c.table.Players[rel];
  const int tc = s.TileCount, cs = s.ConcealedStart, cc = s.ConcealedCount;
  if (cc < 3 || !EntriesFit(tc - 2, tc) || !EntriesFit(cs, cs + cc - 1)) return;
  auto& e = s.Tiles;
  e[tc - 1] = e[cs + cc - 1];
  e[tc] = e[cs];
  e[tc - 2] = e[cs + 1];
  // The third entry would fall outside the run once the start moves by three, so it takes the
  // chowed tile's place at the end. With cs 5 and cc 11, entries 8 to 15 remain.
  e[cs + cc - 1] = e[cs + 2];
  s.ConcealedCount -= 3;
  s.ConcealedStart += 3;
  LayOtherMeld(c, rel, faces);
}

void ApplyPungResult(Client& c, int rel, const ClaimTiles& t) {
  if (rel == 0) {
    table::Player& own = c.table.Players[0];
    if (!ApplyOwnPung(c, t.tiles)) return;
    own.ConcealedCount -= 2;
    own.ConcealedStart += 3;
    own.TileCount += 3;
    return;
  }

  table::Player& s = c.table.Players[rel];
  const int tc = s.TileCount, cs = s.ConcealedStart, cc = s.ConcealedCount;
  if (cc < 2 || !EntriesFit(tc - 2, tc) || !EntriesFit(cs, cs + cc) || !EntriesFit(cs, cs + 2))
    return;
  auto& e = s.Tiles;
  e[tc - 2] = e[cs];
  e[tc - 1] = e[cs + 1];
  e[tc].ImageIndex = static_cast<int16_t>(c.table.LastDiscardImage);
  for (int k = 0; k < 3; ++k) {
    // FindPung later needs State 3 and the code to find this pung for a fourth tile.
    e[tc - 2 + k].State = 3;
    e[tc - 2 + k].Code = static_cast<int16_t>(t.tiles[k]);
  }
  // Two tiles leave but the start moves by three, so the third entry goes one past the old end:
  // with cs 5 and cc 10, entry 7 becomes 15. That is why cs + cc is checked above.
  e[cs + cc] = e[cs + 2];
  s.ConcealedCount -= 2;
  s.ConcealedStart += 3;

  LayOtherMeld(c, rel, {FaceOfCode(t.tiles[0]), FaceOfCode(t.tiles[1]), FaceOfCode(t.tiles[2])});
}

}  // namespace play
