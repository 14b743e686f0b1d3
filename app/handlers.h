#pragma once
// Connects the events of the client's windows, timers and socket to their handlers.

struct Client;

void ConnectHandlers(Client& c);
