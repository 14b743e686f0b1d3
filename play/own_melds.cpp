/*
 * Rearranges the own hand for each kind of claim. An ApplyOwn function checks first and returns
 * false before touching anything; on true the caller adjusts the counts. The chow, the pung and
 * the first two kongs lay the meld on the images that entries TileCount - 2 to TileCount already
 * name, then close the run so that it starts three entries later. TileW[0] and TileH[0] are shared
 * state that the laying and shifting helpers read, so they are set to the meld size for laying and
 * to the standing size before the run is shifted.
 */
#include "play/own_melds.h"

#include <utility>

#include "app/client.h"
#include "play/meld_results.h"
#include "table/tile_pictures.h"
#include "table/tile_sizes.h"

namespace play {

namespace {

void UseOwnSize(Client& c, const table::TileSizeSet& set) {
  const table::TileSize size = table::ScaledTileSize(c, set, 0);
  c.table.TileW[0] = size.w;
  c.table.TileH[0] = size.h;
}

table::Player& Own(Client& c) { return c.table.Players[0]; }

// Lays entry e at its place in the meld row, at the meld size.
void LayMeldTile(Client& c, int e, int face, bool toFront) {
  const table::Player& p = Own(c);
  ShowFace(c, p.Tiles[e].ImageIndex, table::SetBottom, face);
  platform::Image* img = EntryImage(c, 0, e);
  if (!img) return;
  const double w = c.table.TileW[0];
  img->Move(p.HandX + (e + 1) * (w - 2 * c.table.ScaleX), p.HandY, w, c.table.TileH[0]);
  if (toFront) img->ZOrder(0);
}

// The kong's fourth tile, face up over the middle meld tile and raised.
void LayFourthTile(Client& c, int image, int code) {
  platform::Image* img = TileImage(c, image);
  const platform::Image* middle = EntryImage(c, 0, Own(c).TileCount - 1);
  if (!img || !middle) return;
  img->Move(middle->Left(), Own(c).HandY - 18 * c.table.ScaleY, c.table.TileW[0], c.table.TileH[0]);
  img->ZOrder(0);
  ShowFace(c, image, table::SetBottom, FaceOfCode(code));
}

// Entry j takes entry `from` and its image moves right by n standing widths.
void ShiftEntry(Client& c, int j, int from, int n) {
  // Callers count j down, since counting up would copy entries that were already overwritten.
  auto& e = Own(c).Tiles;
  e[j] = e[from];
  if (platform::Image* img = EntryImage(c, 0, j)) img->SetLeft(img->Left() + n * c.table.TileW[0]);
}

bool MeldEntriesFit(const table::Player& p) { return EntriesFit(p.TileCount - 2, p.TileCount); }

// The first entry of the run before `end` holding `code` and not `skip`; -1 if none.
int FindCode(const table::Player& p, int code, int skip, int end) {
  for (int k = p.ConcealedStart; k < end; ++k)
    if (k != skip && SameTile(p.Tiles[k].Code, code)) return k;
  return -1;
}

}  // namespace

bool ApplyOwnChow(Client& c, int i1, int i2, const std::array<int, 3>& tiles,
                  const std::array<uint8_t, 3>& ranks, const std::array<uint8_t, 3>& suits) {
  table::Player& p = Own(c);
  const int cs = p.ConcealedStart, cc = p.ConcealedCount, tc = p.TileCount;
  const int last = cs + cc - 1;  // the newest entry, the chowed tile
  if (cc < 3 || !MeldEntriesFit(p) || !EntriesFit(cs, last)) return false;
  // The two own tiles are found by their codes: the run need not start at its suit's
  // first entry (the marked tile sorts first), so the chosen entries are only a guess.
  const auto holds = [&](int k, int code) {
    return k >= cs && k < last && SameTile(p.Tiles[k].Code, code);
  };
  if (!((holds(i1, tiles[0]) && holds(i2, tiles[1])) ||
        (holds(i1, tiles[1]) && holds(i2, tiles[0]))) ||
      i1 == i2) {
    // The search stops before the newest entry, and the second one skips i1 so that one tile
    // cannot serve twice.
    i1 = FindCode(p, tiles[0], -1, last);
    i2 = FindCode(p, tiles[1], i1, last);
    if (i1 < 0 || i2 < 0) return false;
  }
  if (i1 > i2) std::swap(i1, i2);
  const std::array<int, 3> faces = ChowFaces(ranks, suits, tiles[2] & 15);
  UseOwnSize(c, table::MeldTileSize);
  for (int k = 2; k >= 0; --k) LayMeldTile(c, tc - k, faces[2 - k], true);

  UseOwnSize(c, table::StandingTileSize);
  // The kept tiles close over the two taken ones and the newest. With cs 4, i1 6, i2 9 and last
  // 17, the first loop moves entries 7 and 8 up one, the second moves 4 and 5 up two, and the
  // third moves 6 to 16 up one, which leaves the 11 kept tiles in 7 to 17.
  for (int j = i2; j >= i1 + 2; --j) ShiftEntry(c, j, j - 1, 1);
  for (int j = i1 + 1; j >= cs + 2; --j) ShiftEntry(c, j, j - 2, 2);
  for (int j = last; j >= cs + 3; --j) ShiftEntry(c, j, j - 1, 1);
  return true;
}

bool ApplyOwnPung(Client& c, const std::array<int, 3>& tiles) {
  table::Player& p = Own(c);
  const int cs = p.ConcealedStart, cc = p.ConcealedCount, tc = p.TileCount;
  // Entry cs + cc must exist too, because the run ends one entry later: two tiles go but the start
  // moves by three.
  if (cc < 2 || !MeldEntriesFit(p) || !EntriesFit(cs, cs + cc)) return false;
  int pair = -1;
  for (int k = cs; k <= cs + cc - 2 && pair < 0; ++k)
    if (SameTile(p.Tiles[k].Code, tiles[0]) && SameTile(p.Tiles[k + 1].Code, tiles[0])) pair = k;
  if (pair < 0) return false;  // no pair to take: nothing is moved

  UseOwnSize(c, table::MeldTileSize);
  for (int k = 2; k >= 0; --k) LayMeldTile(c, tc - k, FaceOfCode(tiles[2 - k]), true);

  UseOwnSize(c, table::StandingTileSize);
  // With cs 4, cc 13 and pair 8, entries 4 to 7 move up two, then 6 to 16 move up one, so the 11
  // kept tiles fill 7 to 17.
  for (int j = pair + 1; j >= cs + 2; --j) ShiftEntry(c, j, j - 2, 2);
  for (int j = cs + cc; j >= cs + 3; --j) ShiftEntry(c, j, j - 1, 1);
  return true;
}

bool ApplyOwnKongOnDiscard(Client& c, int i, const std::array<int, 3>& tiles) {
  table::Player& p = Own(c);
  const int cs = p.ConcealedStart, cc = p.ConcealedCount, tc = p.TileCount;
  if (!MeldEntriesFit(p) || i < cs || i + 2 > cs + cc - 1 || !EntriesFit(cs, cs + cc - 1))
    return false;
  const int face = FaceOfCode(tiles[2]);
  for (int k = 2; k >= 0; --k) {
    // The caller has given these images the meld size already.
    ShowFace(c, p.Tiles[tc - k].ImageIndex, table::SetBottom, face);
    if (platform::Image* img = EntryImage(c, 0, tc - k))
      img->Move(p.HandX + (tc - k + 1) * (c.table.TileW[0] - 2 * c.table.ScaleX), p.HandY);
  }
  UseOwnSize(c, table::MeldTileSize);
  LayFourthTile(c, c.table.LastDiscardImage, tiles[2]);

  UseOwnSize(c, table::StandingTileSize);
  // Three tiles go and the start moves by three, so only the entries before the triplet shift:
  // with cs 4 and i 7, entries 4 to 6 become 7 to 9 and the rest stay.
  for (int j = i + 2; j >= cs + 3; --j) ShiftEntry(c, j, j - 3, 3);
  return true;
}

bool ApplyOwnConcealedKong(Client& c, int i, const std::array<int, 3>& tiles) {
  table::Player& p = Own(c);
  const int cs = p.ConcealedStart, cc = p.ConcealedCount, tc = p.TileCount;
  if (!MeldEntriesFit(p) || i < cs || i + 3 > cs + cc - 1 || !EntriesFit(cs, cs + cc - 1))
    return false;
  UseOwnSize(c, table::MeldTileSize);
  for (int k = 2; k >= 0; --k) LayMeldTile(c, tc - k, table::LyingBack, false);
  // The image index is read before the loops below overwrite entry i + 3.
  const int fourth = p.Tiles[i + 3].ImageIndex;
  c.table.LastDiscardImage = fourth;
  LayFourthTile(c, fourth, tiles[2]);

  UseOwnSize(c, table::StandingTileSize);
  // Four tiles go but the start moves by three, so entries before the kong move up four, then the
  // whole run moves down one: with cs 4, cc 14 and i 8 the kept tiles end in 7 to 16. This loop
  // moves no images, so the next one places them from j alone.
  for (int j = i + 3; j >= cs + 4; --j) p.Tiles[j] = p.Tiles[j - 4];
  for (int j = cs + 3; j <= cs + cc - 2; ++j) {
    p.Tiles[j] = p.Tiles[j + 1];
    if (platform::Image* img = EntryImage(c, 0, j))
      img->Move(p.HandX + j * c.table.TileW[0], p.HandY, c.table.TileW[0], c.table.TileH[0]);
  }
  return true;
}

bool ApplyOwnAddedKong(Client& c, int i) {
  table::Player& p = Own(c);
  const int cs = p.ConcealedStart, cc = p.ConcealedCount;
  if (!MeldEntriesFit(p) || i < cs || i > cs + cc - 1 || !EntriesFit(cs, cs + cc - 1)) return false;
  // Entry TileCount - 2 supplies the image of the added tile, but its code comes from entry i and
  // must be read before the loop overwrites it.
  c.table.LastDiscardImage = p.Tiles[p.TileCount - 2].ImageIndex;
  c.play.LastDiscardTile = p.Tiles[i].Code;
  UseOwnSize(c, table::StandingTileSize);
  // Later entries drop by one and their images move one width left. If i is the last entry nothing
  // moves, and the caller's lower count alone removes it.
  for (int j = i; j <= cs + cc - 2; ++j) {
    p.Tiles[j] = p.Tiles[j + 1];
    if (platform::Image* img = EntryImage(c, 0, j)) img->SetLeft(img->Left() - c.table.TileW[0]);
  }
  return true;
}

}  // namespace play
