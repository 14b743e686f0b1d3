#pragma once
// Display order of tiles: dots, characters, bamboo, honours, each by rank; the marked tile's
// copies first and unknown tiles after them.

#include <cstdint>
#include <span>

struct Client;

namespace table {

// Sorts `count` entries of the seat's concealed run and repaints the images whose faces changed.
void SortConcealedRun(Client& c, int rel, int count);
// Sorts a plain list of codes in the same order.
void SortTileCodes(std::span<int16_t> codes);

}  // namespace table
