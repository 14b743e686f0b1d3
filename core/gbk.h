#pragma once
// Text crosses to bytes only here: on the wire and in files it is GBK, one byte for a
// single-byte character and two (lead byte first) for a double-byte character.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <cstdint>

namespace core {

// A character that GBK lacks becomes "?".
QByteArray ToGbk(QStringView text);

// Stateless: a double-byte character cut at the end of bytes is dropped, so it can never
// join the first byte of whatever is decoded next. NUL bytes stay as NUL characters.
QString FromGbk(QByteArrayView bytes);

// A NUL-terminated field of a frame: the text up to the first NUL byte or up to size bytes.
QString FieldFromGbk(const uint8_t* data, int size);

// Writes text into a field of size bytes and fills the rest with NUL bytes. A character
// that does not fit whole is dropped with everything after it, so the field never ends in
// half a double-byte character. True when the whole text fitted.
bool WriteGbkField(uint8_t* dest, int size, QStringView text);

// The character's GBK code is one byte (a character GBK lacks is sent as "?", one byte).
bool IsSingleByteChar(QChar c);

// Display width in columns: the text's length in GBK bytes.
int GbkWidth(QStringView text);

}  // namespace core
