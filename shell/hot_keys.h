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

// The key handlers of the focused controls; each takes the key code by reference, as the
// plug-in may change it. `previewed`: the key came from the keyboard with the window's key
// preview on, so Form_KeyDown has had it first and the plug-in has been told of it already;
// one press reaches the plug-in once.
// The table surface; also pressed by the scheduler and for the item plug-in.
void Pic1_KeyDown(Client& c, int& keyCode, int shift, bool previewed = false);
// One of the two ticker lines.
void Sysmsg_KeyDown(Client& c, int& keyCode, int shift, bool previewed);
// The chat box.
void Chat_KeyDown(Client& c, int& keyCode, int shift, bool previewed);
// The window's own key handler, ahead of the focused control's once the item plug-in has
// switched the key preview on: F1 to F6 to the plug-in, the short hide of F1. The
// toolbar's hide button calls it.
void Form_KeyDown(Client& c, int& keyCode, int shift);
// The window was resized or its state changed: back on screen, hide mode ends.
void Form_Resize(Client& c);

}  // namespace shell
