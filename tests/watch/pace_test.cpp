// A spectator fed a whole hand at the pace of four fast players: a frame every 150 ms,
// each turn a draw, a discard and three passes. The view's pauses (a second per discard,
// two per claim bubble) must neither lose a frame nor leave the view far behind the table.
#include <gtest/gtest.h>

#include <iostream>

#include "tests/watch/watch_table.h"

namespace watch_tests {
namespace {

struct Timed {
  qint64 due;
  QByteArray frame;
};

std::vector<Timed> FastHand(qint64 start) {
  std::vector<Timed> frames;
  qint64 at = start;
  const auto add = [&](QByteArray f) { frames.push_back({at += 150, std::move(f)}); };
  for (int turn = 0; turn < 40; ++turn) {
    const int seat = 1 << (turn % 4);
    add(Frame(5, seat, {0, 0, 0, Dots(1 + turn % 9)}));
    add(Frame(2, seat, {0, 0, 0, Dots(1 + turn % 9)}));
    for (int other = 1; other <= 8; other <<= 1)
      if (other != seat) add(Frame(7, other, {1}));
  }
  return frames;
}

TEST(WatchPace, AWholeFastHandLosesNoFrameAndEndsCloseBehindTheTable) {
  WatchTable w;
  auto& c = w.c;
  std::vector<int> thirteen;
  for (int r = 1; r <= 9; ++r) thirteen.push_back(Chars(r));
  for (int r = 1; r <= 4; ++r) thirteen.push_back(Bamboo(r));
  w.Snap({{{1, 0, 53, 135, {}, thirteen},
           {8, 0, 53, 135, {}, thirteen},
           {4, 0, 53, 135, {}, thirteen},
           {2, 0, 53, 135, {}, thirteen}}});
  ASSERT_TRUE(c.watch.SnapshotDone);

  const std::vector<Timed> hand = FastHand(w.t.clock.MonotonicMs());
  size_t delivered = 0;
  int largestBacklog = 0;
  int discardsLaid = 0;
  qint64 lastTaken = 0;
  const int cursor0 = w.Seat(0).DiscardX;
  // The socket hands over whatever has arrived whenever the thread takes events.
  while (!w.t.process.Ended() &&
         (delivered < hand.size() || c.core.frames.RecvRing.Waiting() > 0)) {
    while (delivered < hand.size() && hand[delivered].due <= w.t.clock.MonotonicMs())
      core::StoreReceivedBytes(c, hand[delivered++].frame);
    largestBacklog = std::max(largestBacklog, c.core.frames.RecvRing.Waiting() / core::FrameSize);
    lastTaken = w.t.clock.MonotonicMs();
    w.t.Ticks(1);
  }
  // When the table's last frame was taken up; its own pause comes after.
  const qint64 behind = lastTaken - hand.back().due;
  for (int rel = 0; rel < 4; ++rel) discardsLaid += w.Seat(rel).ConcealedCount == 13 ? 10 : 0;
  std::cout << "[ figures  ] " << hand.size() << " frames, largest backlog " << largestBacklog
            << " frames, the hand ended " << behind << " ms behind the table\n";
  EXPECT_FALSE(w.t.process.Ended());
  EXPECT_EQ(discardsLaid, 40);  // every draw and discard shown: each seat holds 13 again
  EXPECT_NE(w.Seat(0).DiscardX, cursor0);
  EXPECT_LE(behind, 2000);
}

}  // namespace
}  // namespace watch_tests
