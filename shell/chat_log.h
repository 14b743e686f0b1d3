#pragma once
// The chat log window `Talk`: shown and hidden from the chat box's hot spot, the toolbar
// and the Alt then C shortcut; its top strip and its own Alt then C close it.

struct Client;
namespace platform {
class Form;
}

namespace shell {

// Where the log opens: under the chat box's hot spot (and for Alt then C), or by the
// toolbar's rule, which on a small screen puts it left of the phrase strip.
enum class ChatLogPlace { ByChatBox, ByToolbar };

// Places `window` over the table's chat area; on a small screen lower down, its left at
// 0.27 of the table window's width or, `byStrip`, its right edge on the phrase strip's left.
void PlaceOverChatArea(Client& c, platform::Form& window, bool smallScreen, bool byStrip);
// Hides the log when it is shown, else places and shows it.
void ToggleChatLog(Client& c, ChatLogPlace place);
// Places and shows the log (the Alt then C shortcut on the table).
void ShowChatLog(Client& c, ChatLogPlace place);
void Lbchat_Click(Client& c);
void Talk_Label1_Click(Client& c);
// Alt (18) then C (67), in either order with no other key between, hides the log.
void Talk_Text1_KeyDown(Client& c, int keyCode);
// Feeds the Alt then C latches; true when the shortcut is complete (the latches clear).
bool AltCShortcut(Client& c, int keyCode);

void ConnectChatLogHandlers(Client& c);

}  // namespace shell
