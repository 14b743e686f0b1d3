#include "shell/floating_windows.h"

#include "app/client.h"
#include "shell/chat_log.h"

namespace shell {

void HideChatWindows(Client& c) {
  c.talk.form.Hide();
  c.huifu.form.Hide();
}

void HideChatAndSettings(Client& c) {
  HideChatWindows(c);
  c.VosSet.form.Hide();
}

void ChatLogKey(Client& c, int keyCode) {
  if (AltCShortcut(c, keyCode)) ShowChatLog(c, ChatLogPlace::ByChatBox);
}

bool ChatHasFocus(const Client& c) { return c.shell.ChatHasFocus; }

}  // namespace shell
