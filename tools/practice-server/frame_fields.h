#pragma once
// The fields a script step gives for a frame: what `send` writes and what `expect` checks.

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace practice {

struct FrameFields {
  // `length` bytes from offset `from` of the client's frame the last expect took.
  struct Copy {
    int from;
    int length;
  };
  // A run written from `at`: `data`, or for a send the bytes `copy` names.
  struct Bytes {
    int at;
    QByteArray data;
    std::optional<Copy> copy;
  };

  std::optional<int> command;  // word at 2-3
  std::optional<int> a;
  std::optional<int> seat;
  std::optional<int> b;
  std::array<std::optional<int>, 4> values;  // words at 8-15, taken modulo 2^16
  std::vector<Bytes> bytes;                  // raw bytes, GBK text and copies, in field order
  std::optional<QByteArray> echo;            // bytes 260-261
  std::optional<int> length;                 // expect only: the frame's size (272 unless cut)

  // Whether any run is a copy, which needs a frame an expect took.
  bool Copies() const;
  // A frame with these fields, zeros elsewhere; copies come from `taken`, the client's frame
  // the last expect took.
  QByteArray Build(const QByteArray& taken) const;
  // What differs in `frame` from these fields; empty when it matches. Secret bytes of a
  // client's frame are not quoted.
  QString Mismatch(const QByteArray& frame) const;
};

}  // namespace practice
