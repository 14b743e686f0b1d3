#pragma once
// Text in a frame's payload, as the server writes it in the Chinese code page.

#include <QString>

#include "core/frame.h"

namespace core {

// Decodes bytes `first` to `last`: a byte of 0x80 or above is a lead byte and takes the
// byte after it (even when that lies past `last`). With `stopAtNul` the text ends at the
// first 0 byte; without, 0 bytes stay in the text as NUL characters.
QString DecodeFrameText(const Frame& raw, int first, int last, bool stopAtNul);

}  // namespace core
