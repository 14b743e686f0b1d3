/*
 * Hides the floating windows and tells whether the chat box has the focus. IfBuilt gives nothing
 * for a window not yet built, so none is created just to be hidden.
 */
#include "shell/floating_windows.h"

#include "app/client.h"
#include "shell/chat_log.h"

namespace shell {

void HideChatWindows(Client& c) {
  if (TalkForm* talk = c.talk.IfBuilt()) talk->form.Hide();
  if (HuifuForm* huifu = c.huifu.IfBuilt()) huifu->form.Hide();
}

void HideChatAndSettings(Client& c) {
  HideChatWindows(c);
  if (VosSetForm* settings = c.VosSet.IfBuilt()) settings->form.Hide();
}

void ChatLogKey(Client& c, int keyCode) {
  if (AltCShortcut(c, keyCode)) ShowChatLog(c, ChatLogPlace::ByChatBox);
}

bool ChatHasFocus(const Client& c) { return c.shell.ChatHasFocus; }

}  // namespace shell
