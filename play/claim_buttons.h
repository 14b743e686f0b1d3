#pragma once
// The claim buttons Operation(0..4) (chow, pung, kong, win, pass) and the chow and kong
// pickers that open when a claim can be made in more than one way.

struct Client;

namespace play {

void Operation_Click(Client& c, int index);

// Works out the chows of `tile` with the concealed run: sends the only one, or shows the
// options on Chi(0..5).
void ShowChowOptions(Client& c, int tile);
void Chi_Click(Client& c, int index);

// Works out the kongs of the offer's kinds: sends the only one, or shows the options on
// Gang(0..4). After a time-out the first option goes out on its own.
void ShowKongOptions(Client& c);
void Gang_Click(Client& c, int index);

}  // namespace play
