#pragma once
// Where the end of a hand meets the item plug-in. Each call of the plug-in has its one
// place here; while no plug-in is loaded (ItemPluginState below 1) they do nothing.

#include <cstdint>

struct Client;

namespace results {

bool ItemPluginLoaded(const Client& c);
// The plug-in's InitShowEnd(): it starts its own end-of-hand display.
void InitShowEnd(Client& c);
// The plug-in's InitExit(flag) and the item state put away; nothing without a plug-in.
void UnloadItemPlugin(Client& c, int16_t flag);

// The end of a hand goes to the plug-in: its results of the last hand are cleared, and the
// sheet waits (SettleReady) until the plug-in's display is over.
void HandEndToPlugin(Client& c);
// The seat's box gold joins its amount, gold and total; its item results are used up.
void TakeBoxGold(Client& c, int s);
// After a sheet: the item state ends when the own gold ran short, else the plug-in may go
// on to its next display.
void FinishItemSheet(Client& c);

}  // namespace results
