#include "table/table_reset.h"

#include "app/client.h"
#include "core/general.h"

namespace table {

namespace {

// Wall tile sizes of relative seats 0 to 3 in design pixels.
constexpr int WallTileSizes[4][2] = {{36, 50}, {48, 35}, {30, 36}, {48, 35}};

void ResetSeats(Client& c) {
  auto& t = c.table;
  for (int i = 0; i < 4; ++i) {
    Player& p = t.Players[i];
    p.HandScore = 0;
    p.IsDealer = false;
    for (TileSlot& slot : p.Tiles) {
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
}

}  // namespace

void ClearTable(Client& c) {
  auto& t = c.table;
  t.LastDiscardImage = -1;
  t.PrevDiscardImage = -1;
  for (int i = 0; i < 4; ++i) {
    t.TileW[i] = static_cast<int>(core::RoundHalfEven(WallTileSizes[i][0] * t.ScaleX));
    t.TileH[i] = static_cast<int>(core::RoundHalfEven(WallTileSizes[i][1] * t.ScaleY));
  }
  for (auto& tile : c.main.MJ_Image) tile.SetVisible(false);
  for (int i = 0; i <= 4; ++i) {
    auto& button = c.main.Operation.at(i);
    button.SetEnabled(false);
    button.SetVisible(false);
  }
  for (auto& name : c.core.SeatNames) name.clear();
  if (!c.core.start.WatchMode) c.main.Zhuang.SetCaption(QString());
}

void ResetRoundData(Client& c) { ResetSeats(c); }

void ResetGameData(Client& c) {
  ResetSeats(c);
  c.core.GameStarted = false;
}

void ResetTableView(Client& c) {
  for (auto& tile : c.main.MJ_Image) tile.SetVisible(false);
  for (auto& bubble : c.main.Speak) bubble.SetVisible(false);
  c.main.Words.SetVisible(false);
}

}  // namespace table
