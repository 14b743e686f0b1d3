/*
 * Collects the hands the other seats show at the end of play and lays them face up together.
 * RevealHand runs for one seat at a time: its codes go from the receive buffer into its entries,
 * and ConcealedCount, counted down per code, doubles as the mark of what is still missing. Once
 * seats 1 to 3 all stand at zero, the hands are drawn, and a winner's row short of a tile is
 * completed with the last discard. The counts are spent by then, so the other hands take their
 * length from RevealTiles.
 */
#include "play/reveal_hand.h"

#include <algorithm>

#include "app/client.h"
#include "core/general.h"
#include "play/meld_results.h"
#include "table/tile_pictures.h"
#include "table/tile_sizes.h"

namespace play {

namespace {

constexpr int CodesOffset = 16;

// Records the seat's revealed codes into its concealed entries, at most one per entry.
void Record(Client& c, int rel) {
  table::Player& p = c.table.Players[rel];
  const auto& raw = c.core.frames.RecvRaw;
  auto& revealed = c.table.RevealTiles[rel];
  for (int i = 0; p.ConcealedCount > 0; ++i) {
    const int entry = p.ConcealedStart + i;
    if (!EntriesFit(entry, entry) || i >= static_cast<int>(revealed.size())) return;
    const uint8_t b = raw[CodesOffset + i];
    // A zero code ends the list early and leaves the count above zero, so the seat still holds
    // back the showing.
    if (b == 0) return;
    revealed[i] = b;
    p.Tiles[entry].Code = b;
    --p.ConcealedCount;
  }
}

void Resize(Client& c, int rel, int first, int count) {
  for (int k = first; k < first + count; ++k)
    if (platform::Image* img = EntryImage(c, rel, k))
      img->Move(img->Left(), img->Top(), c.table.TileW[rel], c.table.TileH[rel]);
}

void ShowOwnHand(Client& c) {
  const table::Player& p = c.table.Players[0];
  if (c.core.start.WatchMode) {
    core::SortHand(c, 0, p.ConcealedCount);
    Resize(c, 0, p.ConcealedStart, p.ConcealedCount);
    return;
  }
  for (int k = p.ConcealedStart; k < p.ConcealedStart + p.ConcealedCount && k < 18; ++k)
    ShowFace(c, p.Tiles[k].ImageIndex, table::SetBottom, FaceOfCode(p.Tiles[k].Code));
}

// The winner's tile taken from the last discard, beside the revealed row.
void AddClaimedTile(Client& c, int k, int lastEntry) {
  auto& tv = c.table;
  const table::Player& p = tv.Players[k];
  platform::Image* tile = TileImage(c, tv.LastDiscardImage);
  const platform::Image* last = EntryImage(c, k, lastEntry);
  if (!tile || !last) return;
  ShowFace(c, tv.LastDiscardImage, k, FaceOfCode(c.play.LastDiscardTile));
  const double sx = tv.ScaleX, sy = tv.ScaleY;
  const int w = tv.TileW[k], h = tv.TileH[k];
  // The tile continues the row past its last entry: below it for seat 1, to the left for seat 2,
  // above it for seat 3.
  switch (k) {
    case 1:
      tile->Move(last->Left() - 5 * sx, last->Top() + h - 13 * sy, w, h);
      tile->ZOrder(0);
      break;
    case 2:
      tile->Move(p.HandX - w * (lastEntry + 1) - 5 * sx, p.HandY, w, h);
      break;
    default:
      tile->Move(last->Left() - 5 * sx, last->Top() - h + 13 * sy, w, h);
      tile->ZOrder(1);
      break;
  }
}

void ShowOtherHand(Client& c, int k) {
  const table::Player& p = c.table.Players[k];
  const int s = p.ConcealedStart;
  int n = 0;
  while (n < 14 && c.table.RevealTiles[k][n] != 0) ++n;
  n = std::min(n, 18 - s);  // never past the seat's entries
  if (n <= 0) return;
  // A winner showing 13 tiles gives (13 - 2) % 3 = 2, so the claimed discard is added; 14 tiles
  // give 0 and the row is already whole.
  const bool winner = k == c.table.WinnerRel;
  if (winner) {
    // The winner's last revealed tile stays last, unsorted.
    ShowFace(c, p.Tiles[s + n - 1].ImageIndex, k, FaceOfCode(p.Tiles[s + n - 1].Code));
    core::SortHand(c, k, n - 1);
  } else {
    core::SortHand(c, k, n);
  }
  Resize(c, k, s, n);
  // 3m + 2 tiles complete a hand; otherwise the winning discard joins the row.
  if (winner && (n - 2) % 3 != 0) AddClaimedTile(c, k, s + n - 1);
}

}  // namespace

void OnRevealHand(Client& c) { RevealHand(c, c.core.frames.info.Seat & 15); }

void RevealHand(Client& c, uint8_t seatBit) {
  const int rel = core::RelSeatOf(c.table.Players[0].SeatBit, seatBit);
  table::LoadTileSize(c, table::ShownHandTileSize);
  // The own seat's frame changes no more than the tile size; its hand is drawn with the others
  // below.
  if (rel == 0) return;
  Record(c, rel);
  for (int k = 1; k <= 3; ++k)
    if (c.table.Players[k].ConcealedCount != 0) return;
  ShowOwnHand(c);
  for (int k = 1; k <= 3; ++k) ShowOtherHand(c, k);
}

}  // namespace play
