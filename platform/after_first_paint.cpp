/*
 * Runs the given work once from the event loop, at whichever comes first: the window's first paint
 * or the deadline.
 */
#include "platform/after_first_paint.h"

#include <QEvent>
#include <QWidget>

namespace platform {

AfterFirstPaint::AfterFirstPaint(QWidget* window, std::function<void()> work, int latestMs)
    : work_(std::move(work)) {
  window->installEventFilter(this);
  latest_.setSingleShot(true);
  connect(&latest_, &QTimer::timeout, this, [this] { Run(); });
  latest_.start(latestMs);
}

bool AfterFirstPaint::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint) {
    watched->removeEventFilter(this);
    // Queued, so that the paint, the window's children's included, is done first.
    QMetaObject::invokeMethod(
        this, [this] { Run(); }, Qt::QueuedConnection);
  }
  return false;
}

void AfterFirstPaint::Run() {
  latest_.stop();
  // work_ is emptied before the call, so when both the paint and the timer lead here, the second
  // Run finds nothing to do.
  if (auto work = std::exchange(work_, {})) work();
}

}  // namespace platform
