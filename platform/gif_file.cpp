#include "platform/gif_file.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

namespace platform {

namespace {

constexpr int MaxSide = 4096;  // far beyond the window: a larger picture is refused unread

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

// Reads the extensions before the first image; the transparent colour index, or -1.
bool ReadExtensions(GifFileType* gif, int& transparent) {
  int code = 0;
  GifByteType* block = nullptr;
  if (DGifGetExtension(gif, &code, &block) != GIF_OK) return false;
  if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4) {
    GraphicsControlBlock control{};
    if (DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK)
      transparent = control.TransparentColor;
  }
  while (block) {
    if (DGifGetExtensionNext(gif, &block) != GIF_OK) return false;
  }
  return true;
}

// The rows of the first image in the order the file holds them: four passes when interlaced.
std::vector<int> RowOrder(int height, bool interlaced) {
  std::vector<int> rows;
  rows.reserve(static_cast<size_t>(height));
  if (!interlaced) {
    for (int y = 0; y < height; ++y) rows.push_back(y);
    return rows;
  }
  constexpr std::array<int, 4> start{0, 4, 2, 1}, step{8, 8, 4, 2};
  for (int pass = 0; pass < 4; ++pass)
    for (int y = start[pass]; y < height; y += step[pass]) rows.push_back(y);
  return rows;
}

}  // namespace

bool LooksLikeGif(QByteArrayView bytes) {
  return bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a");
}

std::optional<QImage> DecodeGif(QByteArrayView bytes) {
  if (!LooksLikeGif(bytes)) return std::nullopt;
  Reader reader{bytes};
  int error = 0;
  std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&reader, Read, &error));
  if (!gif) return std::nullopt;

  // Only the first image is read, record by record, so nothing is decoded or allocated for
  // the images after it and a file cut off after the first image still shows.
  int transparent = NO_TRANSPARENT_COLOR;
  for (;;) {
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif.get(), &record) != GIF_OK) return std::nullopt;
    if (record == IMAGE_DESC_RECORD_TYPE) break;
    if (record != EXTENSION_RECORD_TYPE || !ReadExtensions(gif.get(), transparent))
      return std::nullopt;
  }
  if (DGifGetImageDesc(gif.get()) != GIF_OK) return std::nullopt;
  const GifImageDesc& desc = gif->Image;
  if (desc.Width <= 0 || desc.Height <= 0 || desc.Width > MaxSide || desc.Height > MaxSide)
    return std::nullopt;
  const ColorMapObject* colours = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
  if (!colours) return std::nullopt;
  // A screen of no size is the first image's size.
  const int width = gif->SWidth > 0 ? gif->SWidth : desc.Left + desc.Width;
  const int height = gif->SHeight > 0 ? gif->SHeight : desc.Top + desc.Height;
  if (width > MaxSide || height > MaxSide) return std::nullopt;

  const bool transparency = transparent >= 0 && transparent < colours->ColorCount;
  QImage image(width, height, transparency ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  if (image.isNull()) return std::nullopt;
  // Pixels the image leaves uncovered, and indices beyond its colour map, show the
  // background: transparent, or the screen's background colour in an opaque picture.
  QRgb background = qRgb(0, 0, 0);
  if (transparency)
    background = qRgba(0, 0, 0, 0);
  else if (gif->SColorMap && gif->SBackGroundColor < gif->SColorMap->ColorCount) {
    const GifColorType& c = gif->SColorMap->Colors[gif->SBackGroundColor];
    background = qRgb(c.Red, c.Green, c.Blue);
  }
  image.fill(background);

  std::vector<GifPixelType> line(static_cast<size_t>(desc.Width));
  for (const int row : RowOrder(desc.Height, desc.Interlace)) {
    if (DGifGetLine(gif.get(), line.data(), desc.Width) != GIF_OK) return std::nullopt;
    const int y = desc.Top + row;
    if (y < 0 || y >= height) continue;  // the part of the image off the screen is cut off
    auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < desc.Width; ++x) {
      const int column = desc.Left + x;
      const int index = line[static_cast<size_t>(x)];
      if (column < 0 || column >= width || index >= colours->ColorCount) continue;
      if (transparency && index == transparent) continue;
      const GifColorType& c = colours->Colors[index];
      pixels[column] = qRgb(c.Red, c.Green, c.Blue);
    }
  }
  return image;
}

}  // namespace platform
