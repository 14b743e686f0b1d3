#pragma once
// The marked tile: shown face up on top of the wall's current tail stack once replacement
// draws have reached the marked position.

struct Client;

namespace table {

// Puts image `pos` (the marked position) face up on the tail stack, in the tail wall's
// size and picture set.
void ShowMarkedTile(Client& c, int pos);

}  // namespace table
