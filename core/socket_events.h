#pragma once
// The socket's close and error events, and the box for the errors that end the client.

#include <cstdint>

struct Client;

namespace core {

void Winsock1_Close(Client& c);
void Winsock1_Error(Client& c, int number);
// Shows the box for 10057, 10058, 10061 and 11053 and ends the process; returns for any
// other number without doing anything.
void ShowNetError(Client& c, int16_t errNumber);

}  // namespace core
