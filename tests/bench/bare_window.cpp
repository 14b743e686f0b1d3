// The yardstick of the idle measurement: a bare Qt window with a 50 ms timer, which is
// what the client at rest amounts to on the event loop.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "app/first_paint.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(1024, 768);
  FirstPaintProbe firstPaint(&window);
  window.show();
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, [] {});
  tick.start(50);
  return QApplication::exec();
}
