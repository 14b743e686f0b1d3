#pragma once
// A hand already under way, rebuilt from the server's seat snapshot (command 40, one
// message per seat): melds face up with the special kongs laid aside, concealed tiles
// standing, and with the fourth message the wall that is left and every seat's discards.
// The snapshot names no wall places, so each tile laid takes the next wall image from the
// draw position on. Seated players and spectators alike receive it.

struct Client;

namespace watch {

// The dispatcher's case for command 40.
void ApplySeatSnapshot(Client& c);
// Lays every seat's reported discards face down on its row, taking wall images up to the
// first one the wall still shows.
void RestoreDiscards(Client& c);

}  // namespace watch
