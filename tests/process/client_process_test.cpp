// The real programs together, as on a player's machine: the practice server, the lobby
// stand-in and the client it starts.

#include <gtest/gtest.h>

#include "tests/harness/process_fixture.h"

namespace {

TEST(ClientProcess, LogsInThroughTheLobbyStandInAndLeavesOnRequest) {
  harness::ProcessTable table(QStringLiteral(DUNMERE_BUILD_DIR));
  const quint16 port = harness::FreeLowPorts(1).at(0);
  const auto server =
      table.StartServer(port,
                        "accept within=20000\nexpect cmd=18 len=272 within=10000\n"
                        "send cmd=18 v3=1 echo=ABCD\nexpect cmd=16 v3=0 within=20000\n");
  ASSERT_TRUE(server);
  const auto lobby = table.StartLobby(port);
  EXPECT_TRUE(lobby->Heard("message 771")) << lobby->Output().toStdString();
  EXPECT_FALSE(lobby->Output().contains(harness::ProcessTable::LoginToken));
  lobby->Write("send 1024\n");
  EXPECT_TRUE(lobby->Heard("message 1024")) << lobby->Output().toStdString();
  ASSERT_TRUE(server->Ended()) << server->Output().toStdString();
  EXPECT_EQ(server->ExitCode(), 0) << server->Output().toStdString();
}

}  // namespace
