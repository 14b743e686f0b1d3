#pragma once
// Time as the program sees it: tick counts, the time of day, blocking sleeps, the
// event-processing wait and timers. Production runs on the real clock; tests run on a
// TestClock that moves only when the test or a wait moves it.

#include <QtGlobal>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace platform {

class Clock;

// A form timer: fires `OnTimer` every `Interval` ms while enabled. Enabling it, or
// changing the interval while it runs, starts a fresh period from now.
class Timer {
 public:
  explicit Timer(Clock& clock);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  int Interval() const { return interval_; }
  void SetInterval(int ms);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);

  std::function<void()> OnTimer;

 private:
  friend class Clock;
  friend class TestClock;
  friend class RealClock;
  void Fire();

  Clock& clock_;
  int interval_ = 0;
  bool enabled_ = false;
};

class Clock {
 public:
  virtual ~Clock() = default;

  // Milliseconds since the clock started; monotonic, never goes back.
  virtual qint64 MonotonicMs() const = 0;
  // Local time of day in seconds since midnight (wraps at midnight).
  virtual double SecondsSinceMidnight() const = 0;
  // Blocks the thread: no timer, socket or window event is handled meanwhile.
  virtual void Sleep(int ms) = 0;
  // Handles every pending event once (timers that are due, sockets, window messages).
  virtual void DoEvents() = 0;
  // One turn of an event-processing wait: handles events as DoEvents does, but sleeps until
  // the next one comes or the monotonic clock reaches `untilMs`, whichever is first.
  virtual void WaitForEvents(qint64 untilMs) = 0;

  uint32_t GetTickCount() const { return static_cast<uint32_t>(MonotonicMs() + tickBase_); }

  // Runs as a Sleep of `ms` begins: what an observer of the window (the demo's screenshots)
  // sees of a blocking pause, since no timer can fire in one.
  std::function<void(int ms)> OnSleep;
  uint32_t timeGetTime() const { return GetTickCount(); }

 protected:
  friend class Timer;
  // A timer was enabled, disabled, re-timed or destroyed.
  virtual void TimerChanged(Timer& timer) = 0;
  virtual void TimerGone(Timer& timer) = 0;

  // Tick counts start as if the machine had been up a while, like the real ones.
  qint64 tickBase_ = 1000000;
};

// The real clock: Qt timers and the process's steady clock.
class RealClock final : public Clock {
 public:
  RealClock();
  ~RealClock() override;
  qint64 MonotonicMs() const override;
  double SecondsSinceMidnight() const override;
  void Sleep(int ms) override;
  void DoEvents() override;
  void WaitForEvents(qint64 untilMs) override;

 protected:
  void TimerChanged(Timer& timer) override;
  void TimerGone(Timer& timer) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The test clock: time stands still until Advance() or a wait (DoEvents, Sleep) moves it.
// Due timers fire in order of their due time, ties in the order they were armed.
class TestClock final : public Clock {
 public:
  // `startOfDaySeconds` is the time of day at the clock's start.
  explicit TestClock(double startOfDaySeconds = 12 * 3600.0);
  qint64 MonotonicMs() const override { return now_; }
  double SecondsSinceMidnight() const override;
  // Moves time forward without firing anything: the thread was blocked.
  void Sleep(int ms) override;
  // Handles pending Qt events (sockets, window messages), then moves time by `WaitStepMs`
  // firing every timer that falls due on the way.
  void DoEvents() override;
  // Nothing comes on its own on the test clock: a turn is a DoEvents step.
  void WaitForEvents(qint64) override { DoEvents(); }

  // Moves time forward by `ms`, firing due timers in order; pending Qt events are handled
  // before each timer fires.
  void Advance(qint64 ms);
  // Fires the timers that are due now, without moving time.
  void FireDue() { Advance(0); }

  qint64 WaitStepMs = 1;
  // Total time spent in Sleep() (what a test checks for blocking pauses).
  qint64 SleptMs() const { return slept_; }

 protected:
  void TimerChanged(Timer& timer) override;
  void TimerGone(Timer& timer) override;

 private:
  struct Due {
    qint64 at;
    uint64_t order;
  };
  bool NextDue(qint64 limit, Timer*& timer);

  qint64 now_ = 0;
  qint64 slept_ = 0;
  double startOfDay_;
  uint64_t armCount_ = 0;
  std::map<Timer*, Due> due_;
};

}  // namespace platform
