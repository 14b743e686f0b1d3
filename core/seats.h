#pragma once
// Who sits where: the seat names of command 3, the player records of command 20 with
// their captions, portraits and room rules, the seat draw once the table is full, and the
// seat emptying shared by every way a player leaves.

struct Client;

namespace core {

void OnSeatName(Client& c);
void OnUserInfo(Client& c);

// Row `row`'s portrait, name, gold and level captions, its results-window row and its
// settlement-sheet entry, from PlayerInfo(row); returns the portrait number.
int ShowPlayerCaptions(Client& c, int row);

// Row `k` loses its player: ready mark, portrait, account name and record. The name,
// gold and level captions are the caller's to clear or keep.
void VacateSeat(Client& c, int k);
void ClearSeatCaptions(Client& c, int k);

// The wealth caption shows `value`, in the size and place its number of digits needs.
void ShowWealthCaption(Client& c, long long value);
// After a seat's wealth changed: the smallest positive seat wealth while the room has a
// multiplier, otherwise no wealth display at all.
void UpdateSeatWealth(Client& c);

}  // namespace core
