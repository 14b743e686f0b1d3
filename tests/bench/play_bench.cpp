// The player's side of a hand: from the mouse-down on a tile to the frames queued, and a
// whole repaint of the laid-out table (what each of the flight's 26 steps costs at most).

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "core/commands.h"
#include "play/table_input.h"
#include "tests/play/play_table.h"

namespace {

using namespace play_tests;

// A dealt hand with the own seat to discard, the prompt open.
std::unique_ptr<PlayTable> OwnTurn() {
  auto p = std::make_unique<PlayTable>();
  p->DealHand(PlayTable::PlainHand());
  p->Draw(0, Bamboo(8));
  QByteArray prompt = Frame(core::CmdActionPrompt, Bit[0], {0x01});
  prompt[100] = 10;
  Dispatch(p->c, prompt);
  return p;
}

// Each turn needs a fresh table, so only the handler itself is timed.
void BM_MouseDownToFrameQueued(benchmark::State& state) {
  for (auto _ : state) {
    const auto p = OwnTurn();
    const int image = p->Seat(0).Tiles[p->Newest(0)].ImageIndex;
    const auto start = std::chrono::steady_clock::now();
    play::MJ_Image_MouseDown(p->c, image);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
    if (p->c.core.frames.SendRing.Waiting() == 0) state.SkipWithError("no frame was queued");
  }
}
BENCHMARK(BM_MouseDownToFrameQueued)
    ->UseManualTime()
    ->Iterations(20)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_RepaintTheLaidOutTable(benchmark::State& state) {
  const auto p = OwnTurn();
  for (auto _ : state) benchmark::DoNotOptimize(p->c.main.form.Grab());
}
BENCHMARK(BM_RepaintTheLaidOutTable)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
