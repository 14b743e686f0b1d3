#include "app/screenshots.h"

#include <QDir>
#include <QPainter>
#include <QTimer>

#include "app/client.h"
#include "shell/chat.h"
#include "shell/chat_log.h"
#include "shell/phrases.h"
#include "shell/sound_settings.h"

namespace {

// The table with the dialog windows that lie over it, where the player sees them.
QImage TableWithWindows(Client& c) {
  QImage shot = c.main.form.Grab();
  QPainter p(&shot);
  for (platform::Form* window : {&c.talk.form, &c.huifu.form, &c.VosSet.form}) {
    if (window->Visible())
      p.drawImage(QPointF(window->Left() - c.main.form.Left(), window->Top() - c.main.form.Top()),
                  window->Grab());
  }
  return shot;
}

// The demo's player answers the private line it was sent: the chat log is opened, a reply
// to the sender started from the portrait, a quick phrase sent, and the sound settings
// looked at, one step a shot, so that every window is seen once.
class DemoPlayer {
 public:
  void Step(Client& c) {
    if (step_ == 0 && !PrivateLineArrived(c)) return;
    switch (step_++) {
      case 0:
        shell::ShowChatLog(c, shell::ChatLogPlace::ByChatBox);
        break;
      case 2:
        shell::Tou_Click(c, 2);
        shell::imgword1_Click(c);
        c.huifu.List1.SetListIndex(0);
        break;
      case 4:
        shell::huifu_List1_DblClick(c);
        shell::ToggleSoundSettings(c);
        break;
      case 6:
        shell::ToggleSoundSettings(c);
        break;
      default:
        break;
    }
  }

 private:
  static bool PrivateLineArrived(const Client& c) {
    for (int i = 0; i < c.talk.Text1.ListCount(); ++i)
      if (c.talk.Text1.List(i).contains(QStringLiteral("对你说道："))) return true;
    return false;
  }
  int step_ = 0;
};

}  // namespace

void StartScreenshots(Client& c) {
  const QString folder = qEnvironmentVariable("DUNMERE_SCREENSHOTS");
  if (folder.isEmpty() || !QDir().mkpath(folder)) return;
  constexpr int kMaxShots = 150;                   // the demo's whole hand
  auto* timer = new QTimer(c.main.form.Widget());  // owned by the window
  QObject::connect(
      timer, &QTimer::timeout, [&c, folder, timer, shot = 0, player = DemoPlayer()]() mutable {
        if (c.main.form.Visible()) {
          player.Step(c);
          TableWithWindows(c).save(
              QStringLiteral("%1/table-%2.png").arg(folder).arg(shot++, 3, 10, QLatin1Char('0')));
        }
        if (shot >= kMaxShots) timer->stop();
      });
  timer->start(1000);
}
