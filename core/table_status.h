#pragma once
// The server's table-level news (command 16): the continue query after a game, players
// who left, a game opening with its dealer, and seats short of gold.

struct Client;

namespace core {

void OnTableStatus(Client& c);

}  // namespace core
