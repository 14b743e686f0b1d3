// The cost of showing one tile picture: every deal, draw and discard loads one.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "app/client.h"
#include "platform/dialogs.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "table/picture_resources.h"

namespace {

class SilentSound final : public platform::SoundDevice {
 public:
  bool Open() override { return false; }
  bool Load(const QString&) override { return false; }
  bool HasBuffer() const override { return false; }
  bool Release() override { return false; }
  bool Play(bool) override { return false; }
  bool Stop() override { return false; }
  bool Rewind() override { return false; }
  bool SetVolume(int) override { return false; }
};

class ImageStandIn final : public platform::PictureTarget {
 public:
  void SetPicture(const platform::Picture& picture) override { picture_ = picture; }
  const platform::Picture& GetPicture() const override { return picture_; }

 private:
  platform::Picture picture_;
};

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
    if (!table::LoadGifResource(c, id, u"GIF", image)) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(image.GetPicture().Width());
  }
}
BENCHMARK(BM_LoadTilePicture)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
