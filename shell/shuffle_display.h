#pragma once
// The seat-shuffle display: a panel whose text cycles through a row of dots and the web
// pane shown beside it while the server shuffles the seats before a game.

struct Client;

namespace shell {

// Shows the panel, starts its text and opens the shuffle page.
void StartShuffleDisplay(Client& c);
// After the ready frame: the display starts when a shuffle is pending at a table that
// allows it; every seat bit is dropped, as the seats are drawn again.
void StartShuffleAtReady(Client& c);
// The next text of the panel.
void TimerShuffle_Timer(Client& c);

}  // namespace shell
