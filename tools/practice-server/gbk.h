#pragma once
// Text on the wire is in the Chinese (GBK) code page.

#include <QByteArray>
#include <QString>
#include <optional>

namespace practice {

QByteArray EncodeGbk(const QString& text);
// The text, or nothing when the bytes are not GBK text.
std::optional<QString> DecodeGbk(const QByteArray& bytes);

}  // namespace practice
