// The lobby's messages to the table and the table's answers, on a logged-in table and idle.

#include <gtest/gtest.h>

#include "tests/harness/test_client.h"

namespace {

using harness::TestClient;
using harness::TestLobby;

// The answer to the login frame carries v3=1, and the tests here wait for LoggedIn after it. A
// test that needs the login to stay pending leaves this send line out.
const QString LoggedInScript = QStringLiteral(
    "accept within=5000\n"
    "expect cmd=18 within=5000\n"
    "send cmd=18 v3=1 v1=4 echo=ABCD\n");

struct LoggedInTable {
  // Both members are built before this body runs, so the lobby already exists when the client
  // starts. The result of the wait is dropped here, so a test that depends on the login has to
  // assert LoggedIn itself.
  LoggedInTable(const QString& extra = {}) {
    t.Serve(LoggedInScript + extra);
    t.Start(t.DirectLine());
    t.TicksUntil([&] { return t.client->core.LoggedIn; });
  }
  TestClient t;
  TestLobby lobby;
};

// The leave frame is 272 zero bytes except the command 16 in byte 3 and the own seat bit in byte
// 6. Byte 15 stays 0; the ready frame uses the same command with a 1 there.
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

TEST(LobbyLink, LeaveWhenIdleWaitsWhileTheLoginIsPending) {
  TestClient t;
  TestLobby lobby;
  t.Serve(QStringLiteral("accept within=5000\nexpect cmd=18 within=5000\n"));
  t.Start(t.DirectLine());
  ASSERT_TRUE(t.TicksUntil([&] { return !t.ServerReceived().empty(); }));
  // Login has already produced messages, so the answer to 771 is awaited as one more than the
  // present count.
  const size_t before = lobby.Messages().size();
  lobby.Post(771);
  lobby.Receive(before + 1);
  EXPECT_EQ(lobby.Numbers().back(), 1126u);
  EXPECT_EQ(t.client->main.Winsock1.State(), platform::sckConnected);
}

TEST(LobbyLink, StatusQueryAndLeavingWhenNotConnected) {
  TestClient t;
  TestLobby lobby;
  t.Start(QStringLiteral("alice$T$127.0.0.1$1$Table$7$"));  // kind 7: no connection
  lobby.Post(1125);
  lobby.Receive(1);
  t.client->core.GameRunning = true;
  lobby.Post(1125);
  lobby.Receive(2);
  t.client->core.GameRunning = false;
  lobby.Post(771);
  lobby.Receive(3);
  // One answer for each post: 1125 while idle gives 1024, 1125 with GameRunning set gives 1125,
  // and 771 without a connection gives 1024 at once, not the 1126 of a pending login.
  EXPECT_EQ(lobby.Numbers(), (std::vector<uint32_t>{1024, 1125, 1024}));
  EXPECT_EQ(t.client->main.form.WindowState(), vbMinimized);
}

TEST(LobbyLink, ConnectTwiceClosesTheFirstConnection) {
  TestClient t;
  TestLobby lobby;
  // The script finishes only if a second connect arrives with a login frame of its own, which the
  // posted 22 has to cause.
  t.Serve(
      QStringLiteral("accept within=5000\nexpect cmd=18 within=5000\n"
                     "accept within=5000\nexpect cmd=18 within=5000\n"));
  t.Start(t.DirectLine());
  ASSERT_TRUE(t.TicksUntil([&] { return t.ServerReceived().size() == 1; }));
  lobby.Post(22);
  ASSERT_TRUE(t.TicksUntil([&] { return t.server.Finished() || t.server.Failed(); }));
  EXPECT_TRUE(t.server.Finished()) << t.server.FailureText().toStdString();
  EXPECT_TRUE(t.client->table.ButtonDown[2] == false);
  EXPECT_FALSE(t.client->main.Number.Visible());
}

}  // namespace
