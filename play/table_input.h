#pragma once
// The player's mouse on the table: own tiles rise under the pointer, a click on one
// discards it while a discard is due, a right click on the bare table passes an offer.

struct Client;

namespace play {

void MJ_Image_MouseMove(Client& c, int index);
void MJ_Image_MouseDown(Client& c, int index);
void Pic1_MouseMove(Client& c, double x, double y);
void Pic1_MouseDown(Client& c, int button);

}  // namespace play
