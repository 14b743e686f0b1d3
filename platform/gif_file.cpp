#include "platform/gif_file.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace platform {

namespace {

constexpr int MaxSide = 4096;  // far beyond the window; refuses absurd sizes before allocating

struct Reader {
  QByteArrayView bytes;
  qsizetype next = 0;
};

int Read(GifFileType* gif, GifByteType* out, int wanted) {
  auto* reader = static_cast<Reader*>(gif->UserData);
  const qsizetype n = std::min<qsizetype>(wanted, reader->bytes.size() - reader->next);
  std::memcpy(out, reader->bytes.data() + reader->next, static_cast<size_t>(n));
  reader->next += n;
  return static_cast<int>(n);
}

struct GifCloser {
  void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};

}  // namespace

bool LooksLikeGif(QByteArrayView bytes) {
  return bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a");
}

std::optional<QImage> DecodeGif(QByteArrayView bytes) {
  if (!LooksLikeGif(bytes)) return std::nullopt;
  Reader reader{bytes};
  int error = 0;
  std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&reader, Read, &error));
  if (!gif || gif->SWidth <= 0 || gif->SHeight <= 0 || gif->SWidth > MaxSide ||
      gif->SHeight > MaxSide)
    return std::nullopt;
  if (DGifSlurp(gif.get()) != GIF_OK || gif->ImageCount < 1) return std::nullopt;

  const SavedImage& frame = gif->SavedImages[0];
  const GifImageDesc& desc = frame.ImageDesc;
  const ColorMapObject* colours = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
  if (!colours || !frame.RasterBits || desc.Width <= 0 || desc.Height <= 0) return std::nullopt;
  GraphicsControlBlock control{};
  const bool transparency = DGifSavedExtensionToGCB(gif.get(), 0, &control) == GIF_OK &&
                            control.TransparentColor != NO_TRANSPARENT_COLOR;

  QImage image(gif->SWidth, gif->SHeight,
               transparency ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  if (image.isNull()) return std::nullopt;
  image.fill(Qt::transparent);
  // The part of the frame that lies on the screen; the rest of the frame is cut off.
  const int left = std::max(desc.Left, 0), top = std::max(desc.Top, 0);
  const int right = std::min(desc.Left + desc.Width, gif->SWidth);
  const int bottom = std::min(desc.Top + desc.Height, gif->SHeight);
  for (int y = top; y < bottom; ++y) {
    const GifByteType* indices = frame.RasterBits + size_t(y - desc.Top) * size_t(desc.Width);
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = left; x < right; ++x) {
      const int index = indices[x - desc.Left];
      if (transparency && index == control.TransparentColor) continue;
      if (index >= colours->ColorCount) continue;  // an index beyond the map shows nothing
      const GifColorType& c = colours->Colors[index];
      row[x] = qRgb(c.Red, c.Green, c.Blue);
    }
  }
  return image;
}

}  // namespace platform
