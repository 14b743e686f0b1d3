// The client finding its way back to the game server by itself after the connection is
// lost: the server dropping it, and the server's process gone and started again.

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "tests/harness/process_fixture.h"

namespace {

constexpr char LoginScript[] =
    "accept within=20000\n"
    "expect cmd=18 len=272 within=10000\n"
    "send cmd=18 v3=1 echo=ABCD\n";

// The login frame stamped as a reconnect request with the echo bytes of the login reply;
// the success answer leaves the echo bytes alone, and the keep-alive shows the client goes on.
constexpr char ReconnectScript[] =
    "expect cmd=28 text@16=\"alice\" hex@14=01 echo=ABCD len=272 within=5000\n"
    "send cmd=29 v3=1\n"
    "expect cmd=24 echo=ABCD within=7000\n";

// The first attempt comes one 3-s check after the loss is found.
constexpr qint64 EarliestAttemptMs = 2500;
constexpr qint64 LatestAttemptMs = 4500;

class ReconnectProcess : public testing::Test {
 protected:
  void SetUp() override {
    const std::vector<quint16> ports = harness::FreeLowPorts(1);
    ASSERT_EQ(ports.size(), 1u);
    port = ports[0];
  }

  // The server's script passes, and the client is still at the table.
  void ExpectReconnected(harness::RunningProgram& server) {
    ASSERT_TRUE(server.Ended()) << server.Output().toStdString();
    EXPECT_EQ(server.ExitCode(), 0) << server.Output().toStdString();
    EXPECT_TRUE(lobby->Running()) << lobby->Output().toStdString();
    EXPECT_FALSE(lobby->Output().contains(harness::ProcessTable::LoginToken));
  }

  harness::ProcessTable table{DUNMERE_BUILD_DIR};
  quint16 port = 0;
  std::unique_ptr<harness::RunningProgram> lobby;
};

TEST_F(ReconnectProcess, ReconnectsAfterTheServerDropsTheConnection) {
  const auto server = table.StartServer(
      port, QByteArray(LoginScript) + "close\naccept within=8000\n" + ReconnectScript);
  ASSERT_TRUE(server);
  lobby = table.StartLobby(port);
  EXPECT_TRUE(lobby->Heard("message 771")) << lobby->Output().toStdString();
  ASSERT_TRUE(server->Heard("server closed the connection")) << server->Output().toStdString();
  QElapsedTimer sinceLoss;
  sinceLoss.start();
  ASSERT_TRUE(server->Heard("client connected", 2, 10000)) << server->Output().toStdString();
  EXPECT_GE(sinceLoss.elapsed(), EarliestAttemptMs);
  EXPECT_LE(sinceLoss.elapsed(), LatestAttemptMs);
  ExpectReconnected(*server);
}

TEST_F(ReconnectProcess, ReconnectsToANewListenerAfterTheServerProcessIsGone) {
  auto first = table.StartServer(port, QByteArray(LoginScript) + "wait 30000\n");
  ASSERT_TRUE(first);
  lobby = table.StartLobby(port);
  ASSERT_TRUE(lobby->Heard("message 771")) << lobby->Output().toStdString();
  first->Kill();
  QElapsedTimer sinceLoss;
  sinceLoss.start();
  // Up again well before the client's first attempt: a refused attempt would end the client.
  const auto second = table.StartServer(port, QByteArray("accept within=8000\n") + ReconnectScript);
  ASSERT_TRUE(second);
  ASSERT_LT(sinceLoss.elapsed(), EarliestAttemptMs);
  ASSERT_TRUE(second->Heard("client connected", 1, 10000)) << second->Output().toStdString();
  EXPECT_GE(sinceLoss.elapsed(), EarliestAttemptMs);
  EXPECT_LE(sinceLoss.elapsed(), LatestAttemptMs);
  ExpectReconnected(*second);
}

}  // namespace
