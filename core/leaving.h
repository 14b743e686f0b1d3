#pragma once
// Leaving a table: the leave frame, and the idle state in which the client waits for the
// lobby's next connect message.

struct Client;

namespace core {

// Stops the table's tasks and, while connected, writes the leave frame on the socket.
void SendLeave(Client& c);
// No connection, empty seats, window minimised.
void ResetToIdle(Client& c);

}  // namespace core
