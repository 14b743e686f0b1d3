#pragma once
// The server closes the table because a player left during a hand (command 22).

struct Client;

namespace core {

void OnTableClosed(Client& c);
// Empties the other seats but keeps their names in view, closes the connection, shows the
// results and offers the way back to the lobby.
void CloseTableAfterLeave(Client& c);

}  // namespace core
