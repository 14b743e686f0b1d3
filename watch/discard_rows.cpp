#include "watch/discard_rows.h"

#include "app/client.h"
#include "play/discard_display.h"
#include "play/discard_rows.h"
#include "play/meld_results.h"
#include "play/tile_faces.h"
#include "shell/voice.h"
#include "table/tile_sizes.h"
#include "watch/pace.h"

namespace watch {

namespace {

// The hands after a discard; the top seat's tiles stand one pixel wider than dealt.
constexpr table::TileSizeSet HandAfterDiscard{{{48, 78}, {35, 66}, {37, 50}, {35, 66}}};
constexpr double FlashScale = 1.2;
constexpr double FlashSeconds = 1.0;

void LoadSeatSize(Client& c, const table::TileSizeSet& set, int rel) {
  const table::TileSize size = table::ScaledTileSize(c, set, rel);
  c.table.TileW[rel] = size.w;
  c.table.TileH[rel] = size.h;
}

}  // namespace

void LayOnDiscardRow(Client& c, int rel, int image) {
  auto& t = c.table;
  platform::Image* img = play::TileImage(c, image);
  if (!img) return;
  table::Player& p = t.Players[rel];
  img->Move(p.DiscardX, p.DiscardY, t.TileW[rel], t.TileH[rel]);
  img->SetVisible(true);
  img->ZOrder(rel == 1 || rel == 2 ? 0 : 1);
  if (rel == 3) {
    if (t.RightDiscardCount >= 0 && t.RightDiscardCount < play::RightDiscardListed)
      t.RightDiscards[t.RightDiscardCount] = static_cast<int16_t>(image);
    ++t.RightDiscardCount;  // counts on past the list, so a claim can take one back
    play::FrontRightDiscards(c);
  }
  c.watch.LastDiscardX = p.DiscardX;
  c.watch.LastDiscardY = p.DiscardY;
  play::AdvanceDiscardCursor(c, rel);
}

void WatchShowDiscard(Client& c, uint8_t seatBit, int tile) {
  auto& t = c.table;
  c.play.LastDiscardTile = tile;
  const int rel = play::RelSeat(c, seatBit);
  table::Player& p = t.Players[rel];
  const int newest = p.ConcealedStart + p.ConcealedCount - 1;
  // A seat without a tile in its row has nothing to discard: the view stays as it is.
  if (p.ConcealedCount < 1 || !play::EntriesFit(newest, newest) ||
      !play::TileImage(c, p.Tiles[newest].ImageIndex))
    return;
  if (c.shell.SoundOn) shell::PlayDiscardVoice(c, rel, tile);
  c.play.LastDiscardRel = rel;
  c.watch.LastDiscardKnown = true;
  LoadSeatSize(c, table::WallTileSize, rel);
  const int image = p.Tiles[newest].ImageIndex;
  t.LastDiscardImage = image;
  play::ShowTileFace(c, image, rel, tile);
  if (c.watch.SnapshotDone) {
    const double w = FlashScale * t.TileW[rel], h = FlashScale * t.TileH[rel];
    play::CentreOnTable(c, image, w, h, w, h);
    c.main.MJ_Image.at(image).ZOrder(rel == 0 || rel == 3 ? 1 : 0);
    PauseUnlessBehind(c, FlashSeconds);
  }
  LayOnDiscardRow(c, rel, image);
  LoadSeatSize(c, HandAfterDiscard, rel);
  --p.ConcealedCount;
}

}  // namespace watch
