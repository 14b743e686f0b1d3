#pragma once
// GIF pictures decoded with giflib. The table's pictures are all GIFs: decoding them here
// spares the program loading Qt's image format plug-ins during start-up.

#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <optional>

namespace platform {

// Whether the bytes begin as a GIF file does.
bool LooksLikeGif(QByteArrayView bytes);

// The first image of a GIF at the size of the GIF's screen: ARGB32 when it has a transparent
// colour, RGB32 otherwise. Pixels the image does not cover show the background (transparent,
// or the screen's background colour). Nothing when the bytes hold no whole first image or the
// picture is larger than any the table shows.
std::optional<QImage> DecodeGif(QByteArrayView bytes);
// The size DecodeGif gives the bytes, read from the header and the first image's descriptor
// alone; nothing when those already show it would give no picture. Pixel data that is cut
// off or damaged is not seen here.
std::optional<QSize> GifSize(QByteArrayView bytes);

}  // namespace platform
