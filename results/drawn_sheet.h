#pragma once
// The sheet of a drawn hand (黄庄): written by command 9 itself without the item plug-in,
// or by ShowDrawSheet once the plug-in's end-of-hand display is over.

struct Client;

namespace results {

// Command 9's drawn-hand sheet, without the plug-in: the base stake and "黄  庄" in every
// seat's list, a results row of 0, the history entry, the continue prompt and the READY
// countdown.
void WriteDrawnHandSheet(Client& c);
// The drawn-hand sheet after the plug-in's display, with its item results and box gold.
void ShowDrawSheet(Client& c);

}  // namespace results
