#pragma once
// The fields a script step gives for a frame: what `send` writes and what `expect` checks.

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace practice {

struct FrameFields {
  struct Bytes {
    int at;
    QByteArray data;
  };

  std::optional<int> command;  // word at 2-3
  std::optional<int> a;
  std::optional<int> seat;
  std::optional<int> b;
  std::array<std::optional<int>, 4> values;  // words at 8-15, taken modulo 2^16
  std::vector<Bytes> bytes;                  // raw bytes and GBK text at offsets
  std::optional<QByteArray> echo;            // bytes 260-261
  std::optional<int> length;                 // expect only: the frame's size (272 unless cut)

  // A frame with these fields, zeros elsewhere.
  QByteArray Build() const;
  // What differs in `frame` from these fields; empty when it matches. Secret bytes of a
  // client's frame are not quoted.
  QString Mismatch(const QByteArray& frame) const;
};

}  // namespace practice
