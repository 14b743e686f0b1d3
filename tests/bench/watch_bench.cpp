// The spectator joining a running hand: the four seat snapshots of a full table (melds,
// special kongs, concealed tiles, 62 tiles taken, discards on every row) to the restored
// view, from a table reset for each round.

#include <benchmark/benchmark.h>

#include <vector>

#include "core/dispatcher.h"
#include "table/table_reset.h"
#include "tests/bench/laid_out_table.h"

namespace {

// Builds one seat's snapshot byte by byte. The frame starts zeroed, so the slots after the last
// tile stay 0.
core::Frame SeatSnapshot(uint8_t seatBit, int discards, int fromHead, int tailIndex,
                         const std::vector<int>& melds, const std::vector<int>& hand) {
  core::Frame f{};
  f[3] = 40;
  f[6] = seatBit;
  f[7] = static_cast<uint8_t>(discards);
  f[11] = static_cast<uint8_t>(fromHead);
  f[15] = static_cast<uint8_t>(tailIndex);
  // One index runs through both loops, so the hand's pairs follow straight after the melds: three
  // meld tiles fill bytes 16 to 21 and the hand starts at 22.
  int i = 0;
  for (int code : melds) {
    f[16 + 2 * i] = 0x20;
    f[17 + 2 * i++] = static_cast<uint8_t>(code);
  }
  for (int code : hand) {
    f[16 + 2 * i] = 0x10;
    f[17 + 2 * i++] = static_cast<uint8_t>(code);
  }
  return f;
}

void Receive(Client& c, const core::Frame& frame) {
  auto& f = c.core.frames;
  f.RecvRaw = frame;
  f.info = {};
  f.info.Cmd = frame[3];
  f.info.Seat = frame[6];
  f.info.B = frame[7];
  // Reads the single bytes 9, 11, 13 and 15, so value[1] is the snapshot's fromHead and value[3]
  // its tailIndex.
  for (int k = 0; k < 4; ++k) f.info.value[k] = frame[9 + 2 * k];
  core::DispatchServerMessage(c);
}

void BM_RestoreAFullTable(benchmark::State& state) {
  bench::LaidOutTable table;
  Client& c = table.c;
  c.core.start.WatchMode = true;
  const std::vector<int> ten = {0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x21};
  // In the same order as bits, so snapshot r carries the seat bit given to Players[r]. Built once,
  // outside the timed part.
  const core::Frame seats[4] = {
      SeatSnapshot(1, 2, 60, 135, {0x82, 0x82, 0x82}, ten),
      SeatSnapshot(8, 2, 62, 133, {0x25, 0x25, 0x25, 0x25}, ten),
      SeatSnapshot(4, 1, 61, 134, {},
                   {0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x21, 0x81, 0x82, 0x83}),
      SeatSnapshot(2, 2, 62, 133, {0x47, 0x15, 0x47, 0x47}, ten)};
  const uint8_t bits[4] = {1, 8, 4, 2};
  for (auto _ : state) {
    state.PauseTiming();
    // Without the resets, every round after the first would restore onto an already filled table.
    // Seat bits, dealer and dice come after both, so neither reset can clear them.
    table::ResetTableView(c);
    table::ResetGameData(c);
    for (int r = 0; r < 4; ++r) c.table.Players[r].SeatBit = bits[r];
    c.table.DealerMask = 1;
    c.table.SetupDice = {2, 3};
    state.ResumeTiming();
    for (const core::Frame& seat : seats) Receive(c, seat);
  }
}
BENCHMARK(BM_RestoreAFullTable)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
