/*
 * Builds the login frame by writing each text one byte per character at a fixed offset, or gives
 * nothing when a text cannot be written that way.
 */
#include "core/login_frame.h"

#include "core/commands.h"
#include "core/gbk.h"

namespace core {

namespace {

bool WriteSingleBytes(Frame& frame, int offset, const QString& text) {
  if (offset + text.size() > FrameSize) return false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QByteArray code = ToGbk(QStringView(text).mid(i, 1));
    // A '?' for any other character is taken as the encoder's substitute and refused, like a
    // two-byte code.
    if (code.size() != 1 || (code[0] == '?' && text[i] != QLatin1Char('?'))) return false;
    frame[offset + i] = static_cast<uint8_t>(code[0]);
  }
  return true;
}

}  // namespace

std::optional<Frame> BuildLoginPacket(const QString& userName, const QString& token) {
  Frame frame{};
  frame[3] = CmdLogin;
  frame[14] = 1;
  if (!WriteSingleBytes(frame, 16, userName)) return std::nullopt;
  if (!WriteSingleBytes(frame, 32, token)) return std::nullopt;
  return frame;
}

}  // namespace core
