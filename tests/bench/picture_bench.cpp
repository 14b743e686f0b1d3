// The cost of showing one tile picture: the first load of each decodes it through its
// temporary file (later loads of the same picture reuse the decoded one).

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "app/client.h"
#include "platform/dialogs.h"
#include "platform/screen.h"
#include "table/picture_resources.h"
#include "tests/resources/client_stand_ins.h"

namespace {

using testing_stand_ins::ImageStandIn;
using testing_stand_ins::SilentSound;

void BM_LoadTilePicture(benchmark::State& state) {
  QTemporaryDir folder;
  platform::TestClock clock;
  platform::Random random(1);
  platform::RecordingProcess process;
  platform::RecordingDialogs dialogs;
  platform::FixedScreen screen(1024, 768);
  SilentSound sound;
  Client c({clock, random, process, dialogs, screen, sound, folder.path()});
  table::BuildResourceIdTables(c);
  ImageStandIn image;
  const int id = c.table.TileGifIds[36 * 4 + 20].toInt();  // a character in the own hand
  for (auto _ : state) {
    c.table.LoadedPictures.clear();
    if (!table::LoadGifResource(c, id, u"GIF", image)) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(image.GetPicture().Width());
  }
}
BENCHMARK(BM_LoadTilePicture)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
