#pragma once
// Turns a drawn picture into GIF bytes: at most 255 colours plus one transparent index.

#include <QImage>
#include <vector>

namespace generator {

// Pixels less than half opaque become transparent; the rest keep their colour, exactly
// when the picture has few enough colours, otherwise the nearest of a median-cut palette.
// Nothing is dithered, so tile faces and captions stay crisp.
std::vector<unsigned char> EncodeGif(const QImage& picture);

}  // namespace generator
