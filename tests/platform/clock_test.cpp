#include "platform/clock.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <ctime>

#include <string>
#include <vector>

namespace {

using platform::TestClock;
using platform::Timer;

// Ties go to the timer armed first: twin was armed at 0, fast re-armed itself at 50.
TEST(TestClock, FiresDueTimersInOrderOfDueTimeThenArming) {
  TestClock clock;
  std::vector<std::string> fired;
  Timer fast(clock), slow(clock), twin(clock);
  fast.OnTimer = [&] { fired.push_back("fast@" + std::to_string(clock.MonotonicMs())); };
  slow.OnTimer = [&] { fired.push_back("slow@" + std::to_string(clock.MonotonicMs())); };
  twin.OnTimer = [&] { fired.push_back("twin@" + std::to_string(clock.MonotonicMs())); };
  fast.SetInterval(50);
  slow.SetInterval(120);
  twin.SetInterval(100);
  fast.SetEnabled(true);
  slow.SetEnabled(true);
  twin.SetEnabled(true);
  clock.Advance(150);
  EXPECT_EQ(fired, (std::vector<std::string>{"fast@50", "twin@100", "fast@100", "slow@120",
                                             "fast@150"}));
}

TEST(TestClock, TimerStoppedByItsOwnHandlerFiresOnce) {
  TestClock clock;
  int count = 0;
  Timer t(clock);
  t.OnTimer = [&] {
    ++count;
    t.SetEnabled(false);
  };
  t.SetInterval(10);
  t.SetEnabled(true);
  clock.Advance(100);
  EXPECT_EQ(count, 1);
}

TEST(TestClock, ReenablingStartsAFreshPeriod) {
  TestClock clock;
  std::vector<qint64> at;
  Timer t(clock);
  t.OnTimer = [&] { at.push_back(clock.MonotonicMs()); };
  t.SetInterval(50);
  t.SetEnabled(true);
  clock.Advance(30);
  t.SetEnabled(false);
  t.SetEnabled(true);
  clock.Advance(60);
  EXPECT_EQ(at, (std::vector<qint64>{80}));
}

TEST(TestClock, SleepMovesTimeWithoutFiringAndWaitsFire) {
  TestClock clock;
  int count = 0;
  Timer t(clock);
  t.OnTimer = [&] { ++count; };
  t.SetInterval(50);
  t.SetEnabled(true);
  clock.Sleep(400);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(clock.SleptMs(), 400);
  // The next wait catches up once per due time, as a blocked message loop would.
  clock.DoEvents();
  EXPECT_EQ(count, 1);
}

TEST(TestClock, TimeOfDayWrapsAtMidnightWhileTicksKeepRising) {
  TestClock clock(86399.5);
  const uint32_t before = clock.GetTickCount();
  clock.Advance(1000);
  EXPECT_NEAR(clock.SecondsSinceMidnight(), 0.5, 1e-9);
  EXPECT_EQ(clock.GetTickCount() - before, 1000u);
}

double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

// A wait that processes events sleeps between them: an event that comes in the middle is
// handled, the wait ends at its deadline, and the thread has not spun meanwhile.
TEST(RealClock, WaitForEventsSleepsUntilAnEventOrTheDeadline) {
  platform::RealClock clock;
  constexpr qint64 kWaitMs = 120;
  int fired = 0;
  Timer middle(clock);
  middle.OnTimer = [&] {
    ++fired;
    middle.SetEnabled(false);
  };
  middle.SetInterval(40);
  middle.SetEnabled(true);
  const double cpuBefore = ProcessCpuMs();
  const qint64 until = clock.MonotonicMs() + kWaitMs;
  int turns = 0;
  while (clock.MonotonicMs() < until) {
    clock.WaitForEvents(until);
    ++turns;
  }
  const double cpuMs = ProcessCpuMs() - cpuBefore;
  EXPECT_EQ(fired, 1);
  EXPECT_GE(clock.MonotonicMs(), until);
  // A spinning wait takes thousands of turns and about the whole wait in CPU.
  EXPECT_LT(turns, 20);
  EXPECT_LT(cpuMs, kWaitMs / 2.0);
}

}  // namespace
