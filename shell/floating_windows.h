#pragma once
// The small windows that float over the table: the chat log, the quick phrases and the
// sound settings. The commands of the toolbar, the keys and the title bar reach them here.

struct Client;

namespace shell {

// The chat log and the quick-phrase window.
void HideChatWindows(Client& c);
// The chat log, the quick-phrase window and the sound settings dialog.
void HideChatAndSettings(Client& c);
// Every key on the table but Esc: Alt then C shows the chat log.
void ChatLogKey(Client& c, int keyCode);
// The chat box has the keyboard focus.
bool ChatHasFocus(const Client& c);

}  // namespace shell
