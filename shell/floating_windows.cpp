#include "shell/floating_windows.h"

#include "app/client.h"

namespace shell {

void HideChatWindows(Client& c) {
  c.talk.form.Hide();
  // The quick-phrase window is hidden here as well once it exists.
}

void HideChatAndSettings(Client& c) {
  HideChatWindows(c);
  // The sound settings dialog is hidden here as well once it exists.
}

void ChatLogButton(Client& c) {
  if (c.talk.form.Visible()) return c.talk.form.Hide();
  c.talk.form.Show();
}

void SoundSettingsButton(Client&) {
  // The sound settings dialog opens here once it exists.
}

void ChatLogKey(Client&, int) {
  // The chat log's Alt then C shortcut is fed here once the chat log has it.
}

bool ChatHasFocus(const Client& c) { return c.main.Chat.Widget()->hasFocus(); }

}  // namespace shell
