/*
 * Lays dealt and drawn tiles for the spectator. WatchDealTiles checks that the row has room, takes
 * wall positions from the head or the tail, appends an entry for each and stands its image as a
 * back where WatchHandPlace puts that slot. The wall cursors and the row's count move together, so
 * a later draw continues from both.
 */
#include "watch/deal_draw.h"

#include "app/client.h"
#include "core/general.h"
#include "play/meld_results.h"
#include "play/tile_faces.h"
#include "table/tile_pictures.h"
#include "table/wall_arithmetic.h"

namespace watch {

namespace {

// The spectator's replacement draws step along the tail without the marked tile: the
// view never shows it.
int TakeFromTailPlain(Client& c) {
  auto& t = c.table;
  const int pos = t.WallTail;
  // The tail walks backwards through stacks of two, even place first: from 134 it goes to 135,
  // then 132, then 133.
  t.WallTail = table::WrapPos(pos % 2 == 0 ? pos + 1 : pos - 3);
  return pos;
}

void LayHandTile(Client& c, int rel, int slot, int pos, bool gap) {
  auto& t = c.table;
  const int w = t.TileW[rel], h = t.TileH[rel];
  core::ShowTilePicture(c, pos, table::TilePicture(rel, table::StandingBack));
  auto& image = c.main.MJ_Image.at(pos);
  const HandPlace at = WatchHandPlace(c, rel, slot, w);
  image.Move(at.x + (gap ? w / 2.0 : 0), at.y, w, h);
  if (rel == 1) image.ZOrder(0);
  if (rel == 3) image.ZOrder(1);
}

// With play under way each draw first closes the watched row up, so that only the new
// tile stands apart.
void CloseUpWatchedRow(Client& c) {
  const table::Player& own = c.table.Players[0];
  for (int k = own.ConcealedStart; k < own.ConcealedStart + own.ConcealedCount; ++k)
    if (platform::Image* img = play::EntryImage(c, 0, k))
      img->Move(own.HandX + k * c.table.TileW[0], own.HandY);
}

}  // namespace

HandPlace WatchHandPlace(const Client& c, int rel, int slot, int w) {
  const table::Player& p = c.table.Players[rel];
  const double sx = c.table.ScaleX;
  switch (rel) {
    case 0:
      return {static_cast<double>(p.HandX + slot * w), static_cast<double>(p.HandY)};
    case 1:
      return {p.HandX - 5 * sx * slot, p.HandY + slot * w / 2.0};
    case 2:
      return {static_cast<double>(p.HandX - slot * w), static_cast<double>(p.HandY)};
    default:
      // The right row grows upwards, so slot 0 already stands one step above HandY: 24 pixels for
      // a width of 48.
      return {p.HandX - 5 * sx * (slot + 1), p.HandY - (slot + 1) * w / 2.0};
  }
}

void WatchDealTiles(Client& c, uint8_t seatBit, int count, const std::array<int16_t, 4>& tiles) {
  auto& t = c.table;
  const int rel = play::RelSeat(c, seatBit);
  table::LoadTileSize(c, play::StandingHandSize);
  table::Player& p = t.Players[rel];
  const int first = p.ConcealedStart + p.ConcealedCount;
  // Leaving here keeps the wall cursors and DrawFromHead, so a pending tail draw stays pending.
  if (!play::EntriesFit(first, first + count - 1)) return;
  const bool single = count == 1;
  // This runs before the count grows, so the loop moves only the tiles already held.
  if (rel == 0 && single && t.WildTile > 0) CloseUpWatchedRow(c);
  p.ConcealedCount = static_cast<int16_t>(p.ConcealedCount + count);
  for (int i = 0; i < count; ++i) {
    const int slot = first + i;
    const bool fromTail = single && !t.DrawFromHead;
    const int pos = fromTail ? TakeFromTailPlain(c) : table::TakeFromHead(c);
    table::TileSlot& entry = p.Tiles[slot];
    entry.State = 1;
    entry.ImageIndex = static_cast<int16_t>(pos);
    if (rel == 0) entry.Code = static_cast<int16_t>(tiles[single ? 3 : i] & 255);
    LayHandTile(c, rel, slot, pos, rel == 0 && single && (fromTail || t.WildTile > 0));
  }
  // The new left tile was just brought to the front, so the wild kongs, kept from index 4 on, are
  // lifted over it again.
  if (rel == 1)
    for (int k = 0; k < p.WildKongCount && k < 4; ++k)
      if (platform::Image* img = play::TileImage(c, t.SpecialKongImages[1][4 + k])) img->ZOrder(0);
  // A tail draw holds for one call; the next comes from the head unless the flag is cleared again.
  t.DrawFromHead = true;
}

}  // namespace watch
