#pragma once
// The 272-byte frame of the game protocol, read and written straight from its byte layout.
// Words are 16-bit, most significant byte first.

#include <QByteArray>
#include <QString>

namespace practice {

inline constexpr int FrameSize = 272;
inline constexpr int CommandAt = 2;  // word: bytes 2-3
inline constexpr int AAt = 5;
inline constexpr int SeatAt = 6;
inline constexpr int BAt = 7;
inline constexpr int ValuesAt = 8;  // four words: bytes 8-15
inline constexpr int PayloadAt = 16;
inline constexpr int EchoAt = 260;  // two bytes
// The login frame and the reconnect request carry the login token from here to the end.
inline constexpr int TokenAt = 32;

int ReadByte(const QByteArray& frame, int at);
// An unsigned word; 0 where the frame is too short to hold it.
int ReadWord(const QByteArray& frame, int at);
// Writes the low 16 bits of `value` (so -2 becomes FF FE).
void WriteWord(QByteArray& frame, int at, int value);

// "41 42 FF".
QString HexBytes(const QByteArray& bytes);

// Bytes the client sent that must never be shown: the login token.
bool IsSecretByte(const QByteArray& frame, int at, bool fromClient);

}  // namespace practice
