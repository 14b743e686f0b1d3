/*
 * Maps the low byte of a tile code to its face number within a picture set.
 */
#include "table/tile_pictures.h"

#include "core/general.h"
#include "table/seat_records.h"

namespace table {

std::optional<int> FaceOf(int code) {
  const int suit = SuitOf(code & 0xFF);
  const int rank = RankOf(code & 0xFF);
  // Code 0x20 has suit 2 but rank 0, hence no face.
  if (suit == 0 || rank == 0) return std::nullopt;
  const int face = core::BitToIndex(static_cast<uint8_t>(suit)) * 9 + rank - 1;
  if (face >= FacesPerSet) return std::nullopt;
  return face;
}

}  // namespace table
