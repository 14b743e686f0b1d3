/*
 * Turns clicks and pointer moves on the nine toolbar buttons into actions. AnNiu_Click picks the
 * action by button index, and the score sheet and results windows each hide the other before
 * showing. The ready button carries state between calls: ButtonDown blocks a second press, and
 * HoverReset together with the hand number decides which hover picture AnNiu_MouseMove loads.
 */
#include "shell/toolbar.h"

#include "app/client.h"
#include "core/leaving.h"
#include "core/ready_left.h"
#include "results/score_windows.h"
#include "shell/chat.h"
#include "shell/chat_log.h"
#include "shell/exit_dialogs.h"
#include "shell/floating_windows.h"
#include "shell/hot_keys.h"
#include "shell/item_plugin_calls.h"
#include "shell/sound_settings.h"
#include "table/picture_resources.h"

namespace shell {

namespace {

constexpr int ReadyButton = 2;
constexpr int ContinuePicture = 6;
const QString RulesPath = QStringLiteral("/gameinfo/dnmj/index.php");

void LoadButtonPicture(Client& c, int button, int picture) {
  table::LoadGifResource(c, c.table.ButtonGifIds[picture].toInt(), QStringLiteral("GIF"),
                         c.main.AnNiu.at(button));
}

// Centred over the table surface, in screen pixels.
void ShowOverTable(Client& c, platform::Form& form) {
  // Pic1's position counts from the main form and the form's from the screen, so both offsets are
  // added. A 200 wide form over an 800 wide Pic1 starts 300 in from its left edge.
  const auto& m = c.main;
  form.Move((m.Pic1.Width() - form.Width()) / 2 + m.Pic1.Left() + m.form.Left(),
            (m.Pic1.Height() - form.Height()) / 2 + m.Pic1.Top() + m.form.Top(), form.Width(),
            form.Height());
  form.Show();
}

void Ready(Client& c) {
  // Tested before ButtonDown, so leaving a finished table works even while the button counts as
  // pressed.
  if (c.core.LeaveOnReady) return core::ReturnToLobby(c);
  if (c.table.ButtonDown[ReadyButton]) return;
  c.shell.HoverReset = false;
  LoadButtonPicture(c, ReadyButton, ContinuePicture);
  c.main.OK.at(0).SetVisible(true);
  c.main.OK.at(0).ZOrder(0);
  // Set before DeclareReady, so that whatever it sets off already finds the button pressed and the
  // ready timer off.
  c.table.ButtonDown[ReadyButton] = true;
  c.core.ReadyPressed = true;
  c.core.tasks.ReadyTimerOn = false;
  core::DeclareReady(c);
}

void Hide(Client& c) {
  c.main.form.SetWindowState(vbMinimized);
  results::HideResultWindows(c);
  HideChatAndSettings(c);
  // Continues as if F1 had been pressed, so the button and the key share one handler.
  int key = vbKeyF1;
  Form_KeyDown(c, key, 0);
}

void ScoreSheet(Client& c) {
  // IfBuilt spares building the results form merely to hide it.
  if (HeroForm* hero = c.Hero.IfBuilt()) hero->form.Hide();
  if (c.Score->form.Visible()) return c.Score->form.Hide();
  // The sheet of the hand before a running one, else of the last, is loaded here once the
  // score-sheet history can be read back.
  ShowOverTable(c, c.Score->form);
}

void Results(Client& c) {
  if (ScoreForm* score = c.Score.IfBuilt()) score->form.Hide();
  if (c.Hero->form.Visible()) return c.Hero->form.Hide();
  ShowOverTable(c, c.Hero->form);
}

// The rules page lies on the game's web site; the setting may name the site without
// its scheme.
QString RulesPage(const Client& c) {
  const QString& site = c.settings.WebSite;
  const bool hasScheme =
      site.startsWith(QLatin1String("http://")) || site.startsWith(QLatin1String("https://"));
  // RulesPath brings its own leading slash, so the site is joined to it as it stands.
  return (hasScheme ? site : QStringLiteral("http://") + site) + RulesPath;
}

}  // namespace

void AnNiu_Click(Client& c, int index) {
  switch (index) {
    case 0:
      return SendChatBox(c);
    case 1:
      return ToggleChatLog(c, ChatLogPlace::ByToolbar);
    case ReadyButton:
      return Ready(c);
    case 3:
      ToggleSoundSettings(c);
      return ItemPlugin_SetBankState(c);
    case 4:
      return Hide(c);
    case 5:
      ScoreSheet(c);
      return ItemPlugin_SetBankState(c);
    case 6:
      Results(c);
      return ItemPlugin_SetBankState(c);
    case 7:
      return c.sys.process.OpenInBrowser(RulesPage(c));
    case 8:
      ItemPlugin_SetBankState(c);
      return ToggleExitDialog(c);
    default:
      return;
  }
}

void AnNiu_MouseMove(Client& c, int index) {
  if (index < 0 || index > 8 || c.table.ButtonHover[index]) return;
  c.table.ButtonHover[index] = true;
  // Buttons 0 and 1 use entries 1 and 3. Ready has two hover pictures, 5 before the first hand
  // while HoverReset holds and 7 otherwise, which shifts the later buttons by two: button 3 uses
  // 9, button 8 uses 19.
  const int hover = index < 2              ? 2 * index + 1
                    : index == ReadyButton ? (c.core.HandNo < 1 && c.shell.HoverReset ? 5 : 7)
                                           : 2 * index + 3;
  LoadButtonPicture(c, index, hover);
}

}  // namespace shell
