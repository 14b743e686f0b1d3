#include "app/screenshots.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include "app/client.h"
#include "shell/chat.h"
#include "shell/chat_log.h"
#include "shell/hover.h"
#include "shell/phrases.h"
#include "shell/player_card.h"
#include "shell/sound_settings.h"

namespace {

// A window that has not been built yet is not shown either.
template <typename Window>
const platform::Form* FormIfBuilt(const BuiltWhenUsed<Window>& window) {
  const Window* built = window.IfBuilt();
  return built ? &built->form : nullptr;
}

// The table with the dialog windows that lie over it, where the player sees them.
QImage TableWithWindows(const Client& c) {
  QImage shot = c.main.form.Grab();
  QPainter p(&shot);
  for (const platform::Form* window :
       {FormIfBuilt(c.talk), FormIfBuilt(c.huifu), FormIfBuilt(c.VosSet),
        FormIfBuilt(c.Information), FormIfBuilt(c.Score)}) {
    if (window && window->Visible())
      p.drawImage(QPointF(window->Left() - c.main.form.Left(), window->Top() - c.main.form.Top()),
                  window->Grab());
  }
  return shot;
}

}  // namespace

// The demo's player answers the private line it was sent: the chat log is opened, a reply
// to the sender started from the portrait, a quick phrase sent, and the sound settings
// looked at; then the pointer lights a phrase button and rests on the left player's portrait,
// which opens the player card; one step a second, so that every window is seen once.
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
        c.huifu->List1.SetListIndex(0);
        break;
      case 4:
        shell::huifu_List1_DblClick(c);
        shell::ToggleSoundSettings(c);
        break;
      case 6:
        shell::ToggleSoundSettings(c);
        shell::imgword1_MouseMove(c);
        break;
      case 8:
        shell::imgLocation_MouseMove(c);
        shell::Tou_MouseMove(c, 1);
        break;
      case 10:
        shell::HidePlayerCard(c);
        break;
      default:
        break;
    }
  }

 private:
  static bool PrivateLineArrived(const Client& c) {
    const TalkForm* talk = c.talk.IfBuilt();
    if (!talk) return false;
    for (int i = 0; i < talk->Text1.ListCount(); ++i)
      if (talk->Text1.List(i).contains(QStringLiteral("对你说道："))) return true;
    return false;
  }
  int step_ = 0;
};

namespace {
constexpr int MaxShots = 240;  // the demo's two hands
constexpr int ShotIntervalMs = 1000;
}  // namespace

Screenshots::Screenshots(Client& c)
    : c_(c), demo_player_(std::make_unique<DemoPlayer>()), timer_(c.sys.clock) {
  const QString folder = qEnvironmentVariable("DUNMERE_SCREENSHOTS");
  if (folder.isEmpty() || !QDir().mkpath(folder)) return;
  folder_ = folder;
  timer_.OnTimer = [this] {
    if (c_.main.form.Visible()) demo_player_->Step(c_);
    Take();
  };
  timer_.SetInterval(ShotIntervalMs);
  timer_.SetEnabled(true);
  c_.sys.clock.OnSleep = [this](int) { Take(); };
}

Screenshots::~Screenshots() {
  if (!folder_.isEmpty()) c_.sys.clock.OnSleep = nullptr;
}

void Screenshots::Take() {
  if (shot_ >= MaxShots) {
    timer_.SetEnabled(false);
    return;
  }
  if (c_.main.form.Visible())
    TableWithWindows(c_).save(
        QStringLiteral("%1/table-%2.png").arg(folder_).arg(shot_++, 3, 10, QLatin1Char('0')));
  // The results table once per new row of it.
  if (c_.Hero->Num.ListCount() > resultRows_) {
    resultRows_ = c_.Hero->Num.ListCount();
    c_.Hero->form.Grab().save(QStringLiteral("%1/results-%2.png").arg(folder_).arg(resultRows_));
  }
}
