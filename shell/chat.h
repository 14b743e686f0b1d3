#pragma once
// The chat box on the table: typed lines, private replies started from a portrait, the
// pause after each typed line, and the one place where an outgoing chat line is formed
// and queued for the Enter key, the toolbar's send button and the quick phrases.

#include <QString>

struct Client;

namespace shell {

// The log line of a typed line dropped by the pause.
inline constexpr char16_t ChatTooFast[] = u"（发送消息太快！）";

// Every key typed in the chat box: Enter sends the line, a backspace at or inside the
// reply prefix ends the reply (the change that follows removes the prefix).
void Chat_KeyPress(Client& c, int& keyAscii);
void Chat_Change(Client& c);
void Chat_GotFocus(Client& c);
void Chat_LostFocus(Client& c);
void TimerChat_Timer(Client& c);
// A private reply to the player of relative seat 1 to 3: the box gets "你对<nickname>说 ："
// in front of what it held.
void Tou_Click(Client& c, int index);

// The toolbar's send button: the chat box's line, without the pause of the Enter key.
void SendChatBox(Client& c);
// Queues `body` as the next line: to the reply's addressee when `toReply`, else to the
// table under the own nickname. Ends the reply and empties the chat box. A spectator
// sends nothing: the seat bit and nickname it holds are the watched player's.
void QueueChatLine(Client& c, const QString& body, bool toReply);
// The reply prefix occurs in `text`, so the line goes to the reply's addressee.
bool IsReplyText(const Client& c, const QString& text);

// Gives the chat box its place in the window's events.
void ConnectChatHandlers(Client& c);

}  // namespace shell
