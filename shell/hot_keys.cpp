#include "shell/hot_keys.h"

#include "app/client.h"
#include "core/lobby_link.h"
#include "shell/exit_dialogs.h"

namespace shell {

void Pic1_KeyDown(Client& c, int keyCode, int shift) {
  if (keyCode == vbKeyEscape) return ShowExitDialog(c);
  if (keyCode != vbKeyF1 || shift != 0) return;
  c.main.form.SetWindowState(vbMinimized);
  c.talk.form.Hide();
  c.shell.HiddenAutoPlay = true;
  c.play.ActionTime = 0;
  core::MinimizeLobby(c);
}

void Form_Resize(Client& c) {
  if (c.main.form.WindowState() == vbMinimized) return;
  if (c.shell.HiddenAutoPlay) {
    c.play.ActionTime = 8;
    c.shell.HiddenAutoPlay = false;
  }
  core::MinimizeLobby(c);
  c.play.TimeoutCount = 0;
}

}  // namespace shell
