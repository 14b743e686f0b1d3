#pragma once
// The variables the spectator view owns: the running table rebuilt from the server's seat
// snapshot, and the place of the last discard laid on a row.

#include <array>
#include <cstdint>

namespace watch {

struct State {
  // Per relative seat, the discards the snapshot reports on its row.
  std::array<int16_t, 4> DiscardCounts{};
  // Of one snapshot: the most tiles any seat's message counts from the wall head, and the
  // fewest it leaves at the tail.
  int WallTaken = 0;
  int TailTaken = 0;
  // Wall positions after WallHead that the snapshot being laid has used.
  int RestoreTaken = 0;
  // A snapshot has been laid: from then on discards flash and claims show their bubble.
  bool SnapshotDone = false;
  // The row place the last discard was laid at, where a claim takes it from.
  int16_t LastDiscardX = 0;
  int16_t LastDiscardY = 0;
  // Whether LastDiscardRel names the seat whose row holds the last discard: a snapshot
  // that lays no discard cannot tell.
  bool LastDiscardKnown = false;
};

}  // namespace watch
