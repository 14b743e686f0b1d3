#pragma once
// Keys on the table and the window's resize handler.

struct Client;

namespace shell {

constexpr int vbKeyF1 = 112;
constexpr int vbKeyEscape = 27;

// F1 without shift hides the window and lets the clock answer for the player; Esc opens
// the exit dialog.
void Pic1_KeyDown(Client& c, int keyCode, int shift);
void Form_Resize(Client& c);

}  // namespace shell
