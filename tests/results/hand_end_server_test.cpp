// The end of a hand as the practice server plays it: a departure that arrives before the
// sheet waits for it, and the sheet's READY button or countdown answers the server.

#include <gtest/gtest.h>

#include "tests/core/table_frames.h"
#include "tests/harness/test_client.h"
#include "tests/harness/ui_driver.h"

namespace {

using table_frames::Seated;
using table_frames::SeatedTable;

// The frames of command 16 the server received: the client's ready frames.
std::vector<QByteArray> Readies(const harness::TestClient& t) {
  std::vector<QByteArray> frames;
  for (const QByteArray& f : t.ServerReceived())
    if (f[3] == 16) frames.push_back(f);
  return frames;
}

// The four commands 9 of a won hand, a departure of "a", then the four commands 17.
const QString HandEnd = QStringLiteral(
    "send cmd=9 seat=4 v1=1 hex@16=58 hex@27=00000064\n"
    "send cmd=9 seat=1 v1=0 hex@16=58 hex@27=00000064\n"
    "send cmd=9 seat=2 v1=1 hex@27=00000064\n"
    "send cmd=9 seat=8 v1=1 hex@27=00000064\n"
    "send cmd=21 text@16=\"a\"\n"
    "send cmd=17 seat=4 v1=100 v3=1 hex@16=00000001 hex@36=58\n"
    "send cmd=17 seat=1 v1=100 v3=1 hex@36=58 hex@44=02\n"
    "send cmd=17 seat=2 v1=100 v3=1\n"
    "send cmd=17 seat=8 v1=100 v3=1\n"
    "expect cmd=16 v3=1 within=30000\n"
    "wait 60000\n");

TEST(HandEndThroughTheServer, DepartureWaitsForTheSheetAndReadyFollowsIt) {
  harness::TestClient t;
  harness::TestLobby lobby;
  t.Serve(Seated + HandEnd);
  t.Start(t.DirectLine(QStringLiteral("me")));
  Client& c = *t.client;
  ASSERT_TRUE(t.TicksUntil([&] { return c.table.SeatMsgCount == 5; }, 400));
  // The sheet comes although the departure arrived before its commands 17.
  bool leftBeforeSheet = false;
  ASSERT_TRUE(t.TicksUntil(
      [&] {
        leftBeforeSheet |= c.Hero->Num.ListCount() == 0 && c.main.Nid.at(2).Caption().isEmpty();
        return c.Hero->Num.ListCount() == 1;
      },
      400));
  EXPECT_FALSE(leftBeforeSheet);
  EXPECT_TRUE(c.Score->form.Visible());
  EXPECT_EQ(c.Score->State.at(0).List(0), QStringLiteral("房间底金:  100"));
  EXPECT_EQ(c.Score->State.at(2).List(c.Score->State.at(2).ListCount() - 1),
            QStringLiteral("最终分：-88金币"));
  const qint64 shown = t.clock.MonotonicMs();
  // Right after the sheet the departure is handled: seat a (relative 2) is emptied.
  ASSERT_TRUE(t.TicksUntil([&] { return c.core.PlayerInfo[2].NickName.isEmpty(); }, 10));

  const auto readies = [&] {
    int n = 0;
    for (const QByteArray& f : t.ServerReceived()) n += f[3] == 16 && f[15] == 1;
    return n;
  };
  ASSERT_TRUE(t.TicksUntil([&] { return readies() == 1; }, 500));
  const qint64 after = t.clock.MonotonicMs() - shown;
  EXPECT_GE(after, 15000);
  EXPECT_LE(after, 16100);
}

// Without a sheet the wait ends with the next hand's start or a login reply: the departure
// that arrived before that frame is handled before it.
TEST(HandEndThroughTheServer, ADepartureWithoutASheetGoesBeforeTheFrameThatEndsTheWait) {
  const QString heldDeparture = QStringLiteral(
      "send cmd=9 seat=1 v1=1 hex@16=01\n"
      "send cmd=21 text@16=\"a\" v1=1\n");
  const struct {
    const char* name;
    QString ending;
    bool ended;  // the hand start finds its dealer's seat bit dropped by the departure
  } cases[] = {
      {"login reply", QStringLiteral("send cmd=18 v3=1 v1=4 echo=ABCD\n"), false},
      {"hand start", QStringLiteral("send cmd=4 seat=4\n"), true},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    SeatedTable s(heldDeparture + k.ending + QStringLiteral("wait 60000\n"));
    Client& c = s.c();
    ASSERT_TRUE(s.t.TicksUntil(
        [&] { return s.t.process.Ended() || c.core.PlayerInfo[2].NickName.isEmpty(); }, 100));
    s.t.Ticks(4);
    EXPECT_TRUE(c.core.tasks.DeferredLeft.empty());
    ASSERT_EQ(s.t.process.Ended(), k.ended);
    if (k.ended) {
      ASSERT_EQ(s.t.dialogs.shown.size(), 1u);
      EXPECT_EQ(s.t.dialogs.shown[0].prompt, QStringLiteral("有玩家退出，游戏结束！"));
      EXPECT_TRUE(Readies(s.t).empty());
      continue;
    }
    // The login reply's status replaced the departure's line.
    EXPECT_EQ(c.main.Sysmsg.at(0).List(0).toStdString(), "连接服务器成功！");
    // The departure's 10-second countdown answers the server.
    ASSERT_TRUE(s.t.TicksUntil([&] { return !Readies(s.t).empty(); }, 300));
  }
}

// A drawn hand's sheet arms the same READY countdown as a won hand's, and its button sends
// the same frame: the command, the own seat bit and the ready value, nothing else.
TEST(HandEndThroughTheServer, ADrawnHandsSheetAnswersByButtonOrCountdown) {
  QByteArray expected(272, '\0');
  expected[3] = 16;
  expected[6] = 4;
  expected[15] = 1;
  for (const bool button : {true, false}) {
    SCOPED_TRACE(button ? "button" : "countdown");
    SeatedTable s(
        QStringLiteral("send cmd=9 seat=4 v1=1 hex@26=01 hex@27=00000064\n"
                       "wait 60000\n"));
    Client& c = s.c();
    ASSERT_TRUE(s.t.TicksUntil([&] { return c.Hero->Num.ListCount() == 1; }, 100));
    ASSERT_TRUE(c.Score->form.Visible());
    ASSERT_TRUE(c.core.tasks.ReadyTimerOn);
    const qint64 shown = s.t.clock.MonotonicMs();
    if (button) platform::ui::Click(c.main.AnNiu.at(2));
    ASSERT_TRUE(s.t.TicksUntil([&] { return !Readies(s.t).empty(); }, 400));
    const qint64 after = s.t.clock.MonotonicMs() - shown;
    if (button) {
      EXPECT_LE(after, 200);
    } else {
      EXPECT_GE(after, 15000);
      EXPECT_LE(after, 16100);
    }
    s.t.Ticks(40);
    ASSERT_EQ(Readies(s.t).size(), 1u);
    EXPECT_EQ(Readies(s.t)[0].toHex().toStdString(), expected.toHex().toStdString());
  }
}

}  // namespace
