// The GIF decoder on arbitrary bytes: it never crashes, reads out of bounds or allocates
// beyond the largest picture it accepts, and what it accepts is a picture of a sensible size.

#include <QByteArrayView>
#include <cstdint>
#include <cstdlib>

#include "platform/gif_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<QImage> image =
      platform::DecodeGif(QByteArrayView(data, static_cast<qsizetype>(size)));
  if (image && (image->width() <= 0 || image->height() <= 0 || image->width() > 4096 ||
                image->height() > 4096))
    std::abort();
  return 0;
}
