#pragma once
// The server's action prompt for the own seat (command 6): the offered claim buttons, a
// discard due on 3n + 2 tiles, and the turn clock.

struct Client;

namespace play {

void OnActionPrompt(Client& c);

}  // namespace play
