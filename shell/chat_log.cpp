#include "shell/chat_log.h"

#include "app/client.h"

namespace shell {

namespace {

constexpr int KeyAlt = 18;
constexpr int KeyC = 67;

void PlaceChatLog(Client& c, ChatLogPlace place) {
  const platform::Form& table = c.main.form;
  const platform::PictureBox& pic = c.main.Pic1;
  platform::Form& log = c.talk.form;
  double left = table.Left() + pic.Left() + 0.30 * pic.Width();
  double top = table.Top() + pic.Top() + 0.66 * pic.Height();
  if (c.table.ScaleY < 1) {
    top = table.Top() + pic.Top() + 0.60 * table.Height();
    left = place == ChatLogPlace::ByToolbar
               ? table.Left() + pic.Left() + c.main.imgLocation.Left() - log.Width()
               : table.Left() + pic.Left() + 0.27 * table.Width();
  }
  log.Move(left, top, log.Width(), log.Height());
}

}  // namespace

void ShowChatLog(Client& c, ChatLogPlace place) {
  PlaceChatLog(c, place);
  c.talk.form.Show();
}

void ToggleChatLog(Client& c, ChatLogPlace place) {
  if (c.talk.form.Visible()) return c.talk.form.Hide();
  ShowChatLog(c, place);
}

void Lbchat_Click(Client& c) { ToggleChatLog(c, ChatLogPlace::ByChatBox); }

void Talk_Label1_Click(Client& c) { c.talk.form.Hide(); }

bool AltCShortcut(Client& c, int keyCode) {
  auto& keys = c.shell.AltCKeys;
  if (keyCode == KeyAlt) {
    keys[0] = 1;
  } else if (keyCode == KeyC) {
    keys[1] = 1;
  } else {
    keys = {0, 0};
  }
  if (keys[0] != 1 || keys[1] != 1) return false;
  keys = {0, 0};
  return true;
}

void Talk_Text1_KeyDown(Client& c, int keyCode) {
  if (AltCShortcut(c, keyCode)) c.talk.form.Hide();
}

void ConnectChatLogHandlers(Client& c) {
  c.main.Lbchat.Click = [&c] { Lbchat_Click(c); };
  c.talk.Label1.Click = [&c] { Talk_Label1_Click(c); };
  c.talk.Text1.KeyDown = [&c](int& keyCode, int) { Talk_Text1_KeyDown(c, keyCode); };
}

}  // namespace shell
