#pragma once
// GIF pictures decoded with giflib. The table's pictures are all GIFs: decoding them here
// spares the program loading Qt's image format plug-ins during start-up.

#include <QByteArrayView>
#include <QImage>
#include <optional>

namespace platform {

// The first image of a GIF: ARGB32 when it has a transparent colour, RGB32 otherwise, at
// the size of the GIF's screen; pixels the image does not cover are transparent. Nothing
// when the bytes are not a whole GIF or the picture is larger than any the table shows.
std::optional<QImage> DecodeGif(QByteArrayView bytes);

bool LooksLikeGif(QByteArrayView bytes);

}  // namespace platform
