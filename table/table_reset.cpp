/*
 * Puts the seat records and per-hand state back to their starting values and takes tiles and claim
 * buttons out of view. ResetRoundData and ResetGameData share ResetSeats, and the second also
 * clears GameStarted. ClearTable leaves the seat records alone.
 */
#include "table/table_reset.h"

#include "app/client.h"
#include "table/tile_sizes.h"

namespace table {

namespace {

void ResetSeats(Client& c) {
  auto& t = c.table;
  for (int i = 0; i < 4; ++i) {
    Player& p = t.Players[i];
    p.HandScore = 0;
    p.IsDealer = false;
    for (TileSlot& slot : p.Tiles) {
      // State 0 is what marks an entry as empty; Code keeps its old value.
      slot.State = 0;
      slot.ImageIndex = -1;
    }
    p.ConcealedStart = 4;
    p.ConcealedCount = 0;
    p.UnknownCodeCount = 0;
    p.RedKongCount = 0;
    p.WildKongCount = 0;
    p.TileCount = i == 0 ? 3 : 4;
    c.core.SeatNames[i].clear();
  }
  t.WildTile = -1;
  t.DrawFromHead = true;
  c.play.MayDiscard = false;
  t.SeatMsgCount = 0;
  for (auto& row : t.RevealTiles) row.fill(0);
  t.RightDiscards.fill(0);
  t.RightDiscardCount = 0;
  for (auto& row : t.SpecialKongImages) row.fill(0);
  t.WinnerRel = -1;
  c.core.GameRunning = false;
  // A hand's sheet reads only what this hand's messages bring: a seat without a command 17
  // shows nothing of an earlier hand.
  auto& settle = c.core.settle;
  for (auto& rows : settle.SettleInts) rows.fill(0);
  settle.SettleMsgCount = 0;
  c.results.SettleScores.fill(0);
}

}  // namespace

void ClearTable(Client& c) {
  auto& t = c.table;
  t.LastDiscardImage = -1;
  t.PrevDiscardImage = -1;
  // Replaces the tile sizes of all four seats with the wall's, so laying tiles of another size
  // needs its own load afterwards.
  LoadTileSize(c, WallTileSize);
  for (auto& tile : c.main.MJ_Image) tile.SetVisible(false);
  for (int i = 0; i <= 4; ++i) {
    auto& button = c.main.Operation.at(i);
    button.SetEnabled(false);
    button.SetVisible(false);
  }
  for (auto& name : c.core.SeatNames) name.clear();
  // A watching client keeps the caption it has.
  if (!c.core.start.WatchMode) c.main.Zhuang.SetCaption(QString());
}

void ResetRoundData(Client& c) { ResetSeats(c); }

void ResetGameData(Client& c) {
  ResetSeats(c);
  c.core.GameStarted = false;
}

}  // namespace table
