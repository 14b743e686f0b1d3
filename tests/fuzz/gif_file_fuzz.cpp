// The GIF decoder on arbitrary bytes: it never crashes, reads out of bounds or allocates
// beyond the largest picture it accepts, and what it accepts is a picture of a sensible size,
// the size its header gives.

#include <QByteArrayView>
#include <cstdint>
#include <cstdlib>

#include "platform/gif_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArrayView bytes(data, static_cast<qsizetype>(size));
  const std::optional<QImage> image = platform::DecodeGif(bytes);
  if (image && (image->width() <= 0 || image->height() <= 0 || image->width() > 4096 ||
                image->height() > 4096))
    std::abort();
  // A picture is sized from its header before it is decoded: both must agree.
  if (image && platform::GifSize(bytes) != image->size()) std::abort();
  return 0;
}
