// The cost of one received frame that draws nothing: taken from the receive ring by the
// parser and routed by the dispatcher. Every frame of a game passes this way.

#include <benchmark/benchmark.h>

#include "core/commands.h"
#include "core/dispatcher.h"
#include "core/frames.h"
#include "tests/harness/test_client.h"

namespace {

void BM_ParseAndDispatchKeepAlive(benchmark::State& state) {
  harness::TestClient t;
  Client& c = *t.client;

  // Every frame slot of the ring holds the server's keep-alive answer, so that making one
  // frame wait is a matter of the write index.
  auto& ring = c.core.frames.RecvRing;
  for (int at = 0; at < core::RingSize; at += core::FrameSize) {
    ring.bytes[at + 3] = core::CmdKeepAlive;
    ring.bytes[at + core::EchoOffset] = 0xAB;
  }
  for (auto _ : state) {
    ring.write = (ring.read + core::FrameSize) % core::RingSize;
    core::ParseNextMessage(c);
    core::DispatchServerMessage(c);
    benchmark::DoNotOptimize(c.core.frames.EchoBytes);
  }
  if (t.process.Ended()) state.SkipWithError("the keep-alive answer ended the client");
}
BENCHMARK(BM_ParseAndDispatchKeepAlive)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
