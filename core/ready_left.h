#pragma once
// Between games: players pressing ready (command 23) and players leaving the table
// (command 21).

#include <QString>

struct Client;

namespace core {

void OnPlayerReady(Client& c);
void OnPlayerLeft(Client& c);

// After a game, once the three other seats show their ready marks, the table is prepared
// and the ready button latched.
void TableReadyCheck(Client& c);

// The own seat is ready for the next game: the table is prepared once, and the server
// hears it (command 16, value 3 = 1); a pending seat shuffle starts.
void DeclareReady(Client& c);

// The READY countdown starts at `seconds`, shown on the clock; when it runs out the own
// seat declares itself ready.
void StartReadyCountdown(Client& c, int seconds);

// The client's time of day as the ticker shows it: H:M:S without leading zeros.
QString TimeOfDayText(const Client& c);
// The watched table has ended for the spectator: a box, then the end of the program.
void EndWatching(Client& c);

}  // namespace core
