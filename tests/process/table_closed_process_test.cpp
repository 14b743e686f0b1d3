// A table the server closes mid-hand: the client shows why, the lobby takes it back to
// idle, and the next connect from the lobby seats it again.

#include <gtest/gtest.h>

#include "tests/harness/process_fixture.h"

namespace {

TEST(TableClosedProcess, BackToIdleThenTheNextConnectLogsInAgain) {
  harness::ProcessTable table(QStringLiteral(DUNMERE_BUILD_DIR));
  const quint16 port = harness::FreeLowPorts(1).at(0);
  const auto server = table.StartServer(port,
                                        "accept within=20000\n"
                                        "expect cmd=18 len=272 within=10000\n"
                                        "send cmd=18 v3=1 echo=ABCD\n"
                                        "wait 300\n"
                                        "send cmd=22 text@16=\"有玩家逃跑，本桌结束\" echo=ABCD\n"
                                        "accept within=20000\n"
                                        "expect cmd=18 len=272 within=10000\n"
                                        "send cmd=18 v3=1 echo=1234\n"
                                        "expect cmd=24 echo=1234 within=7000\n");
  ASSERT_TRUE(server);
  const auto lobby = table.StartLobby(port);
  ASSERT_TRUE(lobby->Heard("message 771")) << lobby->Output().toStdString();
  // Closing the table closes the connection.
  EXPECT_TRUE(server->Heard("client closed the connection")) << server->Output().toStdString();
  lobby->Write("send 1024\n");
  ASSERT_TRUE(lobby->Heard("message 1024")) << lobby->Output().toStdString();
  lobby->Write("send 22\n");
  EXPECT_TRUE(lobby->Heard("message 771", 2)) << lobby->Output().toStdString();
  ASSERT_TRUE(server->Ended()) << server->Output().toStdString();
  EXPECT_EQ(server->ExitCode(), 0) << server->Output().toStdString();
  EXPECT_TRUE(lobby->Running());
}

}  // namespace
