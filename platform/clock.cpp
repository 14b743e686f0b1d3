/*
 * Connects form timers to a source of time. A change to a Timer's interval or enabled state goes
 * to its Clock, which starts a fresh period or disarms it, and the Timer's destructor takes it
 * off, so the clock must outlive its timers. RealClock gives each timer a QTimer and leaves the
 * firing to Qt's event loop. TestClock keeps a table of due times instead, and Advance steps its
 * own time from one to the next.
 */
#include "platform/clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTime>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

Timer::Timer(Clock& clock) : clock_(clock) {}

Timer::~Timer() { clock_.TimerGone(*this); }

void Timer::SetInterval(int ms) {
  interval_ = ms;
  clock_.TimerChanged(*this);
}

void Timer::SetEnabled(bool on) {
  enabled_ = on;
  clock_.TimerChanged(*this);
}

void Timer::Fire() {
  if (enabled_ && OnTimer) OnTimer();
}

// ---- RealClock

struct RealClock::Impl {
  QElapsedTimer elapsed;
  std::map<Timer*, std::unique_ptr<QTimer>> timers;
};

RealClock::RealClock() : impl_(std::make_unique<Impl>()) { impl_->elapsed.start(); }
RealClock::~RealClock() = default;

qint64 RealClock::MonotonicMs() const { return impl_->elapsed.elapsed(); }

double RealClock::SecondsSinceMidnight() const {
  return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

void RealClock::Sleep(int ms) {
  if (ms <= 0) return;
  if (OnSleep) OnSleep(ms);
  QThread::msleep(static_cast<unsigned long>(ms));
}

void RealClock::DoEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void RealClock::WaitForEvents(qint64 untilMs) {
  const qint64 left = untilMs - MonotonicMs();
  // A deadline already reached still gets one pass over the pending events, so a caller that is
  // late does not starve them.
  if (left <= 0) {
    DoEvents();
    return;
  }
  // The dispatcher blocks until an event comes; this timer is the event at the deadline.
  // A local one, so that a wait nested in a handler does not cut the outer wait's short.
  QTimer wake;
  wake.setSingleShot(true);
  wake.setTimerType(Qt::PreciseTimer);
  wake.start(static_cast<int>(std::min<qint64>(left, std::numeric_limits<int>::max())));
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void RealClock::TimerChanged(Timer& timer) {
  // The first change of a timer makes an empty slot here, filled just below; later changes reuse
  // the same QTimer.
  auto& qt = impl_->timers[&timer];
  if (!qt) {
    qt = std::make_unique<QTimer>();
    qt->setTimerType(Qt::PreciseTimer);
    QObject::connect(qt.get(), &QTimer::timeout, [&timer] { timer.Fire(); });
  }
  qt->stop();
  // An interval of 0 disables a form timer.
  if (timer.Enabled() && timer.Interval() > 0) qt->start(timer.Interval());
}

void RealClock::TimerGone(Timer& timer) { impl_->timers.erase(&timer); }

// ---- TestClock

TestClock::TestClock(double startOfDaySeconds) : startOfDay_(startOfDaySeconds) {}

double TestClock::SecondsSinceMidnight() const {
  // The remainder wraps at midnight: a start of 86399 s and 2000 ms gone give 1.0.
  return std::fmod(startOfDay_ + now_ / 1000.0, 86400.0);
}

void TestClock::Sleep(int ms) {
  if (ms <= 0) return;
  if (OnSleep) OnSleep(ms);
  now_ += ms;
  slept_ += ms;
}

void TestClock::DoEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  Advance(WaitStepMs);
}

void TestClock::TimerChanged(Timer& timer) {
  if (timer.Enabled() && timer.Interval() > 0)
    due_[&timer] = Due{now_ + timer.Interval(), armCount_++};
  else
    due_.erase(&timer);
}

void TestClock::TimerGone(Timer& timer) { due_.erase(&timer); }

bool TestClock::NextDue(qint64 limit, Timer*& timer) {
  timer = nullptr;
  const Due* best = nullptr;
  for (auto& [t, d] : due_) {
    if (d.at > limit) continue;
    // The map is ordered by address, which says nothing about time, so the whole table is
    // searched; equal due times go to the lower arming number.
    if (!best || d.at < best->at || (d.at == best->at && d.order < best->order)) {
      best = &d;
      timer = t;
    }
  }
  return timer != nullptr;
}

// A 10 ms timer armed at 0 fires at 10 and 20 during Advance(25), which ends at 25 with the next
// firing due at 30.
void TestClock::Advance(qint64 ms) {
  const qint64 target = now_ + ms;
  Timer* timer = nullptr;
  for (;;) {
    // Pending events first: they may stop, re-time or destroy timers, and `due_` follows.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (!NextDue(target, timer)) break;
    Due& d = due_[timer];
    // After a Sleep the due time may lie in the past, and time must not go back. A 10 ms timer
    // slept over until 35 fires once at 35 and is next due at 45.
    if (d.at > now_) now_ = d.at;
    // Re-armed before the handler runs, since the handler may stop, re-time or destroy the timer,
    // and d may then refer to an erased entry.
    d = Due{now_ + timer->Interval(), armCount_++};
    timer->Fire();
  }
  // A handler that slept or advanced the clock itself may have carried time beyond the target
  // already.
  if (target > now_) now_ = target;
}

}  // namespace platform
