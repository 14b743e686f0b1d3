#include "app/screenshots.h"

#include <QDir>
#include <QPainter>
#include <QTimer>

#include "app/client.h"

namespace {

// The table as the player sees it: the sheet's window lies over it where it is shown.
QImage TableView(Client& c) {
  QImage shot = c.main.form.Grab();
  const platform::Form& sheet = c.Score.form;
  if (!sheet.Visible()) return shot;
  QPainter p(&shot);
  p.setOpacity(200 / 255.0);
  p.drawImage(QPointF(sheet.Left() - c.main.form.Left(), sheet.Top() - c.main.form.Top()),
              sheet.Grab());
  return shot;
}

}  // namespace

void StartScreenshots(Client& c) {
  const QString folder = qEnvironmentVariable("DUNMERE_SCREENSHOTS");
  if (folder.isEmpty() || !QDir().mkpath(folder)) return;
  constexpr int kMaxShots = 240;                   // the demo's two hands
  auto* timer = new QTimer(c.main.form.Widget());  // owned by the window
  QObject::connect(timer, &QTimer::timeout, [&c, folder, timer, shot = 0, rows = 0]() mutable {
    if (c.main.form.Visible())
      TableView(c).save(
          QStringLiteral("%1/table-%2.png").arg(folder).arg(shot, 3, 10, QLatin1Char('0')));
    // The results table once per new row of it.
    if (c.Hero.Num.ListCount() > rows) {
      rows = c.Hero.Num.ListCount();
      c.Hero.form.Grab().save(QStringLiteral("%1/results-%2.png").arg(folder).arg(rows));
    }
    if (++shot >= kMaxShots) timer->stop();
  });
  timer->start(1000);
}
