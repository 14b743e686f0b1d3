#pragma once
// Received chat lines: the chat log and the two-line ticker.

#include <QString>

struct Client;

namespace core {

// A command-19 frame in RecvRaw: an item message or a chat line to show.
void ShowChatFrame(Client& c);
// Appends `line` to the chat log, wrapped, keeping its newest lines, and scrolls to it.
void AddToChatLog(Client& c, const QString& line);
// Appends `line` to the chat log (wrapped) and to the ticker (cut to 45 characters).
void ShowLogLine(Client& c, const QString& line);
// Puts `line` on the two-line ticker, moving the lines up once both are used.
void AddTickerLine(Client& c, const QString& line);

}  // namespace core
