// The lobby's messages to the table and the table's answers, on a logged-in table and idle.

#include <gtest/gtest.h>

#include "tests/harness/test_client.h"

namespace {

using harness::TestClient;
using harness::TestLobby;

const QString kLoggedIn = QStringLiteral(
    "accept within=5000\n"
    "expect cmd=18 within=5000\n"
    "send cmd=18 v3=1 v1=4 echo=ABCD\n");

struct LoggedInTable {
  LoggedInTable(const QString& extra = {}) {
    t.Serve(kLoggedIn + extra);
    t.Start(t.DirectLine());
    t.TicksUntil([&] { return t.client->core.LoggedIn; });
  }
  TestClient t;
  TestLobby lobby;
};

TEST(LobbyLink, LeaveWritesTheLeaveFrameGoesIdleAndAnswers) {
  LoggedInTable table(QStringLiteral("expect cmd=16 v3=0 within=5000\n"));
  auto& t = table.t;
  ASSERT_TRUE(t.client->core.LoggedIn);
  table.lobby.Post(1024);
  ASSERT_TRUE(t.TicksUntil([&] { return t.server.Finished() || t.server.Failed(); }, 100));
  EXPECT_TRUE(t.server.Finished()) << t.server.FailureText().toStdString();
  const QByteArray leave = t.ServerReceived().back();
  QByteArray expected(272, '\0');
  expected[3] = 16;
  expected[6] = static_cast<char>(t.client->table.Players[0].SeatBit);
  EXPECT_EQ(leave, expected);
  t.TicksUntil([&] { return table.lobby.Numbers().back() == 1024; }, 20);
  EXPECT_EQ(table.lobby.Numbers().back(), 1024u);
  EXPECT_EQ(t.client->main.Winsock1.State(), platform::sckClosed);
  EXPECT_EQ(t.client->main.form.WindowState(), vbMinimized);
  EXPECT_FALSE(t.client->main.TimerBong.Enabled());
  EXPECT_FALSE(t.process.Ended());
}

}  // namespace
