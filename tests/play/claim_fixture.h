#pragma once
// A seated table in the middle of a hand: the own seat has bit 4, the left seat 2, the top
// seat 1 and the right seat 8; every seat holds 13 standing tiles in entries 4 to 16, on
// wall positions of its own. Frames come in as the server sends them.

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/commands.h"
#include "core/general.h"
#include "shell/voice.h"
#include "table/table_reset.h"
#include "tests/core/table_frames.h"
#include "tests/table/table_test_support.h"

namespace claim_tests {

constexpr uint8_t SeatBitOf(int rel) { return static_cast<uint8_t>(1 << ((6 - rel) & 3)); }

// A frame of command `cmd` for relative seat `rel` with its four parameter words.
inline QByteArray SeatFrame(int cmd, int rel, std::array<int, 4> values = {}) {
  return table_tests::Frame(cmd, SeatBitOf(rel), values);
}

// The smallest WAV the sound device accepts.
inline void WriteWav(const QString& path) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return;
  QByteArray wav(
      "RIFF\x26\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x22\x56\0\0\x44\xac\0\0\x02\0\x10\0"
      "data\x02\0\0\0\0\0",
      46);
  file.write(wav);
}

struct ClaimTable {
  ClaimTable() {
    table_frames::SeatTable(c);
    table::ResetTableView(c);
    table::ResetRoundData(c);
    for (int rel = 0; rel < 4; ++rel) {
      table::Player& p = c.table.Players[rel];
      for (int k = 4; k <= 16; ++k) {
        p.Tiles[k] = {1, 0, static_cast<int16_t>(rel * 34 + k)};
        c.main.MJ_Image.at(rel * 34 + k).Move(100 + 10 * k, 100 + 10 * rel);
      }
      p.ConcealedCount = 13;
    }
    c.table.LastDiscardImage = 130;
    c.play.LastDiscardTile = 0x25;
    t.sound.ClearEvents();
  }
  // The own seat's codes from entry 4 on.
  void OwnCodes(std::initializer_list<int> codes) {
    int k = 4;
    for (int code : codes) c.table.Players[0].Tiles[k++].Code = static_cast<int16_t>(code);
  }
  void Send(const QByteArray& frame) { table_tests::Dispatch(c, frame); }
  // The voice file of seat `rel` with `suffix`, created so that it plays; its name as the
  // sound device lists it.
  QString Voice(int rel, const QString& suffix) {
    const QString path = shell::VoiceClipPath(c, rel, suffix);
    WriteWav(path);
    return QFileInfo(path).fileName();
  }
  platform::Image& Entry(int rel, int k) {
    return c.main.MJ_Image.at(c.table.Players[rel].Tiles[k].ImageIndex);
  }
  int TileId(int picture) const { return c.table.TileGifIds[picture].toInt(); }

  table_tests::StartedTable table;
  harness::TestClient& t = table.t;
  Client& c = table.c;
};

}  // namespace claim_tests
