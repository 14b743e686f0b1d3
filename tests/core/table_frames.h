#pragma once
// Server frames of a table filling up and emptying, for the tests of seats, ready and
// leave messages, table status and leaving: built byte by byte from their layouts.

#include <QByteArray>
#include <QString>
#include <algorithm>

#include "app/client.h"
#include "core/dispatcher.h"
#include "core/frames.h"
#include "core/gbk.h"
#include "tests/harness/test_client.h"

namespace table_frames {

// The practice server's script of a logged-in table with the own account "me" seated at
// bit 4 among a, b and c.
inline const QString Seated = QStringLiteral(
    "accept within=5000\n"
    "expect cmd=18 within=5000\n"
    "send cmd=18 v3=1 v1=4 echo=ABCD\n"
    "send cmd=20 seat=15 text@16=\"Me\" text@168=\"me\" hex@96=F401\n"
    "send cmd=3 seat=1 text@16=\"a\"\n"
    "send cmd=3 seat=2 text@16=\"b\"\n"
    "send cmd=3 seat=4 text@16=\"me\"\n"
    "send cmd=3 seat=8 text@16=\"c\"\n"
    "send cmd=20 seat=1 text@16=\"nick-a\" text@168=\"a\" hex@96=64\n"
    "send cmd=20 seat=2 text@16=\"nick-b\" text@168=\"b\" hex@96=64\n"
    "send cmd=20 seat=8 text@16=\"nick-c\" text@168=\"c\" hex@96=64\n"
    "send cmd=20 seat=4 text@168=\"me\"\n");

// A client started by the lobby and seated through the practice server, whose script then
// goes on with `rest`.
struct SeatedTable {
  explicit SeatedTable(const QString& rest) {
    t.Serve(Seated + rest);
    t.Start(t.DirectLine(QStringLiteral("me")));
    t.TicksUntil([&] { return c().table.SeatMsgCount == 5; }, 400);
  }
  Client& c() { return *t.client; }
  harness::TestClient t;
  harness::TestLobby lobby;
};

inline QByteArray Frame(int cmd, int seat = 0) {
  QByteArray f(272, '\0');
  f[3] = static_cast<char>(cmd);
  f[6] = static_cast<char>(seat);
  return f;
}

inline void Put(QByteArray& f, int at, const QByteArray& bytes) {
  f.replace(at, bytes.size(), bytes);
}

// Delivers `f` as the socket and the receive task do: into the ring, parsed, dispatched.
inline void Dispatch(Client& c, const QByteArray& f) {
  core::StoreReceivedBytes(c, f);
  core::ParseNextMessage(c);
  core::DispatchServerMessage(c);
}

inline QByteArray SeatName(int bit, const QByteArray& name) {
  QByteArray f = Frame(3, bit);
  Put(f, 16, name);
  return f;
}

struct Record {
  Record(QByteArray account_, QString nick_, QString title_ = {}, double gold_ = 0,
         QByteArray avatar_ = {}, int sex_ = 1, bool ready_ = false)
      : account(std::move(account_)),
        nick(std::move(nick_)),
        title(std::move(title_)),
        gold(gold_),
        avatar(std::move(avatar_)),
        sex(sex_),
        ready(ready_) {}
  QByteArray account;
  QString nick;
  QString title;
  double gold;
  QByteArray avatar;
  int sex;
  bool ready;
};

inline QByteArray UserRecord(int seat, const Record& r) {
  QByteArray f = Frame(20, seat);
  Put(f, 16, core::ToGbk(r.nick));
  Put(f, 48, r.avatar);
  f[64] = static_cast<char>(r.sex);
  auto gold = static_cast<quint64>(r.gold);
  for (int i = 0; i < 8; ++i, gold >>= 8) f[96 + i] = static_cast<char>(gold & 0xFF);
  Put(f, 168, r.account);
  Put(f, 184, core::ToGbk(r.title));
  f[208] = r.ready ? 1 : 0;
  return f;
}

// The own record, the four seat names a, b, own, c (bits 1, 2, 4, 8) and the other three
// records by seat bit.
inline void SeatTable(Client& c, const QByteArray& own = "me") {
  Dispatch(c, UserRecord(15, {own, QStringLiteral("Me"), {}, 500}));
  const QByteArray names[4] = {"a", "b", own, "c"};
  for (int i = 0; i < 4; ++i) Dispatch(c, SeatName(1 << i, names[i]));
  for (int i : {0, 1, 3})
    Dispatch(c, UserRecord(
                    1 << i,
                    {names[i], QStringLiteral("nick-") + QString::fromLatin1(names[i]), {}, 100}));
  Dispatch(c, UserRecord(4, {own, QStringLiteral("Me"), {}, 500}));
}

// A practice-server script: the login is accepted and the own player "me" sits in seat
// bit 4 of a full table; then the server waits.
inline const QString LoggedInAtFullTable = QStringLiteral(
    "accept within=5000\n"
    "expect cmd=18 within=5000\n"
    "send cmd=18 v3=1 v1=4 echo=ABCD\n"
    "send cmd=20 seat=15 text@16=\"Me\" text@168=\"me\"\n"
    "send cmd=3 seat=1 text@16=\"a\"\nsend cmd=3 seat=2 text@16=\"b\"\n"
    "send cmd=3 seat=4 text@16=\"me\"\nsend cmd=3 seat=8 text@16=\"c\"\n"
    "wait 60000\n");

// A client started as the lobby starts it against LoggedInAtFullTable, once seated.
struct SeatedAtFullTable {
  SeatedAtFullTable() {
    t.Serve(LoggedInAtFullTable);
    t.Start(t.DirectLine(QStringLiteral("me")));
    seated = t.TicksUntil([&] { return c.table.Players[0].SeatBit == 4; }, 200);
  }
  harness::TestClient t;
  harness::TestLobby lobby;
  Client& c = *t.client;
  bool seated = false;
};

}  // namespace table_frames
