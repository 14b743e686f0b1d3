// Arbitrary frames from the server, parsed and dispatched on a laid-out table with the
// scripted item plug-in loaded (each frame followed by the tick's item step), empty (at a
// seat or watching one) or in the middle of a dealt hand: nothing may crash, and the
// sanitizers must stay silent.

#include <cstdint>

#include "core/dispatcher.h"
#include "core/frames.h"
#include "results/item_bridge.h"
#include "tests/fuzz/fuzz_table.h"

// The input's first byte is the seating (see FuzzTable::Next); the rest is cut into
// frames, the last one filled up with zeros.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::FuzzTable& table = fuzzing::SharedTable();
  if (size == 0) return 0;
  Client& c = table.Next(data[0]);
  QByteArray frames(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
  frames.resize((frames.size() + core::FrameSize - 1) / core::FrameSize * core::FrameSize, '\0');
  for (qsizetype at = 0; at < frames.size() && !table.Ended(); at += core::FrameSize) {
    core::StoreReceivedBytes(c, QByteArrayView(frames).sliced(at, core::FrameSize));
    core::ParseNextMessage(c);
    core::DispatchServerMessage(c);
    if (!table.Ended()) results::RunItemStep(c);
  }
  return 0;
}
