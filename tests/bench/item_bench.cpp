// The cost of the item plug-in's share of the table: one member call through the C
// interface, and the item step that ends every scheduler tick when nothing waits.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/item_plugin.h"
#include "results/item_bridge.h"
#include "tests/results/item_table.h"

namespace {

using platform::Variant;

void BM_ItemMemberCallWithThreeArguments(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("ItemDll.so"));
  QFile::copy(QStringLiteral(DUNMERE_NONE_ITEM_PLUGIN), path);
  const auto library = platform::ItemPluginLibrary::Load(path);
  auto object =
      library ? platform::ItemPluginLibrary::Create(library, QStringLiteral("ItemClient.ItemDll"))
              : nullptr;
  if (!object) return state.SkipWithError("the do-nothing plug-in did not load");
  Variant kind = Variant::Int16(2), flag = Variant::Bool(true), seat = Variant::Int16(1);
  for (auto _ : state) benchmark::DoNotOptimize(object->Invoke("rec_state", {&kind, &flag, &seat}));
}
BENCHMARK(BM_ItemMemberCallWithThreeArguments)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ItemStepWithEmptyBuffers(benchmark::State& state) {
  item_table::ItemTable table;
  table.Seat();
  if (!table.c.items.ItemPluginReady) return state.SkipWithError("the plug-in did not load");
  for (auto _ : state) results::RunItemStep(table.c);
  // The plug-in logs its calls: keep the log from growing into the measurement.
  table.ClearCalls();
}
BENCHMARK(BM_ItemStepWithEmptyBuffers)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
