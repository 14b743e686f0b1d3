#include "app/screenshots.h"

#include <QDir>
#include <QTimer>

#include "app/client.h"

void StartScreenshots(Client& c) {
  const QString folder = qEnvironmentVariable("DUNMERE_SCREENSHOTS");
  if (folder.isEmpty() || !QDir().mkpath(folder)) return;
  constexpr int kMaxShots = 150;  // the demo's whole hand
  auto* timer = new QTimer(c.main.form.Widget());  // owned by the window
  QObject::connect(timer, &QTimer::timeout, [&c, folder, timer, shot = 0]() mutable {
    if (c.main.form.Visible())
      c.main.form.Grab().save(QStringLiteral("%1/table-%2.png").arg(folder).arg(shot++, 3, 10, QLatin1Char('0')));
    if (shot >= kMaxShots) timer->stop();
  });
  timer->start(1000);
}
