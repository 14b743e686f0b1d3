#pragma once
// The window shell's calls into the item plug-in, each in one place. They do nothing
// while the plug-in is not loaded.

struct Client;

namespace shell {

// A function key pressed on the table (F1 to F6); the plug-in may change the code.
void ItemPlugin_SetKeyDown(Client& c, int& keyCode);
// A window of the table was opened or closed over the item store: by a toolbar button,
// where a failing call ends the use of the plug-in, or by Esc on the table, whose key
// handler skips a failing call and goes on.
void ItemPlugin_SetBankState(Client& c);
void ItemPlugin_SetBankStateFromKey(Client& c);
// The table window is back on screen: the plug-in places its windows again.
void ItemPlugin_FixBuffPos(Client& c);

}  // namespace shell
