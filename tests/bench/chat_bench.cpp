// The chat's two paths through the client: Enter in the chat box to the chat frame queued,
// and a received chat line to the log and the ticker (a log already full, as at a chatty
// table).

#include <benchmark/benchmark.h>

#include "core/commands.h"
#include "core/frames.h"
#include "core/gbk.h"
#include "tests/harness/test_client.h"
#include "tests/harness/ui_driver.h"

namespace {

void BM_ChatEnterToFrameQueued(benchmark::State& state) {
  harness::TestClient t;
  Client& c = *t.client;
  c.core.PlayerInfo[0].NickName = QStringLiteral("小明");
  c.table.Players[0].SeatBit = 4;
  auto& ring = c.core.frames.SendRing;
  const QString line = QStringLiteral("大家好，这一把打得真漂亮 well played");
  for (auto _ : state) {
    state.PauseTiming();
    ring.read = ring.write;
    c.shell.ChatAllowed = true;
    c.main.Chat.SetText(line);
    state.ResumeTiming();
    platform::ui::KeyDown(c.main.Chat, 13);
  }
  if (ring.Waiting() != core::FrameSize) state.SkipWithError("Enter queued no chat frame");
}
BENCHMARK(BM_ChatEnterToFrameQueued)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ChatLineToLogAndTicker(benchmark::State& state) {
  harness::TestClient t;
  Client& c = *t.client;
  c.table.Players[0].SeatBit = 4;
  c.core.PlayerInfo[1].NickName = QStringLiteral("南风");
  const QByteArray text = core::ToGbk(
      QStringLiteral("南风说道： 这一把牌真不错，看我怎么和牌，大家小心了！ good luck all"));
  auto& ring = c.core.frames.RecvRing;
  for (int at = 0; at < core::RingSize; at += core::FrameSize) {
    ring.bytes[at + 3] = core::CmdChat;
    ring.bytes[at + 6] = 2;
    std::copy(text.begin(), text.end(), ring.bytes.begin() + at + 16);
  }
  for (auto _ : state) {
    ring.write = (ring.read + core::FrameSize) % core::RingSize;
    core::ParseNextMessage(c);
  }
  if (c.main.Sysmsg.at(0).ListCount() != 1) state.SkipWithError("the ticker shows no line");
}
BENCHMARK(BM_ChatLineToLogAndTicker)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
