// Arbitrary bytes, cut into arbitrary pieces, through the socket's data path and the receive
// task into the parser and the dispatcher of a logged-in client: nothing may crash or hang,
// the read index stays on a frame boundary, and bytes that overflow the receive ring end the
// process through its failure path.

#include <cstdint>
#include <cstdlib>

#include "core/frames.h"
#include "core/scheduler.h"
#include "tests/fuzz/fuzz_table.h"

namespace {

// The receive task needs two ticks for its first frame, then one tick per frame: this many
// ticks empty a full ring.
constexpr int DrainTicks = 2 * 128 + 2;

void Require(bool condition) {
  if (!condition) std::abort();
}

// After the input's first byte (the seating, see FuzzTable::Next) comes a run of pieces,
// each a two-byte head and its bytes. Head byte 0 and bit 0 of byte 1 give the piece's
// length (0-511); bits 1-2, the ticks run after each copy; bits 3-5, how often the piece
// arrives in a row (1-128 copies), enough to overflow the ring.
struct Piece {
  QByteArrayView bytes;
  int ticks;
  int copies;
};

bool NextPiece(QByteArrayView& input, Piece& piece) {
  if (input.size() < 2) return false;
  const auto head0 = static_cast<uint8_t>(input[0]);
  const auto head1 = static_cast<uint8_t>(input[1]);
  input = input.sliced(2);
  const qsizetype length = std::min<qsizetype>(head0 | ((head1 & 1) << 8), input.size());
  piece = {input.first(length), (head1 >> 1) & 3, 1 << ((head1 >> 3) & 7)};
  input = input.sliced(length);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::FuzzTable& table = fuzzing::SharedTable();
  if (size == 0) return 0;
  Client& c = table.Next(data[0]);
  const auto& ring = c.core.frames.RecvRing;
  const auto ended = [&] { return table.Ended(); };
  const auto tick = [&] {
    core::TimerBong_Timer(c);
    Require(ring.read % core::FrameSize == 0);
  };

  QByteArrayView input(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
  Piece piece;
  while (!ended() && NextPiece(input, piece)) {
    for (int copy = 0; copy < piece.copies && !ended(); ++copy) {
      const bool overflows = ring.Waiting() + piece.bytes.size() >= core::RingSize;
      core::StoreReceivedBytes(c, piece.bytes);
      Require(ended() == overflows);
      for (int i = 0; i < piece.ticks && !ended(); ++i) tick();
    }
  }
  for (int i = 0; i < DrainTicks && !ended() && core::FrameWaiting(c); ++i) tick();
  return 0;
}
