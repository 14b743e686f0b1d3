#pragma once
// The toolbar's nine buttons: send, chat log, ready (or leave a finished table), sound
// settings, hide, score sheet, results, rules page and exit. The dialog buttons toggle.

struct Client;

namespace shell {

void AnNiu_Click(Client& c, int index);
// The button's hover picture, loaded once until the table surface restores the normal one.
void AnNiu_MouseMove(Client& c, int index);

}  // namespace shell
