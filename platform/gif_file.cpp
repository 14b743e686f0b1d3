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

// A GIF read up to the pixels of its first image: its header, the extensions before that
// image and the image's descriptor. Only the first image is read, record by record, so
// nothing is decoded or allocated for the images after it and a file cut off after the first
// image still shows.
class FirstImage {
 public:
  explicit FirstImage(QByteArrayView bytes) : reader_{bytes} {
    if (!LooksLikeGif(bytes)) return;
    int error = 0;
    gif_.reset(DGifOpen(&reader_, Read, &error));
    if (!gif_) return;
    for (;;) {
      GifRecordType record = UNDEFINED_RECORD_TYPE;
      if (DGifGetRecordType(gif_.get(), &record) != GIF_OK) return;
      if (record == IMAGE_DESC_RECORD_TYPE) break;
      if (record != EXTENSION_RECORD_TYPE || !ReadExtensions(gif_.get(), transparent_)) return;
    }
    if (DGifGetImageDesc(gif_.get()) != GIF_OK) return;
    const GifImageDesc& desc = gif_->Image;
    if (desc.Width <= 0 || desc.Height <= 0 || desc.Width > MaxSide || desc.Height > MaxSide)
      return;
    colours_ = desc.ColorMap ? desc.ColorMap : gif_->SColorMap;
    // A screen of no size is the first image's size.
    size_ = QSize(gif_->SWidth > 0 ? gif_->SWidth : desc.Left + desc.Width,
                  gif_->SHeight > 0 ? gif_->SHeight : desc.Top + desc.Height);
    ok_ = colours_ && size_.width() <= MaxSide && size_.height() <= MaxSide;
  }
  FirstImage(const FirstImage&) = delete;  // giflib keeps a pointer to the reader
  FirstImage& operator=(const FirstImage&) = delete;

  bool ok() const { return ok_; }
  GifFileType* gif() const { return gif_.get(); }
  const ColorMapObject& colours() const { return *colours_; }
  QSize size() const { return size_; }
  int transparent() const { return transparent_; }

 private:
  Reader reader_;
  std::unique_ptr<GifFileType, GifCloser> gif_;
  const ColorMapObject* colours_ = nullptr;
  QSize size_;
  int transparent_ = NO_TRANSPARENT_COLOR;
  bool ok_ = false;
};

}  // namespace

bool LooksLikeGif(QByteArrayView bytes) {
  return bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a");
}

std::optional<QSize> GifSize(QByteArrayView bytes) {
  const FirstImage first(bytes);
  if (!first.ok()) return std::nullopt;
  return first.size();
}

std::optional<QImage> DecodeGif(QByteArrayView bytes) {
  const FirstImage first(bytes);
  if (!first.ok()) return std::nullopt;
  GifFileType* gif = first.gif();
  const GifImageDesc& desc = gif->Image;
  const ColorMapObject* colours = &first.colours();
  const int width = first.size().width(), height = first.size().height();
  const int transparent = first.transparent();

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
    if (DGifGetLine(gif, line.data(), desc.Width) != GIF_OK) return std::nullopt;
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
