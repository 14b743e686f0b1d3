/*
 * Turns what is typed or clicked at the chat box into one queued chat message. Clicking a portrait
 * puts a reply prefix in front of the text and keeps the addressee's seat bit; finding that prefix
 * in the line later makes it a private reply. The Enter key and the send button both pass through
 * SendBoxText to QueueChatLine, which ends the reply. ChatAllowed, cleared by Enter and set again
 * by the timer, paces the Enter key alone.
 */
#include "shell/chat.h"

#include "app/client.h"
#include "core/chat_line.h"
#include "core/commands.h"
#include "core/event_guard.h"
#include "core/frames.h"

namespace shell {

namespace {

constexpr int KeyEnter = 13;
constexpr int KeyBackspace = 8;
constexpr int ChatLogClearLines = 100;

// `text` without the reply prefix. The prefix is removed where it stands, so that text
// typed in front of it is kept whole.
QString WithoutPrefix(const Client& c, QString text) {
  const qsizetype at = text.indexOf(c.shell.ReplyPrefix);
  if (at >= 0) text.remove(at, c.shell.ReplyPrefix.size());
  return text;
}

// A line the box may not send: empty, or only the reply prefix between blanks.
bool IsBlankLine(const Client& c, const QString& text) {
  // With no reply open the prefix is empty, so a line of blanks trims to it and is refused as
  // well.
  return text.isEmpty() || text.trimmed() == c.shell.ReplyPrefix;
}

void SendBoxText(Client& c, const QString& text) {
  const bool toReply = IsReplyText(c, text);
  QueueChatLine(c, toReply ? WithoutPrefix(c, text) : text, toReply);
}

void PressEnter(Client& c) {
  auto& s = c.shell;
  platform::TextBox& box = c.main.Chat;
  if (s.ChatAllowed) {
    // Enter starts the pause even when the line is blank and nothing is sent.
    s.ChatAllowed = false;
    c.main.TimerChat.SetEnabled(true);
    const QString text = box.Text();
    if (!IsBlankLine(c, text)) SendBoxText(c, text);
  } else if (!box.Text().isEmpty()) {
    core::AddToChatLog(c, QString::fromUtf16(ChatTooFast));
    box.SetText(QString());
  }
}

}  // namespace

bool IsReplyText(const Client& c, const QString& text) {
  return !c.shell.ReplyPrefix.isEmpty() && text.contains(c.shell.ReplyPrefix);
}

void QueueChatLine(Client& c, const QString& body, bool toReply) {
  if (c.core.start.WatchMode) return;
  auto& s = c.shell;
  core::MsgInfo msg;
  msg.Cmd = core::CmdChat;
  msg.Seat = c.table.Players[0].SeatBit;
  const QString& own = c.core.PlayerInfo[0].NickName;
  QString& out = c.core.frames.ChatOut;
  if (toReply) {
    msg.value[1] = static_cast<int16_t>(s.ReplySeat);
    // mid(1) drops the leading 你: own name A and prefix 你对B说 ： give A对B说 ： before the body. The
    // prefix is still read here, so it may be cleared only below.
    out = s.ReplySeat == 0 ? own + s.ReplyPrefix.mid(1) + body : body;
  } else {
    out = own + QStringLiteral("说道： ") + body;
  }
  s.ReplyPrefix.clear();
  c.main.Chat.SetText(QString());
  core::SendToServer(c, msg);
}

void Chat_KeyPress(Client& c, int& keyAscii) {
  auto& s = c.shell;
  if (TalkForm* talk = c.talk.IfBuilt(); talk && talk->Text1.ListCount() > ChatLogClearLines)
    talk->Text1.Clear();
  if (keyAscii == KeyEnter && !c.core.start.WatchMode) {
    PressEnter(c);
  } else if (keyAscii == KeyBackspace && !s.ReplyPrefix.isEmpty()) {
    // The key has not changed the box yet, so the whole text, prefix included, is kept now for
    // Chat_Change to cut.
    s.TextBeforeKey = c.main.Chat.Text();
    if (c.main.Chat.SelStart() <= s.ReplyPrefix.size()) s.PrefixBackspaced = true;
  }
}

void Chat_Change(Client& c) {
  auto& s = c.shell;
  if (!s.PrefixBackspaced) return;
  // Cleared before the SetText below, so that a Change raised by it returns at once.
  s.PrefixBackspaced = false;
  // What was typed after the prefix; an overtyped prefix shorter than itself leaves nothing.
  const qsizetype keep = qMax<qsizetype>(0, s.TextBeforeKey.size() - s.ReplyPrefix.size());
  s.ReplyPrefix.clear();
  s.ReplySavedText.clear();
  s.ReplySeat = 0;
  platform::TextBox& box = c.main.Chat;
  box.SetText(s.TextBeforeKey.right(keep));
  box.SetSelStart(static_cast<int>(box.Text().size()));
}

void Chat_GotFocus(Client& c) { c.shell.ChatHasFocus = true; }
void Chat_LostFocus(Client& c) { c.shell.ChatHasFocus = false; }

void TimerChat_Timer(Client& c) {
  c.main.TimerChat.SetEnabled(false);
  c.shell.ChatAllowed = true;
}

void Tou_Click(Client& c, int index) {
  if (!c.core.LoggedIn || index < 1 || index > 3) return;
  const QString& nick = c.core.PlayerInfo[index].NickName;
  if (nick.isEmpty()) return;
  auto& s = c.shell;
  platform::TextBox& box = c.main.Chat;
  // The old prefix must come off before ReplyPrefix is overwritten: changing from a reply to B to
  // one to C keeps the typed words behind the new prefix alone.
  s.ReplySavedText = IsReplyText(c, box.Text()) ? WithoutPrefix(c, box.Text()) : box.Text();
  s.ReplySeat = c.table.Players[index].SeatBit;
  s.ReplyPrefix = QStringLiteral("你对") + nick + QStringLiteral("说 ：");
  box.SetText(s.ReplyPrefix + s.ReplySavedText);
  box.SetSelStart(static_cast<int>(box.Text().size()));
  box.SetFocus();
}

void SendChatBox(Client& c) {
  const QString text = c.main.Chat.Text();
  if (!IsBlankLine(c, text)) SendBoxText(c, text);
}

void ConnectChatHandlers(Client& c) {
  platform::TextBox& box = c.main.Chat;
  box.KeyPress = core::GuardedHandler(c, [&c](int& keyAscii) { Chat_KeyPress(c, keyAscii); });
  box.Change = core::GuardedHandler(c, [&c] { Chat_Change(c); });
  box.GotFocus = core::GuardedHandler(c, [&c] { Chat_GotFocus(c); });
  box.LostFocus = core::GuardedHandler(c, [&c] { Chat_LostFocus(c); });
  c.main.TimerChat.OnTimer = core::GuardedHandler(c, [&c] { TimerChat_Timer(c); });
  c.main.Tou.Click = core::GuardedHandler(c, [&c](int index) { Tou_Click(c, index); });
}

}  // namespace shell
