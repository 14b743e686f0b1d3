// The end of a hand: from the fourth command 17 to the sheet shown, and the history file of
// a long table (saving hand 200 beside 199 others, reopening hand 1 from it).

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "results/score_history.h"
#include "tests/results/sheet_fixture.h"

namespace {

using namespace sheet_tests;

// The worked example up to its last message; only that message's handling is timed.
void BM_FourthSettleDetailToSheetShown(benchmark::State& state) {
  const auto records = ExampleRecords();
  for (auto _ : state) {
    const auto table = std::make_unique<SheetTable>();
    for (int s = 0; s < 4; ++s) table->Send(HandScore(s, s == 0 ? 600 : -200));
    for (int s = 0; s < 3; ++s) table->Send(SettleDetail(s, records[s]));
    const QByteArray last = SettleDetail(3, records[3]);
    const auto start = std::chrono::steady_clock::now();
    table->Send(last);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
    if (!table->c.Score->form.Visible()) state.SkipWithError("the sheet was not shown");
  }
}
BENCHMARK(BM_FourthSettleDetailToSheetShown)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// A table whose history file holds hands 1 to 199 of the worked example's sheet.
std::unique_ptr<SheetTable> LongTable() {
  auto table = std::make_unique<SheetTable>();
  table->WonHand({600, -200, -200, -200}, ExampleRecords());
  for (int16_t hand = 1; hand <= 199; ++hand) results::SaveScoreSheet(table->c, hand);
  return table;
}

void BM_SaveHand200(benchmark::State& state) {
  const auto table = LongTable();
  for (auto _ : state) results::SaveScoreSheet(table->c, 200);
}
BENCHMARK(BM_SaveHand200)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_ReopenHand1(benchmark::State& state) {
  const auto table = LongTable();
  results::SaveScoreSheet(table->c, 200);
  for (auto _ : state) results::LoadScoreSheet(table->c, 1);
}
BENCHMARK(BM_ReopenHand1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
