#pragma once
// Work that can wait until a window is on the screen: it runs on the event loop once the
// window has been painted for the first time, or after `latestMs` should the window not be
// painted (a window started minimised).

#include <QObject>
#include <QTimer>
#include <functional>

class QWidget;

namespace platform {

class AfterFirstPaint final : public QObject {
 public:
  AfterFirstPaint(QWidget* window, std::function<void()> work, int latestMs = 1000);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Run();

  std::function<void()> work_;
  QTimer latest_;
};

}  // namespace platform
