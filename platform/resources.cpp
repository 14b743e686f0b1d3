#include "platform/resources.h"

#include "resources/embedded_pictures.h"

namespace platform {

std::optional<QByteArray> LoadResData(int id, QStringView type) {
  if (type.compare(u"GIF", Qt::CaseInsensitive) != 0) return std::nullopt;
  const std::span<const unsigned char> gif = resources::EmbeddedGif(id);
  if (gif.empty()) return std::nullopt;
  // The pictures live for the whole run, so the bytes need no copy.
  return QByteArray::fromRawData(reinterpret_cast<const char*>(gif.data()),
                                 static_cast<qsizetype>(gif.size()));
}

}  // namespace platform
