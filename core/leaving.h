#pragma once
// Leaving a table: the leave frame, the idle state in which the client waits for the
// lobby's next connect message, and the way back to the lobby.

struct Client;

namespace core {

// Stops the table's tasks and, while connected, writes the leave frame on the socket.
void SendLeave(Client& c);
// No connection, empty seats, window minimised; sends nothing and leaves the lobby alone.
void ResetToIdle(Client& c);
// The client leaves the table on its own: idle state, a fresh table view, and the lobby
// window brought back; without a lobby window the program ends.
void ReturnToLobby(Client& c);

}  // namespace core
