#pragma once
// The server's answers to the login frame (command 18) and to the reconnect request (29).

struct Client;

namespace core {

void OnLoginResult(Client& c);
void OnReconnectResult(Client& c);

}  // namespace core
