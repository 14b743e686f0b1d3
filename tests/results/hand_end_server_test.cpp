// The end of a hand as the practice server plays it: a departure that arrives before the
// sheet waits for it, and the sheet's READY countdown answers the server.

#include <gtest/gtest.h>

#include "tests/core/table_frames.h"
#include "tests/harness/test_client.h"

namespace {

using table_frames::Seated;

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
        leftBeforeSheet |= c.Hero.Num.ListCount() == 0 && c.main.Nid.at(2).Caption().isEmpty();
        return c.Hero.Num.ListCount() == 1;
      },
      400));
  EXPECT_FALSE(leftBeforeSheet);
  EXPECT_TRUE(c.Score.form.Visible());
  EXPECT_EQ(c.Score.State.at(0).List(0), QStringLiteral("房间底金:  100"));
  EXPECT_EQ(c.Score.State.at(2).List(c.Score.State.at(2).ListCount() - 1),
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

}  // namespace
