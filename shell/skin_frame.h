#pragma once
// The drawn window frame around the table when the screen is larger than the table, and
// its title bar: icon, caption, minimise and close buttons with hover and pressed
// pictures, and the drag area that moves the borderless window.

struct Client;

namespace shell {

// Paints the frame for the window's present size and lays out the title bar.
void DrawSkinFrame(Client& c);

void ImgClose_Click(Client& c, int index);
void ImgMin_Click(Client& c, int index);
void TitleButton_MouseDown(Client& c, bool close, int index);
void TitleButton_MouseUp(Client& c, bool close, int index);
void TitleButton_MouseMove(Client& c, bool close, int index);
void LbMove_MouseDown(Client& c, int button, double x, double y);
void LbMove_MouseMove(Client& c, int button, double x, double y);
// The frame or the table surface under the pointer: both title buttons show their
// normal pictures again.
void RestoreTitleButtons(Client& c);

}  // namespace shell
