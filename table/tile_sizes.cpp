/*
 * Scales design tile sizes to whole pixels; LoadTileSize stores one set for all four relative
 * seats in c.table, overwriting the set loaded before.
 */
#include "table/tile_sizes.h"

#include "app/client.h"
#include "core/general.h"
#include "platform/runtime_error.h"

namespace table {

TileSize ScaledTileSize(const Client& c, const TileSizeSet& set, int rel) {
  // Checked before the cast below, which would turn a negative rel into a huge index.
  if (rel < 0 || rel > 3) throw platform::SubscriptOutOfRange();
  const TileSize& design = set[static_cast<size_t>(rel)];
  return {static_cast<int>(core::RoundHalfEven(design.w * c.table.ScaleX)),
          static_cast<int>(core::RoundHalfEven(design.h * c.table.ScaleY))};
}

void LoadTileSize(Client& c, const TileSizeSet& set) {
  for (int rel = 0; rel < 4; ++rel) {
    const TileSize size = ScaledTileSize(c, set, rel);
    c.table.TileW[rel] = size.w;
    c.table.TileH[rel] = size.h;
  }
}

}  // namespace table
