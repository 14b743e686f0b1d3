/*
 * Places, shows and hides the chat log window. The hot spot toggles it through ToggleChatLog,
 * while the window's own strip and key handler hide it. The shortcut's progress is kept in
 * c.shell.AltCKeys between key events, so every key has to be fed to AltCShortcut.
 */
#include "shell/chat_log.h"

#include "app/client.h"
#include "core/event_guard.h"

namespace shell {

namespace {

constexpr int KeyAlt = 18;
constexpr int KeyC = 67;

}  // namespace

void PlaceOverChatArea(Client& c, platform::Form& window, bool smallScreen, bool byStrip) {
  const platform::Form& table = c.main.form;
  const platform::PictureBox& pic = c.main.Pic1;
  double left = table.Left() + pic.Left() + 0.30 * pic.Width();
  double top = table.Top() + pic.Top() + 0.66 * pic.Height();
  // The small-screen offsets are shares of the table window's size, the normal ones shares of the
  // picture area's. Both positions are in screen terms, hence the table's own Left and Top in each
  // sum.
  if (smallScreen) {
    top = table.Top() + pic.Top() + 0.60 * table.Height();
    left = byStrip ? table.Left() + pic.Left() + c.main.imgLocation.Left() - window.Width()
                   : table.Left() + pic.Left() + 0.27 * table.Width();
  }
  window.Move(left, top, window.Width(), window.Height());
}

void ShowChatLog(Client& c, ChatLogPlace place) {
  platform::Form& log = c.talk->form;
  log.SetStayOnTop(true);
  PlaceOverChatArea(c, log, c.table.ScaleY < 1, place == ChatLogPlace::ByToolbar);
  log.Show();
}

void ToggleChatLog(Client& c, ChatLogPlace place) {
  if (c.talk.Shown()) return c.talk->form.Hide();
  ShowChatLog(c, place);
}

void Lbchat_Click(Client& c) { ToggleChatLog(c, ChatLogPlace::ByChatBox); }

void Talk_Label1_Click(Client& c) { c.talk->form.Hide(); }

bool AltCShortcut(Client& c, int keyCode) {
  auto& keys = c.shell.AltCKeys;
  if (keyCode == KeyAlt) {
    keys[0] = 1;
  } else if (keyCode == KeyC) {
    keys[1] = 1;
  } else {
    // Any other key starts the sequence over: Alt, X, C is not complete and still waits for an
    // Alt.
    keys = {0, 0};
  }
  if (keys[0] != 1 || keys[1] != 1) return false;
  keys = {0, 0};
  return true;
}

void Talk_Text1_KeyDown(Client& c, int keyCode) {
  if (AltCShortcut(c, keyCode)) c.talk->form.Hide();
}

void ConnectChatLogHandlers(Client& c) {
  c.main.Lbchat.Click = core::GuardedHandler(c, [&c] { Lbchat_Click(c); });
  // The log window may not be built yet, so its handlers are attached once it is.
  c.talk.WhenBuilt([&c](TalkForm& talk) {
    talk.Label1.Click = core::GuardedHandler(c, [&c] { Talk_Label1_Click(c); });
    talk.Text1.KeyDown =
        core::GuardedHandler(c, [&c](int& keyCode, int) { Talk_Text1_KeyDown(c, keyCode); });
  });
}

}  // namespace shell
