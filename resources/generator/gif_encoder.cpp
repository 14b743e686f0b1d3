/*
 * Packs one picture into an in-memory GIF through giflib. Each pixel first becomes a palette index
 * or a transparent marker, from an exact colour table if the colours fit and from a quantized one
 * otherwise. The marker then becomes a real index behind the last opaque colour, the table grows
 * to a power of two, and the rows go out through a callback that appends to a byte vector.
 * Failures are thrown as exceptions.
 */
#include "resources/generator/gif_encoder.h"

#include <gif_lib.h>

#include <QHash>
#include <memory>
#include <stdexcept>

namespace generator {
namespace {

constexpr int MaxOpaqueColours = 255;
constexpr int Transparent = -1;

struct Palette {
  std::vector<GifColorType> colours;
  std::vector<int> pixels;  // one index per pixel, row by row, or Transparent
  bool hasTransparency = false;
};

bool IsOpaque(QRgb pixel) { return qAlpha(pixel) >= 128; }

// The exact palette; false when the picture has too many colours for one.
bool ExactPalette(const QImage& image, Palette& palette) {
  QHash<QRgb, int> indexOf;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (!IsOpaque(row[x])) {
        palette.hasTransparency = true;
        palette.pixels.push_back(Transparent);
        continue;
      }
      // Alpha is forced to full, so pixels that differ only in alpha share one entry.
      const QRgb colour = row[x] | 0xff000000u;
      auto found = indexOf.constFind(colour);
      if (found == indexOf.constEnd()) {
        // Tested before inserting, so 255 colours still fit and the 256th distinct one gives up.
        // The palette is then half filled, and EncodeGif replaces it whole.
        if (indexOf.size() == MaxOpaqueColours) return false;
        found = indexOf.insert(colour, static_cast<int>(indexOf.size()));
        palette.colours.push_back({static_cast<GifByteType>(qRed(colour)),
                                   static_cast<GifByteType>(qGreen(colour)),
                                   static_cast<GifByteType>(qBlue(colour))});
      }
      palette.pixels.push_back(*found);
    }
  }
  return true;
}

// Median cut over the opaque pixels only, so that transparency costs no colour.
Palette QuantizedPalette(const QImage& image) {
  std::vector<GifByteType> red, green, blue;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (!IsOpaque(row[x])) continue;
      red.push_back(static_cast<GifByteType>(qRed(row[x])));
      green.push_back(static_cast<GifByteType>(qGreen(row[x])));
      blue.push_back(static_cast<GifByteType>(qBlue(row[x])));
    }
  }
  Palette palette;
  int size = MaxOpaqueColours;
  palette.colours.resize(MaxOpaqueColours + 1);
  std::vector<GifByteType> opaqueIndices(red.size());
  // The opaque pixels go in as a single row. size carries the limit in and the number of entries
  // used out.
  if (GifQuantizeBuffer(static_cast<unsigned>(red.size()), 1, &size, red.data(), green.data(),
                        blue.data(), opaqueIndices.data(), palette.colours.data()) != GIF_OK) {
    throw std::runtime_error("colour quantization failed");
  }
  palette.colours.resize(static_cast<std::size_t>(size));
  // The indices come back in the order the pixels were gathered, so this walk must use the same
  // row order and the same opacity test.
  std::size_t next = 0;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (IsOpaque(row[x])) {
        palette.pixels.push_back(opaqueIndices[next++]);
      } else {
        palette.hasTransparency = true;
        palette.pixels.push_back(Transparent);
      }
    }
  }
  return palette;
}

// giflib takes a return value other than the requested length as a write error.
int WriteToVector(GifFileType* gif, const GifByteType* data, int length) {
  auto* out = static_cast<std::vector<unsigned char>*>(gif->UserData);
  out->insert(out->end(), data, data + length);
  return length;
}

void Check(int result, const char* step) {
  if (result != GIF_OK) throw std::runtime_error(std::string("GIF encoding failed at ") + step);
}

struct GifCloser {
  void operator()(GifFileType* gif) const { EGifCloseFile(gif, nullptr); }
};
struct MapFreer {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

}  // namespace

std::vector<unsigned char> EncodeGif(const QImage& picture) {
  const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
  Palette palette;
  if (!ExactPalette(image, palette)) palette = QuantizedPalette(image);
  // The transparent index follows the opaque colours, so the table stays as small as the
  // picture allows (a power of two, at least two entries).
  const int transparentIndex = static_cast<int>(palette.colours.size());
  // Five opaque colours plus transparency use 6 entries: the table gets 8 and the transparent
  // index is 5. A full 255 plus transparency gives 256, so an index still fits a byte.
  const int used = transparentIndex + (palette.hasTransparency ? 1 : 0);
  int mapSize = 2;
  while (mapSize < used) mapSize *= 2;
  palette.colours.resize(static_cast<std::size_t>(mapSize));
  std::vector<GifByteType> indices;
  indices.reserve(palette.pixels.size());
  for (const int index : palette.pixels) {
    indices.push_back(static_cast<GifByteType>(index == Transparent ? transparentIndex : index));
  }

  std::vector<unsigned char> bytes;
  int error = 0;
  // bytes is declared before gif, so it is still alive when GifCloser closes the file after an
  // exception.
  std::unique_ptr<GifFileType, GifCloser> gif(EGifOpen(&bytes, WriteToVector, &error));
  if (!gif) throw std::runtime_error("cannot start a GIF");
  std::unique_ptr<ColorMapObject, MapFreer> map(GifMakeMapObject(mapSize, palette.colours.data()));
  // Transparency needs the GIF89a header, so the version is set before the screen descriptor goes
  // out.
  EGifSetGifVersion(gif.get(), true);
  Check(EGifPutScreenDesc(gif.get(), image.width(), image.height(), 8, 0, map.get()), "screen");
  if (palette.hasTransparency) {
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSAL_UNSPECIFIED;
    control.TransparentColor = transparentIndex;
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    // A graphics control block applies to the image after it, so it precedes the image descriptor.
    Check(EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, sizeof extension, extension),
          "transparency");
  }
  Check(EGifPutImageDesc(gif.get(), 0, 0, image.width(), image.height(), false, nullptr), "image");
  for (int y = 0; y < image.height(); ++y) {
    Check(EGifPutLine(gif.get(), indices.data() + y * image.width(), image.width()), "line");
  }
  int closeError = 0;
  // Closing writes the trailer, so bytes is complete only after this. release() gives up
  // ownership, so GifCloser does not close the file a second time.
  if (EGifCloseFile(gif.release(), &closeError) != GIF_OK) {
    throw std::runtime_error("GIF encoding failed at the end");
  }
  return bytes;
}

}  // namespace generator
