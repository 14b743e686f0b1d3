#include "shell/hot_keys.h"

#include "app/client.h"
#include "core/lobby_link.h"
#include "results/score_windows.h"
#include "shell/exit_dialogs.h"
#include "shell/floating_windows.h"
#include "shell/item_plugin_calls.h"
#include "shell/player_card.h"

namespace shell {

namespace {

bool FunctionKey(int keyCode) { return keyCode >= vbKeyF1 && keyCode <= vbKeyF6; }

// The keys Form_KeyDown tells the plug-in of: F1 to F6, but F2 to F6 not while the chat box
// has the focus, as it passes those on itself.
bool FormPassesKey(const Client& c, int keyCode) {
  return FunctionKey(keyCode) && (keyCode == vbKeyF1 || !ChatHasFocus(c));
}

// Where the full hide sets the answer time: the table's own F1 does it after the window is
// minimised, the ticker's and the chat box's before.
enum class AnswerTime { BeforeMinimising, AfterMinimising };

// The full hide: every window over the table goes, the clock answers at once.
void FullHide(Client& c, bool tellPlugin, AnswerTime answerTime) {
  c.shell.HiddenAutoPlay = true;
  UnloadPlayerCard(c);
  HideChatAndSettings(c);
  UnloadExitDialog(c);
  results::HideResultWindows(c);
  if (answerTime == AnswerTime::BeforeMinimising) c.play.ActionTime = 0;
  if (tellPlugin) {
    // Told by value: the key it may hand back changes nothing here.
    int key = vbKeyF1;
    ItemPlugin_SetKeyDown(c, key);
  }
  c.main.form.SetWindowState(vbMinimized);
  if (answerTime == AnswerTime::AfterMinimising) c.play.ActionTime = 0;
  core::MinimizeLobby(c);
}

}  // namespace

void Pic1_KeyDown(Client& c, int& keyCode, int shift, bool previewed) {
  if (keyCode == vbKeyEscape) {
    ItemPlugin_SetBankStateFromKey(c);
    return ToggleExitDialog(c);
  }
  if (keyCode == vbKeyF1 && shift == 0) FullHide(c, !previewed, AnswerTime::AfterMinimising);
  ChatLogKey(c, keyCode);
}

void Sysmsg_KeyDown(Client& c, int& keyCode, int, bool previewed) {
  if (keyCode == vbKeyF1) FullHide(c, !previewed, AnswerTime::BeforeMinimising);
}

void Chat_KeyDown(Client& c, int& keyCode, int, bool previewed) {
  if (FunctionKey(keyCode) && !(previewed && FormPassesKey(c, keyCode)))
    ItemPlugin_SetKeyDown(c, keyCode);
  if (keyCode == vbKeyF1) FullHide(c, false, AnswerTime::BeforeMinimising);
}

void Form_KeyDown(Client& c, int& keyCode, int) {
  if (FormPassesKey(c, keyCode)) ItemPlugin_SetKeyDown(c, keyCode);
  if (keyCode != vbKeyF1) return;
  c.shell.HiddenAutoPlay = true;
  UnloadPlayerCard(c);
  HideChatWindows(c);
  c.main.form.SetWindowState(vbMinimized);
  core::MinimizeLobby(c);
}

void Form_Resize(Client& c) {
  if (c.main.form.WindowState() == vbMinimized) return;
  c.main.form.BringToFront();
  if (c.shell.HiddenAutoPlay) {
    c.play.ActionTime = c.play.LoginActionTime;
    c.shell.HiddenAutoPlay = false;
  }
  core::MinimizeLobby(c);
  c.play.TimeoutCount = 0;
  ItemPlugin_FixBuffPos(c);
}

}  // namespace shell
