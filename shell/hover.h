#pragma once
// Hover pictures of the phrase buttons and the item store, and the tooltips that name the
// multipliers shown at that moment.

struct Client;

namespace shell {

void imgword1_MouseMove(Client& c);
void imgword2_MouseMove(Client& c);
void Bank_MouseMove(Client& c);
// The location strip restores the item store and both phrase buttons.
void imgLocation_MouseMove(Client& c);
// The table surface restores the item store.
void RestoreBank(Client& c);
void DiceMultiplier_MouseMove(Client& c);
void WealthMultiplier_MouseMove(Client& c);

}  // namespace shell
