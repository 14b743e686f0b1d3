#include "platform/picture.h"

namespace platform {

std::optional<Picture> LoadPicture(const QString& path) {
  QImage image;
  if (!image.load(path)) return std::nullopt;
  return Picture(std::move(image));
}

}  // namespace platform
