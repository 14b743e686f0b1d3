#pragma once
// The four full walls of face-down stacks around the table's middle.

struct Client;

namespace table {

// Sizes and places the 136 tile images as the walls of a fresh hand and sets their
// drawing order; they stay hidden until the walls are built. Loads the wall tile sizes.
void LayOutWalls(Client& c);

}  // namespace table
