/*
 * Carries out a kong on the table: the next draw becomes the replacement draw, then entries are
 * regrouped and images laid. The own seat's entries are rearranged by the ApplyOwn functions, and
 * its counts change here only after they succeed; another seat's entries are moved here directly.
 * A meld takes three entries, so the fourth tile is kept as an image alone, named by
 * LastDiscardImage.
 */
#include "play/kong_results.h"

#include <algorithm>

#include "app/client.h"
#include "core/commands.h"
#include "play/meld_results.h"
#include "play/own_melds.h"
#include "table/tile_pictures.h"

namespace play {

namespace {

constexpr int RedDragon = 0x15;

// While ReplacementPending is set, LayLastDiscard returns at once, which keeps the kong's fourth
// tile from being moved to a discard row.
void MarkReplacementDraw(Client& c) {
  c.table.DrawFromHead = false;
  c.play.ReplacementPending = true;
}

void SizeAsMeld(Client& c, int rel, platform::Image* img) {
  if (img) img->Move(img->Left(), img->Top(), c.table.TileW[rel], c.table.TileH[rel]);
}

void OwnKong(Client& c, int op, const ClaimTiles& t) {
  table::Player& p = c.table.Players[0];
  const int i = c.play.KongOptions[0];
  const bool applied = op == core::OpKong ? ApplyOwnKongOnDiscard(c, i, t.tiles)
                                          : ApplyOwnConcealedKong(c, i, t.tiles);
  if (!applied) return;
  // A kong on a discard uses three hand tiles and a concealed one four, yet the start moves by
  // three in both. From start 4 and count 14, a concealed kong leaves entries 7 to 16.
  p.ConcealedCount -= op == core::OpKong ? 3 : 4;
  p.ConcealedStart += 3;
  p.TileCount += 3;
}

void OtherKong(Client& c, int rel, int op, const ClaimTiles& t) {
  table::Player& p = c.table.Players[rel];
  const int tc = p.TileCount, cs = p.ConcealedStart, cc = p.ConcealedCount;
  const int taken = op == core::OpKong ? 3 : 4;
  if (cc < taken || !EntriesFit(tc - 2, tc) || !EntriesFit(cs, cs + cc - 1)) return;
  auto& e = p.Tiles;
  // The first three entries of the run are taken whatever they hold; the faces come from the
  // claim.
  e[tc] = e[cs];
  e[tc - 1] = e[cs + 1];
  e[tc - 2] = e[cs + 2];
  // The concealed kong's fourth tile is the last of the run, read before the counts change. For a
  // kong on a discard LastDiscardImage already names the claimed tile.
  if (op == core::OpConcealedKong) c.table.LastDiscardImage = e[cs + cc - 1].ImageIndex;
  platform::Image* fourth = TileImage(c, c.table.LastDiscardImage);
  if (fourth) fourth->ZOrder(0);
  p.ConcealedCount -= 3;
  p.ConcealedStart += 3;

  for (int d = 2; d >= 0; --d) SizeAsMeld(c, rel, EntryImage(c, rel, tc - d));
  SizeAsMeld(c, rel, fourth);
  // Entry tc - 2 gets tiles[0] and tc gets tiles[2]; in a concealed kong these three show backs
  // and only the fourth tile has a face.
  for (int d = 2; d >= 0; --d)
    LayOtherMeldEntry(c, rel, tc - d,
                      op == core::OpConcealedKong ? table::LyingBack : FaceOfCode(t.tiles[2 - d]));
  const double raise = 18 * c.table.ScaleY;
  if (fourth) {
    if (rel == 2) {
      fourth->Move(p.HandX - (tc - 1) * c.table.TileW[2], p.HandY - raise);
    } else if (const platform::Image* middle = EntryImage(c, rel, tc - 1)) {
      fourth->Move(middle->Left(), middle->Top() - raise);
      // The left seat's meld tiles have just come to the front one by one, so the raised tile must
      // be brought up again to lie over them.
      fourth->ZOrder(0);
    }
    ShowFace(c, c.table.LastDiscardImage, rel, FaceOfCode(t.tiles[2]));
  }
  if (op == core::OpConcealedKong) --p.ConcealedCount;
  p.TileCount += 3;
}

// The first entry d (own melds from 1, another seat's from 2, a meld apart) below
// TileCount - 4 that holds a pung of `code`; -1 when there is none.
int FindPung(const table::Player& p, int first, int code) {
  // With first 2 and TileCount 10 this tries entries 2 and 5; entries 8 to 10 are the next meld's
  // place.
  for (int d = first; d <= p.TileCount - 5 && d + 1 < 18; d += 3)
    if (SameTile(p.Tiles[d].Code, code) && p.Tiles[d].State == 3) return d;
  return -1;
}

void LayAddedTile(Client& c, int rel, int d, int code) {
  const table::Player& p = c.table.Players[rel];
  const int image = p.Tiles[p.TileCount - 2].ImageIndex;
  platform::Image* img = TileImage(c, image);
  if (!img) return;
  const double sx = c.table.ScaleX, sy = c.table.ScaleY;
  const int m = d + 1;  // the pung's middle tile
  const platform::Image* middle = EntryImage(c, rel, m);
  switch (rel) {
    case 0:
      if (middle) img->Move(middle->Left(), p.HandY - 18 * sy);
      break;
    case 1:
      // This is the middle tile's place in LayOtherMeldEntry less 17 * sy: with m 3, TileH 47 and
      // sy 1 the top is HandY + 73.
      img->Move(p.HandX - 5 * sx * m, p.HandY + m * (c.table.TileH[1] - 17 * sy) - 17 * sy);
      break;
    case 2:
      img->Move(p.HandX - m * c.table.TileW[2], p.HandY - 18 * sy);
      break;
    default:
      if (middle) img->Move(middle->Left(), p.HandY - m * (c.table.TileH[3] - 17 * sy) - 17 * sy);
      break;
  }
  ShowFace(c, image, rel, FaceOfCode(code));
}

}  // namespace

void ApplyKongResult(Client& c, int rel, int op, const ClaimTiles& t) {
  MarkReplacementDraw(c);
  if (rel != 0) return OtherKong(c, rel, op, t);
  const table::Player& p = c.table.Players[0];
  // ApplyOwnKongOnDiscard moves these images without a size, so they get it here.
  if (EntriesFit(p.TileCount - 2, p.TileCount))
    for (int d = 2; d >= 0; --d) SizeAsMeld(c, 0, EntryImage(c, 0, p.TileCount - d));
  OwnKong(c, op, t);
}

void ApplyAddedKongResult(Client& c, int rel, const ClaimTiles& t) {
  MarkReplacementDraw(c);
  table::Player& p = c.table.Players[rel];
  const int spare = p.TileCount - 2;
  if (!EntriesFit(spare, spare)) return;
  if (rel != 0) {
    const int last = p.ConcealedStart + p.ConcealedCount - 1;
    if (p.ConcealedCount < 1 || !EntriesFit(last, last)) return;
    // The newest hand tile stands in for the added one, hidden until it is in place. The pung
    // keeps its three entries, so TileCount stays and the next meld overwrites this entry.
    p.Tiles[spare] = p.Tiles[last];
    if (platform::Image* img = EntryImage(c, rel, spare)) img->SetVisible(false);
    c.table.LastDiscardImage = p.Tiles[spare].ImageIndex;
    c.play.LastDiscardTile = t.tiles[2];
    --p.ConcealedCount;
  }
  platform::Image* added = EntryImage(c, rel, spare);
  if (added) {
    added->ZOrder(0);
    SizeAsMeld(c, rel, added);
  }
  if (t.tiles[2] == RedDragon && p.RedKongCount == 0) p.Tiles[0] = p.Tiles[spare];

  if (rel == 0) {
    // The run is closed up using the old count, so the count drops only afterwards.
    if (!ApplyOwnAddedKong(c, c.play.KongOptions[0])) return;
    --p.ConcealedCount;
    const int d = FindPung(p, 1, t.tiles[2]);
    if (d >= 0) LayAddedTile(c, 0, d, t.tiles[2]);
    return;
  }
  const int d = FindPung(p, 2, t.tiles[2]);
  if (d >= 0) LayAddedTile(c, rel, d, t.tiles[2]);
  // With no pung of that tile the image comes back where it was, as it was.
  if (added) added->SetVisible(true);
}

void StackLeftSpecialKongs(Client& c) {
  const table::Player& p = c.table.Players[1];
  const auto& images = c.table.SpecialKongImages[1];
  // Four slots each: red dragons 0 to 3, wild tiles 4 to 7.
  const int reds = std::clamp<int>(p.RedKongCount, 0, 4);
  const int wilds = std::clamp<int>(p.WildKongCount, 0, 4);
  const auto stack = [&](int image, int position) {
    if (platform::Image* img = TileImage(c, image)) img->ZOrder(position);
  };
  if (p.Tiles[1].ImageIndex > -1) stack(p.Tiles[1].ImageIndex, 1);
  for (int d = 1; d < wilds; ++d) stack(images[d + 4], 0);
  if (p.Tiles[0].ImageIndex > -1) {
    // The reds all go to the back first, then those from wilds on come forward: with 3 reds and 1
    // wild, red 0 stays behind while 1 and 2 end in front.
    for (int d = 0; d < reds; ++d) stack(images[d], 1);
    for (int d = wilds; d < reds; ++d) stack(images[d], 0);
  }
}

}  // namespace play
