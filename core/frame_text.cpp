/*
 * Turns frame bytes into text in one pass, pairing high bytes for FromGbk.
 */
#include "core/frame_text.h"

#include "core/gbk.h"

namespace core {

QString DecodeFrameText(const Frame& raw, int first, int last, bool stopAtNul) {
  QString text;
  for (int i = first; i <= last && i < FrameSize; ++i) {
    const uint8_t byte = raw[i];
    if (byte == 0 && stopAtNul) break;
    // A high byte at index 271 has no partner in the frame and becomes one character of its own
    // value.
    if (byte >= 0x80 && i + 1 < FrameSize) {
      const char pair[2] = {static_cast<char>(byte), static_cast<char>(raw[i + 1])};
      text += FromGbk(QByteArrayView(pair, 2));
      ++i;
    } else {
      text += QChar(byte);
    }
  }
  return text;
}

}  // namespace core
