// A table filling up as the server reports it: seat names, player records, captions,
// portraits, ready marks, the wealth display and the voices drawn once the table is full.

#include <gtest/gtest.h>

#include "platform/image.h"
#include "table/picture_resources.h"
#include "tests/core/table_frames.h"
#include "tests/harness/test_client.h"

namespace {

using namespace table_frames;

struct Table {
  Table() {
    t.Start(QStringLiteral("me$T$127.0.0.1$1$Table$7$"));  // kind 7: no connection
  }
  // The control shows the picture of resource-id table entry `id`.
  bool Shows(const platform::PictureTarget& target, const QString& id) {
    platform::Image probe(c.main.Pic1);
    table::LoadGifResource(c, id.toInt(), QStringLiteral("GIF"), probe);
    return target.GetPicture().Image() == probe.GetPicture().Image();
  }
  harness::TestClient t;
  Client& c = *t.client;
};

TEST(Seats, SeatNamesGiveTheSeatBitsAndRecordsLandByBit) {
  Table s;
  auto& c = s.c;
  Dispatch(c, UserRecord(15, {"me", QStringLiteral("Me"), {}, 500}));
  const QByteArray names[4] = {"a", "b", "me", "c"};
  for (int i = 0; i < 3; ++i) Dispatch(c, SeatName(1 << i, names[i]));
  EXPECT_FALSE(s.Shows(c.main.AnNiu.at(2), c.table.ButtonGifIds[6]));
  Dispatch(c, SeatName(8, names[3]));
  EXPECT_TRUE(s.Shows(c.main.AnNiu.at(2), c.table.ButtonGifIds[6]));
  EXPECT_TRUE(c.table.ButtonDown[2]);
  const uint8_t bits[4] = {4, 2, 1, 8};
  const char* rowNames[4] = {"me", "b", "a", "c"};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(c.table.Players[k].SeatBit, bits[k]) << k;
    EXPECT_EQ(c.table.Players[k].Name, QString::fromLatin1(rowNames[k])) << k;
  }

  for (int i : {0, 1, 3})
    Dispatch(
        c, UserRecord(1 << i, {names[i], QStringLiteral("nick-") + QString::fromLatin1(names[i])}));
  EXPECT_EQ(c.core.PlayerInfo[1].NickName, QStringLiteral("nick-b"));
  EXPECT_EQ(c.core.PlayerInfo[2].NickName, QStringLiteral("nick-a"));
  EXPECT_EQ(c.core.PlayerInfo[3].NickName, QStringLiteral("nick-c"));
  EXPECT_TRUE(c.core.PlayerInfo[0].VoiceCode.isEmpty());  // no voices before the fourth

  // The own record by seat bit is not parsed again, but completes the seat draw: the four
  // backs are laid (the thread blocks a second) and the compass turns to the own seat.
  EXPECT_FALSE(c.main.ZhiNan.Visible());
  const qint64 slept = s.t.clock.SleptMs();
  Dispatch(c, UserRecord(4, {"me", QStringLiteral("Other")}));
  EXPECT_GE(s.t.clock.SleptMs() - slept, 1000);
  EXPECT_TRUE(c.main.ZhiNan.Visible());
  EXPECT_TRUE(s.Shows(c.main.ZhiNan, c.table.CompassGifIds[2]));
  EXPECT_EQ(c.core.PlayerInfo[0].NickName, QStringLiteral("Me"));
  EXPECT_EQ(c.table.SeatMsgCount, 5);
  EXPECT_FALSE(c.table.SeatDrawArmed);
  for (const auto& p : c.core.PlayerInfo) EXPECT_EQ(p.VoiceGender, 3);

  // Later records start no second draw: the record's own (empty) codes stay.
  Dispatch(c, UserRecord(2, {"b", QStringLiteral("nick-b")}));
  EXPECT_EQ(c.table.SeatMsgCount, 5);
  EXPECT_EQ(c.core.PlayerInfo[1].VoiceCode, QString());
}

TEST(Seats, OwnSeatIsTheHighestIndexWithTheOwnName) {
  Table s;
  Dispatch(s.c, UserRecord(15, {"me", QStringLiteral("Me")}));
  for (const auto& [bit, name] : {std::pair{1, "x"}, {2, "me"}, {4, "y"}, {8, "me"}})
    Dispatch(s.c, SeatName(bit, name));
  EXPECT_EQ(s.c.table.Players[0].SeatBit, 8);

  // A table without the own name keeps its seats.
  Table t;
  for (const auto& [bit, name] : {std::pair{1, "x"}, {2, "y"}, {4, "z"}, {8, "w"}})
    Dispatch(t.c, SeatName(bit, name));
  for (const auto& p : t.c.table.Players) EXPECT_EQ(p.SeatBit, 0);
}

TEST(Seats, CaptionsAndPortraits) {
  struct Case {
    QString title;
    QByteArray avatar;
    int portrait;
    QString nid;
  };
  const Case cases[] = {{QStringLiteral("南京"), {}, 0, QStringLiteral("[南京] abc")},
                        {QString(), "w3", 12, QStringLiteral("[] abc")},
                        {QString(), "w11", 10, QStringLiteral("[] abc")},
                        {QString(), "#%", 0, QStringLiteral("[] abc")}};
  for (const Case& k : cases) {
    Table s;
    QByteArray record = UserRecord(15, {"me", QStringLiteral("abc"), k.title, 1000, k.avatar});
    EXPECT_EQ(k.title.isEmpty() ? QByteArray(4, '\0') : QByteArray::fromHex("C4CFBEA9"),
              record.mid(184, 4));
    Dispatch(s.c, record);
    EXPECT_EQ(s.c.main.Nid.at(0).Caption(), k.nid);
    EXPECT_EQ(s.c.main.Cash.at(0).Caption(), QStringLiteral("1000金币"));
    EXPECT_TRUE(s.Shows(s.c.main.Tou.at(0), s.c.table.AvatarGifIds[k.portrait])) << k.portrait;
    EXPECT_TRUE(s.Shows(s.c.Hero->Tou.at(0), s.c.table.AvatarGifIds[k.portrait]));
    EXPECT_EQ(s.c.Hero->ID.at(0).Caption(), QStringLiteral("abc"));
    EXPECT_EQ(s.c.core.SheetPlayers[0].PicIndex, QString::number(k.portrait));
  }
}

TEST(Seats, CaptionsArePlainText) {
  Table s;
  Dispatch(s.c, UserRecord(15, {"me", QStringLiteral("<b>x</b>")}));
  EXPECT_EQ(s.c.main.Nid.at(0).Caption(), QStringLiteral("[] <b>x</b>"));
}

TEST(Seats, PlayersWithoutSeatsFillTheFreeRowsAndTheThirdPreparesTheTable) {
  Table s;
  auto& c = s.c;
  c.main.form.SetWindowState(vbMinimized);
  Dispatch(c, UserRecord(0, {"p1", QStringLiteral("one"), {}, 1, {}, 1, true}));
  Dispatch(c, UserRecord(0, {"p2", QStringLiteral("two")}));
  EXPECT_TRUE(c.main.OK.at(1).Visible());
  EXPECT_FALSE(c.main.OK.at(2).Visible());
  c.core.TableInitDone = false;
  Dispatch(c, UserRecord(0, {"p3", QStringLiteral("three")}));
  EXPECT_EQ(c.core.PlayerCount, 3);
  EXPECT_EQ(c.table.Players[3].Name, QStringLiteral("p3"));
  EXPECT_EQ(c.main.form.WindowState(), vbNormal);
  EXPECT_TRUE(c.core.TableInitDone);
  EXPECT_EQ(c.main.Sysmsg.at(0).List(0), QStringLiteral("游戏将在15秒内开始"));
  // With every row taken a fourth player without a seat is filed nowhere.
  Dispatch(c, UserRecord(0, {"p4", QStringLiteral("four")}));
  EXPECT_EQ(c.core.PlayerCount, 3);
}

TEST(Seats, WealthMultiplierAndRoomRules) {
  Table s;
  auto& c = s.c;
  QByteArray record = UserRecord(15, {"me", QStringLiteral("me")});
  Put(record, 234, QByteArray::fromHex("96000000"));  // 150
  record[238] = 1;
  Dispatch(c, record);
  EXPECT_EQ(c.core.WealthDouble, 150);
  EXPECT_EQ(c.main.lbwealth.Caption(), QStringLiteral("150"));
  EXPECT_TRUE(c.main.lbwealth.Visible());
  EXPECT_TRUE(c.main.lbfont.at(0).Visible());
  EXPECT_TRUE(c.main.lbfont.at(2).Visible());
  EXPECT_DOUBLE_EQ(c.main.lbwealth.Left(), 54);
  // A multiplier with the sign bit set is a negative number, not a failure.
  Put(record, 234, QByteArray::fromHex("FFFFFFFF"));
  Dispatch(c, record);
  EXPECT_FALSE(s.t.process.Ended());
  EXPECT_EQ(c.core.WealthDouble, -1);
  Put(record, 234, QByteArray(4, '\0'));
  Dispatch(c, record);
  EXPECT_FALSE(c.main.lbwealth.Visible());
  EXPECT_FALSE(c.main.Imgwealth.Visible());
}

TEST(Seats, RecordsOutsideTheProtocolAreIgnored) {
  Table s;
  auto& c = s.c;
  Dispatch(c, UserRecord(6, {"x", QStringLiteral("two bits")}));  // not a single seat bit
  for (const auto& info : c.core.PlayerInfo) EXPECT_TRUE(info.NickName.isEmpty());
  EXPECT_FALSE(s.t.process.Ended());

  // Watching, the records wait until the fourth; a fifth has no slot and is dropped.
  c.core.start.WatchMode = true;
  for (int i = 0; i < 3; ++i) Dispatch(c, UserRecord(15, {"me", QStringLiteral("w")}));
  EXPECT_TRUE(c.core.PlayerInfo[0].NickName.isEmpty());
  Dispatch(c, UserRecord(15, {"me", QStringLiteral("w")}));
  EXPECT_EQ(c.core.PlayerInfo[0].NickName, QStringLiteral("w"));
  Dispatch(c, UserRecord(15, {"me", QStringLiteral("fifth")}));
  EXPECT_EQ(c.core.PlayerInfo[0].NickName, QStringLiteral("w"));
  EXPECT_FALSE(s.t.process.Ended());
}

}  // namespace
