// The table view's costs per hand: the view reset with the wall layout, and a hand start's
// frames (hand start and marker throw) with the animations' waits taken out.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "app/client.h"
#include "core/commands.h"
#include "core/dispatcher.h"
#include "platform/dialogs.h"
#include "platform/screen.h"
#include "table/picture_resources.h"
#include "table/table_layout.h"
#include "table/table_reset.h"
#include "tests/bench/laid_out_table.h"

namespace {

using bench::LaidOutTable;

void BM_ResetTableView(benchmark::State& state) {
  LaidOutTable table;
  for (auto _ : state) table::ResetTableView(table.c);
}
BENCHMARK(BM_ResetTableView)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

void Receive(Client& c, int cmd, uint8_t seat, std::array<int16_t, 4> values) {
  auto& f = c.core.frames;
  f.RecvRaw.fill(0);
  f.RecvRaw[3] = static_cast<uint8_t>(cmd);
  f.RecvRaw[6] = seat;
  f.info = {};
  f.info.Cmd = static_cast<int16_t>(cmd);
  f.info.Seat = seat;
  f.info.value = values;
  core::DispatchServerMessage(c);
}

void BM_HandStartFrames(benchmark::State& state) {
  LaidOutTable table;
  Client& c = table.c;
  const uint8_t bits[4] = {1, 8, 4, 2};
  for (int r = 0; r < 4; ++r) c.table.Players[r].SeatBit = bits[r];
  for (auto _ : state) {
    Receive(c, core::CmdHandStart, 4, {6, 5, 4, 3});
    Receive(c, core::CmdMarkerDice, 0, {2, 3, 0, 0});
    if (c.sys.process.Ended()) state.SkipWithError("the hand start ended the client");
  }
}
BENCHMARK(BM_HandStartFrames)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
