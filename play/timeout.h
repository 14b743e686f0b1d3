#pragma once
// The client's own answer when the turn clock of an action prompt runs out.

struct Client;

namespace play {

void ActOnTimeout(Client& c);

}  // namespace play
