/*
 * Converts text to and from GBK with a fresh, stateless converter for each call, so nothing
 * carries over; bytes that fail to decode give no text at all.
 */
#include "tools/practice-server/gbk.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace practice {

QByteArray EncodeGbk(const QString& text) {
  QStringEncoder encoder("GBK", QStringConverter::Flag::Stateless);
  return encoder.encode(text);
}

std::optional<QString> DecodeGbk(const QByteArray& bytes) {
  QStringDecoder decoder("GBK", QStringConverter::Flag::Stateless);
  QString text = decoder.decode(bytes);
  if (decoder.hasError()) return std::nullopt;
  return text;
}

}  // namespace practice
