#pragma once
// Start-up as scripts/bench measures it, for the client and the bare window alike: with
// DUNMERE_FIRST_PAINT set to a file, the wall-clock time of the window's first paint
// (nanoseconds since the epoch) is written there once.

#include <QEvent>
#include <QFile>
#include <QObject>
#include <QWidget>
#include <chrono>

class FirstPaintProbe final : public QObject {
 public:
  explicit FirstPaintProbe(QWidget* window) : file_(qEnvironmentVariable("DUNMERE_FIRST_PAINT")) {
    if (!file_.isEmpty() && window) window->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      const auto now = std::chrono::system_clock::now().time_since_epoch();
      QFile out(file_);
      if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write(QByteArray::number(static_cast<qint64>(
            std::chrono::duration_cast<std::chrono::nanoseconds>(now).count())));
    }
    return false;
  }

 private:
  QString file_;
};
