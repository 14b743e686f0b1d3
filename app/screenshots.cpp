#include "app/screenshots.h"

#include <QDir>
#include <QImage>

#include "app/client.h"

namespace {
constexpr int kMaxShots = 150;  // the demo's whole hand
constexpr int kShotIntervalMs = 1000;
}  // namespace

Screenshots::Screenshots(Client& c) : c_(c), timer_(c.sys.clock) {
  const QString folder = qEnvironmentVariable("DUNMERE_SCREENSHOTS");
  if (folder.isEmpty() || !QDir().mkpath(folder)) return;
  folder_ = folder;
  timer_.OnTimer = [this] { Take(); };
  timer_.SetInterval(kShotIntervalMs);
  timer_.SetEnabled(true);
  c_.sys.clock.OnSleep = [this](int) { Take(); };
}

Screenshots::~Screenshots() {
  if (!folder_.isEmpty()) c_.sys.clock.OnSleep = nullptr;
}

void Screenshots::Take() {
  if (shot_ >= kMaxShots) {
    timer_.SetEnabled(false);
    return;
  }
  if (c_.main.form.Visible())
    c_.main.form.Grab().save(
        QStringLiteral("%1/table-%2.png").arg(folder_).arg(shot_++, 3, 10, QLatin1Char('0')));
}
