#pragma once
// A spectator started by the lobby with the watch command line, the hand set-up and the
// four player records of a running table: the watched user (id 4242) sits at seat bit 1,
// the others at 2, 4 and 8, so relative seats 1 to 3 (left, top, right) are 8, 4 and 2.
#include <QByteArray>
#include <array>
#include <vector>

#include "core/commands.h"
#include "tests/play/play_table.h"

namespace watch_tests {

using play_tests::Bamboo;
using play_tests::Chars;
using play_tests::Dots;
using play_tests::TileId;
using table_tests::Dispatch;
using table_tests::Frame;
using table_tests::Shows;

constexpr double WatchedId = 4242;
constexpr int Bit[4] = {1, 8, 4, 2};  // seat bit by relative seat

inline QByteArray Record(int seat, const QByteArray& account, double userId,
                         const QByteArray& avatar = "m2") {
  QByteArray f = table_frames::UserRecord(
      seat, {account, QStringLiteral("nick-") + QString::fromLatin1(account), {}, 300, avatar});
  auto id = static_cast<quint64>(userId);
  for (int i = 0; i < 8; ++i, id >>= 8) f[226 + i] = static_cast<char>(id & 0xFF);
  return f;
}

// One seat's snapshot: its discard count, the two wall counters and its tile pairs.
struct SeatView {
  int seatBit;
  int discards = 0;
  int fromHead = 0;
  int tailIndex = 135;
  std::vector<int> melds;
  std::vector<int> hand;
};

inline QByteArray Snapshot(const SeatView& v) {
  QByteArray f = Frame(40, v.seatBit, {0, v.fromHead, 0, v.tailIndex});
  f[7] = static_cast<char>(v.discards);
  int i = 0;
  for (int code : v.melds) {
    f[16 + 2 * i] = 0x20;
    f[17 + 2 * i++] = static_cast<char>(code);
  }
  for (int code : v.hand) {
    f[16 + 2 * i] = 0x10;
    f[17 + 2 * i++] = static_cast<char>(code);
  }
  return f;
}

// The practice server accepts the spectator's login and then stays quiet.
inline void StartWatching(harness::TestClient& t) {
  const quint16 port = t.Serve(QStringLiteral(
      "accept within=30000\nexpect cmd=18 within=30000\nsend cmd=18 v3=1 v1=4\nwait 600000\n"));
  t.Start(QStringLiteral("watcher$T0K3N$127.0.0.1$%1$Table$4242").arg(port));
  t.TicksUntil([&] { return t.client->core.LoggedIn; });
}

struct ScreenSize {
  int width, height;
};

struct WatchTable {
  // The dealer's seat bit and the set-up dice; the wild tile of the hand.
  explicit WatchTable(int dealerBit = 1, int die0 = 2, int die1 = 3, int wild = 0x19,
                      std::array<int, 4> recordBits = {1, 2, 4, 8})
      : WatchTable(ScreenSize{1024, 768}, dealerBit, die0, die1, wild, recordBits) {}
  explicit WatchTable(ScreenSize screen, int dealerBit = 1, int die0 = 2, int die1 = 3,
                      int wild = 0x19, std::array<int, 4> recordBits = {1, 2, 4, 8})
      : t(screen.width, screen.height) {
    StartWatching(t);
    Dispatch(c, Frame(41, dealerBit, {die0, die1, wild, 0x11}));
    const QByteArray accounts[4] = {"south", "west", "north", "east"};
    for (int j = 0; j < 4; ++j)
      Dispatch(c, Record(recordBits[j], accounts[j], recordBits[j] == 1 ? WatchedId : 100 + j));
  }
  table::Player& Seat(int rel) { return c.table.Players[rel]; }
  platform::Image& Image(int pos) { return c.main.MJ_Image.at(pos); }
  platform::Image& ImageOf(int rel, int entry) { return Image(Seat(rel).Tiles[entry].ImageIndex); }
  void Snap(const std::array<SeatView, 4>& seats) {
    for (const SeatView& v : seats) Dispatch(c, Snapshot(v));
  }
  harness::TestClient t;
  harness::TestLobby lobby;
  Client& c = *t.client;
};

}  // namespace watch_tests
