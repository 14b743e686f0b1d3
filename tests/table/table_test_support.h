#pragma once
// A started table client as the table-view tests use it, the server's frames as the
// dispatcher receives them, and a check of which of our pictures a control shows.

#include <QByteArray>
#include <QImage>
#include <array>

#include "platform/resources.h"
#include "tests/core/table_frames.h"
#include "tests/harness/test_client.h"

namespace table_tests {

// Whether `target` shows picture `id` of our resources, pixel for pixel.
inline bool Shows(const platform::PictureTarget& target, int id) {
  const auto bytes = platform::LoadResData(id, u"GIF");
  if (!bytes || target.GetPicture().IsEmpty()) return false;
  const QImage expected = QImage::fromData(*bytes).convertToFormat(QImage::Format_ARGB32);
  return target.GetPicture().Image().convertToFormat(QImage::Format_ARGB32) == expected;
}

// A frame of command `cmd` with the seat byte and the four parameters (low bytes).
inline QByteArray Frame(int cmd, int seat = 0, std::array<int, 4> values = {}) {
  QByteArray frame(272, '\0');
  frame[3] = static_cast<char>(cmd);
  frame[6] = static_cast<char>(seat);
  for (int k = 0; k < 4; ++k) {
    frame[8 + 2 * k] = static_cast<char>(values[k] >> 8);
    frame[9 + 2 * k] = static_cast<char>(values[k]);
  }
  return frame;
}

using table_frames::Dispatch;

// A client started by the lobby on a screen of the given size, its table laid out.
struct StartedTable {
  explicit StartedTable(int width = 1024, int height = 768) : t(width, height) {
    t.Start(QStringLiteral("alice$T$127.0.0.1$1$Table$7$"));
    t.Ticks(2);
  }
  harness::TestClient t;
  harness::TestLobby lobby;
  Client& c = *t.client;
};

}  // namespace table_tests
