/*
 * Renders a frame as one log line: the header fields, then the runs of non-zero payload bytes as
 * hex with their offsets, and as text where they decode to printable GBK. IsSecretByte is asked
 * before the echo is added and again along the payload, which keeps a client's login token out of
 * the line.
 */
#include "tools/practice-server/frame_log.h"

#include <QStringList>
#include <algorithm>

#include "tools/practice-server/frame.h"
#include "tools/practice-server/gbk.h"

namespace practice {

namespace {

// Shown as text: at least two characters, every one printable.
bool LooksLikeText(const QString& text) {
  return text.size() >= 2 && std::all_of(text.begin(), text.end(), [](QChar c) {
           return c.isPrint() && c != QChar::ReplacementCharacter;
         });
}

QString DescribeRun(const QByteArray& frame, int from, int to) {
  const QByteArray run = frame.mid(from, to - from);
  QString text = QStringLiteral("@%1 %2").arg(from).arg(HexBytes(run));
  if (const auto decoded = DecodeGbk(run); decoded && LooksLikeText(*decoded))
    text += QStringLiteral(" \"%1\"").arg(*decoded);
  return text;
}

}  // namespace

QString DescribeFrame(const QByteArray& frame, bool fromClient) {
  QStringList parts;
  QString header = QStringLiteral("cmd=%1 a=%2 seat=%3 b=%4 v=%5,%6,%7,%8")
                       .arg(ReadWord(frame, CommandAt))
                       .arg(ReadByte(frame, AAt))
                       .arg(ReadByte(frame, SeatAt))
                       .arg(ReadByte(frame, BAt))
                       .arg(ReadWord(frame, ValuesAt))
                       .arg(ReadWord(frame, ValuesAt + 2))
                       .arg(ReadWord(frame, ValuesAt + 4))
                       .arg(ReadWord(frame, ValuesAt + 6));
  // The echo at 260 lies past TokenAt, so in a client's login or reconnect frame it counts as part
  // of the token and is left out.
  const bool secretEcho = IsSecretByte(frame, EchoAt, fromClient);
  if (!secretEcho && frame.size() >= EchoAt + 2)
    header += " echo=" + HexBytes(frame.mid(EchoAt, 2));
  if (frame.size() != FrameSize) header += QStringLiteral(" (cut: %1 bytes)").arg(frame.size());
  parts << header;

  // Runs of non-zero bytes after the header, the echo bytes apart.
  const int end = static_cast<int>(frame.size());
  int at = PayloadAt;
  while (at < end) {
    if (IsSecretByte(frame, at, fromClient)) {
      // The secret part reaches to the frame's end, so one note stands for the rest and the scan
      // stops.
      parts << QStringLiteral("@%1-%2 login token hidden").arg(at).arg(end - 1);
      break;
    }
    if (ReadByte(frame, at) == 0 || at == EchoAt || at == EchoAt + 1) {
      ++at;
      continue;
    }
    int to = at;
    // Moves on by at least one byte, as the tests above have ruled out a zero, echo or secret byte
    // at the start. Bytes 61 6C 00 from offset 16 give @16 61 6C "al", and the scan resumes at 18.
    while (to < end && ReadByte(frame, to) != 0 && to != EchoAt &&
           !IsSecretByte(frame, to, fromClient))
      ++to;
    parts << DescribeRun(frame, at, to);
    at = to;
  }
  return parts.join(" | ");
}

}  // namespace practice
