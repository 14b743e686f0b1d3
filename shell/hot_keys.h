#pragma once
// Keys on the table window and the window's resize handler: F1 hides the table and lets
// the clock answer for the player (hide mode) until the window comes back, Esc opens and
// closes the exit dialog, Alt then C shows the chat log, F1 to F6 reach the item plug-in.

struct Client;

namespace shell {

constexpr int vbKeyF1 = 112;
constexpr int vbKeyF6 = 117;
constexpr int vbKeyEscape = 27;
constexpr int vbKeyAlt = 18;
constexpr int vbKeyC = 67;

// The focused table surface; also pressed by the scheduler and for the item plug-in.
void Pic1_KeyDown(Client& c, int keyCode, int shift);
// One of the two ticker lines has the focus.
void Sysmsg_KeyDown(Client& c, int keyCode, int shift);
// The chat box has the focus.
void Chat_KeyDown(Client& c, int keyCode, int shift);
// The window's own key handler: the short hide of F1; the toolbar's hide button calls it.
void Form_KeyDown(Client& c, int keyCode, int shift);
// The window was resized or its state changed: back on screen, hide mode ends.
void Form_Resize(Client& c);

}  // namespace shell
