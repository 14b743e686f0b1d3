#pragma once
// What the item plug-in says to the player besides its own windows: lines for the chat log
// and the ticker, and notices it places, colours and times on the table.

#include <QString>
#include <vector>

struct Client;

namespace results {

// The entry of type 1 just taken from the plug-in: shown when its style is complete and
// sound, otherwise dropped.
void ShowItemNoticeEntry(Client& c);
// Shows `text` in LbProp at rect (width, height, left, top) with style (interval, ticks,
// font size, BGR colour, alignment); the timer hides it when both timer values are set.
void ShowItemNotice(Client& c, const QString& text, const std::vector<int>& rect,
                    const std::vector<int>& style);
// Adds `text` to the chat log and, cut to 45 characters (in place), to the ticker.
void AddSystemLine(Client& c, QString& text);
// The length of `s` in bytes of the Chinese code page.
int GetAnsiByteLen(const QString& s);
// The item timer: hides a counted notice, or runs the treasure-box animation.
void TimerProp_Timer(Client& c);

}  // namespace results
