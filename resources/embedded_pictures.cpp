/*
 * Finds a picture's GIF bytes through its position in the catalogue.
 */
#include "resources/embedded_pictures.h"

namespace resources {

std::span<const unsigned char> EmbeddedGif(int id) {
  const auto index = CatalogueIndex(id);
  if (!index) return {};
  return EmbeddedGifs[*index];
}

}  // namespace resources
