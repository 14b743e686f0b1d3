#include "table/hand_sort.h"

#include <utility>

#include "app/client.h"
#include "core/general.h"
#include "platform/runtime_error.h"
#include "table/tile_pictures.h"

namespace table {

namespace {

bool ComesAfter(int a, int b) {
  return SuitOf(a) < SuitOf(b) || (SuitOf(a) == SuitOf(b) && RankOf(a) > RankOf(b));
}

// The picture of a concealed entry: the seat's own set (the standing hand's for the own
// seat), an unknown tile as the set's standing back.
int PictureOf(int rel, int code) {
  const int set = rel == 0 ? SetOwnHand : rel;
  if (code == 0) return TilePicture(set, StandingBack);
  const std::optional<int> face = FaceOf(code);
  if (!face) throw platform::SubscriptOutOfRange();
  return TilePicture(set, *face);
}

}  // namespace

void SortTileCodes(std::span<int16_t> codes) {
  for (size_t i = 0; i + 1 < codes.size(); ++i)
    for (size_t j = i + 1; j < codes.size(); ++j)
      if (ComesAfter(codes[i], codes[j])) std::swap(codes[i], codes[j]);
}

void SortConcealedRun(Client& c, int rel, int count) {
  if (rel < 0 || rel > 3) throw platform::SubscriptOutOfRange();
  Player& p = c.table.Players[rel];
  const int cs = p.ConcealedStart;
  if (count <= 0) return;
  if (cs < 0 || cs + count > static_cast<int>(p.Tiles.size()))
    throw platform::SubscriptOutOfRange();
  auto code = [&](int k) -> int16_t& { return p.Tiles[k].Code; };
  const int end = cs + count;

  std::array<int16_t, 18> before{};
  for (int k = cs; k < end; ++k) before[k] = code(k);

  const int16_t marked = c.table.MarkedTile;
  p.UnknownCodeCount = 0;
  p.MarkedTileCount = 0;
  for (int k = cs; k < end; ++k) {
    if (code(k) == 0) ++p.UnknownCodeCount;
    // An unset marked tile (0) matches nothing, so unknown tiles still come first.
    if (marked != 0 && code(k) == marked) ++p.MarkedTileCount;
  }

  for (int i = cs; i < end - 1; ++i)
    for (int j = i + 1; j < end; ++j)
      if (ComesAfter(code(i), code(j))) std::swap(code(i), code(j));

  // Lift the entries in front of the first match up by `n` places and fill the gap with `value`.
  auto lead = [&](int16_t value, int n, int from) {
    if (n <= 0) return;
    int f = -1;
    for (int k = from; k < end; ++k)
      if (code(k) == value) {
        f = k;
        break;
      }
    if (f < 0) return;
    for (int k = f - 1; k >= from; --k) code(k + n) = code(k);
    for (int k = from; k < from + n; ++k) code(k) = value;
  };
  lead(marked, p.MarkedTileCount, cs);
  lead(0, p.UnknownCodeCount, cs + p.MarkedTileCount);

  for (int k = cs; k < end; ++k) {
    if (rel == 0 && c.table.WildTile > 0 && code(k) == before[k]) continue;
    core::ShowTilePicture(c, p.Tiles[k].ImageIndex, PictureOf(rel, code(k)));
  }
}

}  // namespace table
