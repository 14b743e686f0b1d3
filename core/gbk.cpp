#include "core/gbk.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <cstring>

namespace core {

namespace {

constexpr char Codec[] = "GBK";

// GBK keeps the bytes below 0x80 as ASCII. Text made of them alone needs no converter, whose
// opening costs more than most texts take to convert.
bool IsAscii(QStringView text) {
  return std::all_of(text.begin(), text.end(), [](QChar ch) { return ch.unicode() < 0x80; });
}

bool IsAscii(QByteArrayView bytes) {
  return std::all_of(bytes.begin(), bytes.end(),
                     [](char b) { return static_cast<unsigned char>(b) < 0x80; });
}

}  // namespace

QByteArray ToGbk(QStringView text) {
  if (IsAscii(text)) return text.toLatin1();
  // The encoder stands "?" for every character GBK lacks, a surrogate pair included.
  QStringEncoder encoder(Codec, QStringEncoder::Flag::Stateless);
  return encoder.encode(text);
}

QString FromGbk(QByteArrayView bytes) {
  if (IsAscii(bytes)) return QString::fromLatin1(bytes);
  QStringDecoder decoder(Codec, QStringDecoder::Flag::Stateless);
  return decoder.decode(bytes);
}

QString FieldFromGbk(const uint8_t* data, int size) {
  if (data == nullptr || size <= 0) return {};
  const auto* end = std::find(data, data + size, uint8_t{0});
  return FromGbk(QByteArrayView(data, end - data));
}

bool WriteGbkField(uint8_t* dest, int size, QStringView text) {
  if (dest == nullptr || size <= 0) return text.isEmpty();
  std::memset(dest, 0, static_cast<size_t>(size));
  QStringEncoder encoder(Codec, QStringEncoder::Flag::Stateless);
  int used = 0;
  for (qsizetype i = 0; i < text.size();) {
    // A surrogate pair is one character and encodes as one unit.
    const qsizetype units =
        text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
    const QByteArray bytes = encoder.encode(text.mid(i, units));
    if (used + bytes.size() > size) return false;
    std::memcpy(dest + used, bytes.constData(), static_cast<size_t>(bytes.size()));
    used += static_cast<int>(bytes.size());
    i += units;
  }
  return true;
}

bool IsSingleByteChar(QChar c) { return ToGbk(QStringView(&c, 1)).size() == 1; }

int GbkWidth(QStringView text) { return static_cast<int>(ToGbk(text).size()); }

}  // namespace core
