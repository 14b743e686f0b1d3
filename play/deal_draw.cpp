/*
 * Moves tiles from the wall into a seat's row, both in the data and on screen. DealTiles finds the
 * first free entry, raises the count and lets one of three helpers fill the row: own four, own
 * single or another seat's tiles. The position taken from the wall is also the index of the tile's
 * picture, so that picture moves to the hand and its number is kept in ImageIndex. A WildTile
 * below 0 means the deal is still going on, above 0 that play has begun.
 */
#include "play/deal_draw.h"

#include "app/client.h"
#include "core/general.h"
#include "platform/runtime_error.h"
#include "play/discard_rows.h"
#include "play/tile_faces.h"
#include "results/item_bridge.h"
#include "shell/sound.h"
#include "table/tail_slide.h"
#include "table/tile_pictures.h"
#include "table/wall_arithmetic.h"
#include "watch/deal_draw.h"

namespace play {

namespace {

using table::Player;

void DealOwnStep(Client& c, const std::array<int16_t, 4>& tiles, int slot) {
  auto& t = c.table;
  Player& own = t.Players[0];
  for (int i = 0; i < 4; ++i, ++slot) {
    const int code = tiles[i] & 255;
    const int pos = table::TakeFromHead(c);
    auto& entry = EntryAt(own, slot);
    entry.Code = static_cast<int16_t>(code);
    entry.State = 1;
    entry.ImageIndex = static_cast<int16_t>(pos);
    ShowTileFace(c, pos, table::SetOwnHand, code);
    c.main.MJ_Image.at(pos).Move(own.HandX + t.TileW[0] * slot, own.HandY, t.TileW[0], t.TileH[0]);
  }
}

// The whole own hand turns face down for a moment and comes back sorted.
void FinishOwnDeal(Client& c) {
  Player& own = c.table.Players[0];
  for (int k = own.ConcealedStart; k < own.ConcealedStart + own.ConcealedCount; ++k)
    core::ShowTilePicture(c, EntryAt(own, k).ImageIndex,
                          table::TilePicture(table::SetBottom, table::StandingBack));
  core::SleepSeconds(c, 1.0);
  core::SortHand(c, 0, own.ConcealedCount);
}

void DrawOwnTile(Client& c, int code, int slot) {
  auto& t = c.table;
  Player& own = t.Players[0];
  // The count already includes the new tile: with 13 held from entry 1, cc and slot are both 14
  // and the old tiles are entries 1 to 13.
  const int cs = own.ConcealedStart, cc = own.ConcealedCount;
  if (t.WildTile > 0) {
    // The play has begun: close the row up so the new tile stands apart from it.
    for (int k = cs; k <= cs + cc - 2; ++k) {
      auto& image = c.main.MJ_Image.at(EntryAt(own, k).ImageIndex);
      image.Move(own.HandX + t.TileW[0] * k, own.HandY);
    }
    // Sorts only the cc - 1 old tiles, because the new entry is not filled until further down.
    if (!t.DrawFromHead) core::SortHand(c, 0, cc - 1);
  }
  auto& entry = EntryAt(own, slot);
  entry.Code = static_cast<int16_t>(code);
  entry.State = 1;
  const bool fromTail = !t.DrawFromHead;
  const int pos = fromTail ? table::TakeFromTail(c) : table::TakeFromHead(c);
  entry.ImageIndex = static_cast<int16_t>(pos);
  ShowTileFace(c, pos, table::SetOwnHand, code);
  double x = own.HandX + t.TileW[0] * slot;
  if (fromTail || t.WildTile > 0) x += t.TileW[0] / 2.0;
  c.main.MJ_Image.at(pos).Move(x, own.HandY, t.TileW[0], t.TileH[0]);
  // The dealer's hand is complete at 14 tiles and the others' at 13, so the dealer's 13th must not
  // end the deal early.
  if (t.WildTile < 0 && (cc == 14 || (cc == 13 && !own.IsDealer))) FinishOwnDeal(c);
}

void DealOtherTiles(Client& c, int rel, int count, int slot) {
  auto& t = c.table;
  Player& p = t.Players[rel];
  const double sx = t.ScaleX, sy = t.ScaleY;
  const int w = t.TileW[rel], h = t.TileH[rel];
  for (int i = 0; i < count; ++i, ++slot) {
    // Four-tile steps come from the head of the wall whatever DrawFromHead says.
    const bool fromTail = count == 1 && !t.DrawFromHead;
    const int pos = fromTail ? table::TakeFromTail(c) : table::TakeFromHead(c);
    const bool gap = count == 1 && (fromTail || t.WildTile > 0 || p.ConcealedCount == 14);
    auto& image = c.main.MJ_Image.at(pos);
    core::ShowTilePicture(c, pos, table::TilePicture(rel, table::StandingBack));
    double x = 0, y = 0;
    // Rows run down for the left seat, leftwards for the one opposite and up for the right. Side
    // tiles advance by half a width: on the left, w = 40 and slot 4 give 80 below HandY.
    switch (rel) {
      case 1:
        x = p.HandX - 5 * sx * slot;
        y = p.HandY + 0.5 * w * slot + (gap ? 10 * sy : 0);
        break;
      case 2:
        x = p.HandX - w * slot - (gap ? 10 * sx : 0);
        y = p.HandY;
        break;
      default:
        x = p.HandX - 5 * sx * (slot + 1);
        y = p.HandY - 0.5 * w * (slot + 1) - (gap ? 10 * sy : 0);
        break;
    }
    image.Move(x, y, w, h);
    // On the left each new tile covers the one before; on the right it goes behind.
    if (rel == 1) image.ZOrder(0);
    if (rel == 3) image.ZOrder(1);
    auto& entry = EntryAt(p, slot);
    entry.ImageIndex = static_cast<int16_t>(pos);
    entry.State = 1;
  }
}

}  // namespace

void DealTiles(Client& c, uint8_t seatBit, int count, const std::array<int16_t, 4>& tiles) {
  auto& t = c.table;
  LayLastDiscard(c, seatBit, count);
  c.play.ReplacementPending = false;
  const int rel = RelSeat(c, seatBit);
  table::LoadTileSize(c, StandingHandSize);
  Player& p = t.Players[rel];
  const int slot = p.ConcealedStart + p.ConcealedCount;
  // Checked before the count changes, so a throw leaves the count as it was. Four tiles from slot
  // 13 need a row of at least 17 entries.
  if (slot < 0 || slot + count > static_cast<int>(p.Tiles.size()))
    throw platform::SubscriptOutOfRange();
  // Raised before the helpers run: DrawOwnTile expects the count to include the new tile, and
  // DealOtherTiles looks for a 14th.
  p.ConcealedCount = static_cast<int16_t>(p.ConcealedCount + count);
  if (rel != 0)
    DealOtherTiles(c, rel, count, slot);
  else if (count == 4)
    DealOwnStep(c, tiles, slot);
  else
    DrawOwnTile(c, tiles[3] & 255, slot);
  table::EndDrawStep(c, count == 1);
}

void OnDealFour(Client& c) {
  auto& m = c.main;
  // Stays true until the own seat has its first tiles, so steps for seats dealt before it repeat
  // the reset.
  if (c.table.Players[0].ConcealedCount == 0 && c.items.Loaded()) results::ResetItemDisplay(c);
  for (int i = 0; i <= 2; ++i) {
    m.operZ.at(i).SetVisible(false);
    m.operZ.at(i).SetEnabled(false);
  }
  c.play.ReplacementPending = false;
  if (c.shell.SoundOn) {
    shell::PlayWaveFile(c, c.shell.SoundFiles[shell::SoundDraw], false);
    shell::SetWaveVolume(c, 3000);
  }
  const auto& info = c.core.frames.info;
  if (c.core.start.WatchMode)
    watch::WatchDealTiles(c, info.Seat, 4, info.value);
  else
    DealTiles(c, info.Seat, 4, info.value);
  c.play.BubbleNext = false;
  table::NoteDealMessage(c);
}

void OnDrawTile(Client& c) {
  const auto& info = c.core.frames.info;
  if (c.core.start.WatchMode)
    watch::WatchDealTiles(c, info.Seat, 1, info.value);
  else
    DealTiles(c, info.Seat, 1, info.value);
  table::NoteDrawMessage(c);
}

}  // namespace play
