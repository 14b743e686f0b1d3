#include "play/discard_rows.h"

#include <algorithm>

#include "app/client.h"
#include "core/general.h"
#include "play/meld_results.h"
#include "table/tile_sizes.h"

namespace play {

namespace {

constexpr int TilesPerRow = 8;

// A fourth column has no place in the layout; such a tile is laid but not restacked.
void RestackRightDiscards(Client& c, int image) {
  auto& t = c.table;
  if (t.RightDiscardCount >= RightDiscardListed) return;
  t.RightDiscards[t.RightDiscardCount++] = static_cast<int16_t>(image);
  FrontRightDiscards(c);
}

}  // namespace

// The right seat's columns climb the screen: older tiles must cover newer ones within a
// column and a newer column cover the older, so the laid images are restacked each time.
void FrontRightDiscards(Client& c) {
  auto& t = c.table;
  auto front = [&](int from, int downTo) {
    for (int k = std::min(from, RightDiscardListed - 1); k >= downTo; --k)
      if (platform::Image* img = TileImage(c, t.RightDiscards[k])) img->ZOrder(0);
  };
  const int n = t.RightDiscardCount;
  if (n <= TilesPerRow) {
    front(n - 1, 0);
  } else if (n <= 2 * TilesPerRow) {
    front(n - 1, TilesPerRow);
  } else {
    front(2 * TilesPerRow - 1, TilesPerRow);
    front(n - 1, 2 * TilesPerRow);
  }
}

void AdvanceDiscardCursor(Client& c, int d) {
  auto& t = c.table;
  auto& p = t.Players[d];
  const double sx = t.ScaleX, sy = t.ScaleY;
  const int w = t.TileW[d], h = t.TileH[d];
  switch (d) {
    case 0:
      p.DiscardX = static_cast<int16_t>(p.DiscardX + w);
      if ((p.DiscardX - p.DiscardRowX) / w == TilesPerRow) {
        p.DiscardX = p.DiscardRowX;
        p.DiscardY = core::ToLayoutField(p.DiscardY - h + 18 * sy);
      }
      break;
    case 1: {
      const double step = h - 17 * sy;
      p.DiscardY = core::ToLayoutField(p.DiscardY + step);
      p.DiscardX = static_cast<int16_t>(p.DiscardX - 5);
      if ((p.DiscardY - p.DiscardRowY) / core::ToLayoutField(step) == TilesPerRow) {
        p.DiscardY = p.DiscardRowY;
        p.DiscardX = core::ToLayoutField(p.DiscardX + 40 + w - 5 * sx);
      }
      break;
    }
    case 2:
      p.DiscardX = static_cast<int16_t>(p.DiscardX - w);
      if ((p.DiscardRowX - p.DiscardX) / w == TilesPerRow) {
        p.DiscardX = p.DiscardRowX;
        p.DiscardY = core::ToLayoutField(p.DiscardY + h - 14 * sy);
      }
      break;
    default: {
      const double step = h - 17 * sy;
      p.DiscardY = core::ToLayoutField(p.DiscardY - step);
      p.DiscardX = static_cast<int16_t>(p.DiscardX - 5);
      if ((p.DiscardRowY - p.DiscardY) / core::ToLayoutField(step) == TilesPerRow) {
        p.DiscardY = p.DiscardRowY;
        p.DiscardX = core::ToLayoutField(p.DiscardX + 40 - w + 5 * sx);
      }
      break;
    }
  }
}

void LayLastDiscard(Client& c, uint8_t seatBit, int count) {
  auto& t = c.table;
  if (c.play.ReplacementPending || t.LastDiscardImage < 0) return;
  // The discard stays in the middle a moment before it goes to its row.
  if (count == 1) core::SleepSeconds(c, 0.4);
  const int d = c.play.LastDiscardRel & 3;
  // The own discard waits for the seat next in turn, the right-hand seat, to draw.
  if (d == 0 && seatBit != t.Players[3].SeatBit) return;
  table::LoadTileSize(c, table::WallTileSize);
  auto& p = t.Players[d];
  auto& image = c.main.MJ_Image.at(t.LastDiscardImage);
  image.Move(p.DiscardX, p.DiscardY, t.TileW[d], t.TileH[d]);
  if (d == 3) {
    image.ZOrder(1);
    RestackRightDiscards(c, t.LastDiscardImage);
  } else {
    image.ZOrder(d == 0 ? 1 : 0);
  }
  AdvanceDiscardCursor(c, d);
  t.BlinkCount = 3;
}

}  // namespace play
