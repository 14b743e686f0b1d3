#pragma once
// The GIF pictures built into the program: drawn at build time by the picture generator,
// one for every id of the catalogue.

#include <array>
#include <span>

#include "resources/catalogue.h"

namespace resources {

// The GIF bytes of picture `id`; empty when the catalogue has no such picture.
std::span<const unsigned char> EmbeddedGif(int id);

// Written by the picture generator, in catalogue order.
extern const std::array<std::span<const unsigned char>, PictureCount> EmbeddedGifs;

}  // namespace resources
