#pragma once
// The toolbar's buttons.

struct Client;

namespace shell {

// Button 2 is the ready button: it latches, shows the own ready mark and tells the server
// the seat is ready; while the finished table is only being viewed it leaves instead.
void AnNiu_Click(Client& c, int index);

}  // namespace shell
