/*
 * Small helpers shared by the code that handles hands: drawing a face by code, bounds-checked
 * entry access, and seat and entry arithmetic.
 */
#include "play/tile_faces.h"

#include "app/client.h"
#include "core/general.h"
#include "platform/runtime_error.h"
#include "table/tile_pictures.h"

namespace play {

void ShowTileFace(Client& c, int image, int set, int code) {
  const std::optional<int> face = table::FaceOf(code);
  if (!face) return;
  core::ShowTilePicture(c, image, table::TilePicture(set, *face));
}

table::TileSlot& EntryAt(table::Player& p, int k) {
  if (k < 0 || k >= static_cast<int>(p.Tiles.size())) throw platform::SubscriptOutOfRange();
  return p.Tiles[k];
}

int RelSeat(const Client& c, int seatBit) {
  // Only the low four bits carry the seat; higher ones are dropped.
  return core::RelSeatOf(c.table.Players[0].SeatBit, static_cast<uint8_t>(seatBit & 15));
}

int NewestOwnEntry(const Client& c) {
  const auto& own = c.table.Players[0];
  // With no concealed tiles this is ConcealedStart - 1, outside the concealed run.
  return own.ConcealedStart + own.ConcealedCount - 1;
}

}  // namespace play
