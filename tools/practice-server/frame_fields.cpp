/*
 * Turns the fields of a script step into a frame to send, or holds a received frame against them.
 * Build lays down the header fields first, then the byte runs in their given order and the echo
 * last, so that the later write wins where two overlap. Mismatch goes through the same fields and
 * reports the first difference.
 */
#include "tools/practice-server/frame_fields.h"

#include <algorithm>

#include "tools/practice-server/frame.h"

namespace practice {

namespace {

QString Hex(int byte) { return "0x" + HexBytes(QByteArray(1, static_cast<char>(byte))); }

}  // namespace

bool FrameFields::Copies() const {
  return std::any_of(bytes.begin(), bytes.end(), [](const Bytes& run) { return run.copy; });
}

QByteArray FrameFields::Build(const QByteArray& taken) const {
  QByteArray frame(FrameSize, '\0');
  if (command) WriteWord(frame, CommandAt, *command);
  if (a) frame[AAt] = static_cast<char>(*a);
  if (seat) frame[SeatAt] = static_cast<char>(*seat);
  if (b) frame[BAt] = static_cast<char>(*b);
  for (int k = 0; k < 4; ++k)
    if (values[k]) WriteWord(frame, ValuesAt + 2 * k, *values[k]);
  for (const Bytes& run : bytes) {
    // mid gives fewer bytes when the taken frame was cut short. The replace below puts in as many
    // bytes as it takes out, so the frame keeps its 272.
    const QByteArray data = run.copy ? taken.mid(run.copy->from, run.copy->length) : run.data;
    frame.replace(run.at, data.size(), data);
  }
  if (echo) frame.replace(EchoAt, echo->size(), *echo);
  return frame;
}

QString FrameFields::Mismatch(const QByteArray& frame) const {
  const int expectedLength = length.value_or(FrameSize);
  if (frame.size() != expectedLength)
    return QStringLiteral("the frame has %1 bytes, expected %2")
        .arg(frame.size())
        .arg(expectedLength);

  auto field = [&](const char* name, int actual, std::optional<int> expected) {
    // Cut to 16 bits as WriteWord does: an expected -2 becomes 65534, which is what ReadWord gives
    // for FF FE. A field the step left out never differs.
    return expected && actual != (*expected & 0xFFFF) ? QStringLiteral("%1 is %2, expected %3")
                                                            .arg(name)
                                                            .arg(actual)
                                                            .arg(*expected & 0xFFFF)
                                                      : QString();
  };
  const char* valueNames[] = {"v0", "v1", "v2", "v3"};
  QString found = field("cmd", ReadWord(frame, CommandAt), command);
  if (found.isEmpty()) found = field("a", ReadByte(frame, AAt), a);
  if (found.isEmpty()) found = field("seat", ReadByte(frame, SeatAt), seat);
  if (found.isEmpty()) found = field("b", ReadByte(frame, BAt), b);
  for (int k = 0; k < 4 && found.isEmpty(); ++k)
    found = field(valueNames[k], ReadWord(frame, ValuesAt + 2 * k), values[k]);
  if (!found.isEmpty()) return found;

  std::vector<Bytes> runs = bytes;
  // The echo joins as one more run, so the loop below checks it too.
  if (echo) runs.push_back({EchoAt, *echo, std::nullopt});
  for (const Bytes& run : runs) {
    for (int i = 0; i < run.data.size(); ++i) {
      const int at = run.at + i;
      const int want = static_cast<unsigned char>(run.data[i]);
      const int got = ReadByte(frame, at);
      if (got == want) continue;
      // Passing true treats the frame as the client's. The expected byte comes from the script and
      // may be shown; the received one may be part of a token.
      if (IsSecretByte(frame, at, true))
        return QStringLiteral("byte %1 differs from the expected %2").arg(at).arg(Hex(want));
      return QStringLiteral("byte %1 is %2, expected %3").arg(at).arg(Hex(got), Hex(want));
    }
  }
  return {};
}

}  // namespace practice
