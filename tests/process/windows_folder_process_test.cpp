// The client's "pid-<pid>" socket goes with the client, however it ends.

#include <gtest/gtest.h>

#include <QFileInfo>

#include "platform/window_link.h"
#include "tests/harness/process_fixture.h"

namespace {

struct ClientEnd {
  const char* name;
  const char* script;  // the server's, or none for a port nobody listens on
  bool terminate;      // ended by SIGTERM, as the lobby stand-in ends it, not by itself
};

TEST(WindowsFolderProcess, TheProcessSocketIsRemovedAtEveryEnd) {
  const ClientEnd ends[] = {
      {"its own end after a refused connection", nullptr, false},
      {"a SIGTERM", "accept within=20000\nexpect cmd=18 within=10000\nwait 20000\n", true},
  };
  for (const ClientEnd& end : ends) {
    SCOPED_TRACE(end.name);
    harness::ProcessTable table(QStringLiteral(DUNMERE_BUILD_DIR));
    const QString folder = table.Environment().value("DUNMERE_WINDOWS_DIR");
    qputenv("DUNMERE_WINDOWS_DIR", folder.toUtf8());
    platform::WindowLink lobby;  // the client looks for the lobby's window
    ASSERT_TRUE(lobby.Listen(QStringLiteral("Velora山庄"))) << lobby.ErrorString().toStdString();
    const quint16 port = harness::FreeLowPorts(1).at(0);
    std::unique_ptr<harness::RunningProgram> server;
    if (end.script) {
      server = table.StartServer(port, end.script);
      ASSERT_TRUE(server);
    }
    harness::RunningProgram client(QStringLiteral(DUNMERE_BUILD_DIR "/dunmere-table"),
                                   {QStringLiteral("alice$T0K3N$127.0.0.1$%1$Table$0$").arg(port)},
                                   table.Environment());
    const QString socket = folder + QStringLiteral("/pid-%1").arg(client.ProcessId());
    if (end.terminate) {
      ASSERT_TRUE(server->Heard("in  ")) << server->Output().toStdString();
      EXPECT_TRUE(QFileInfo::exists(socket));
      client.Terminate();
    }
    ASSERT_TRUE(client.Ended()) << client.Output().toStdString();
    EXPECT_FALSE(QFileInfo::exists(socket));
  }
}

}  // namespace
