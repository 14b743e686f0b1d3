#include "tools/practice-server/event_wait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

namespace practice {

void EnsureApplication() {
  static int argc = 1;
  static char name[] = "practice";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) static QCoreApplication app(argc, argv);
}

bool ProcessEventsUntil(const std::function<bool()>& done, int boundMs) {
  if (done()) return true;
  const QDeadlineTimer deadline(boundMs);
  QEventLoop loop;
  QTimer poll;
  // The loop sleeps until events come; the poll looks at the condition every few ms.
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (done() || deadline.hasExpired()) loop.quit();
  });
  poll.start(2);
  loop.exec();
  return done();
}

}  // namespace practice
