/*
 * Reads and writes single bytes and big-endian words of a frame, with 0 for a byte read outside
 * it, and tells which bytes belong to the login token.
 */
#include "tools/practice-server/frame.h"

namespace practice {

int ReadByte(const QByteArray& frame, int at) {
  return at >= 0 && at < frame.size() ? static_cast<unsigned char>(frame[at]) : 0;
}

int ReadWord(const QByteArray& frame, int at) {
  return ReadByte(frame, at) << 8 | ReadByte(frame, at + 1);
}

void WriteWord(QByteArray& frame, int at, int value) {
  frame[at] = static_cast<char>((value >> 8) & 0xFF);
  frame[at + 1] = static_cast<char>(value & 0xFF);
}

QString HexBytes(const QByteArray& bytes) {
  return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

// Looks at the command's low byte alone, so 0x0112 counts as 18 too.
bool IsSecretByte(const QByteArray& frame, int at, bool fromClient) {
  constexpr int Login = 18, Reconnect = 28;
  const int command = ReadByte(frame, CommandAt + 1);
  return fromClient && at >= TokenAt && (command == Login || command == Reconnect);
}

}  // namespace practice
