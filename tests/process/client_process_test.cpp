// The real programs together, as on a player's machine: the practice server, the lobby
// stand-in and the client it starts.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTcpServer>

#include "tools/practice-server/event_wait.h"

namespace {

const QString kBuild = QStringLiteral(DUNMERE_BUILD_DIR);

// A free port below 32768: the lobby's port field is a 16-bit signed number.
quint16 FreeLowPort() {
  QTcpServer probe;
  for (quint16 p = 21000 + QCoreApplication::applicationPid() % 9000; p < 32767; ++p)
    if (probe.listen(QHostAddress::LocalHost, p)) return p;
  return 0;
}

TEST(ClientProcess, LogsInThroughTheLobbyStandInAndLeavesOnRequest) {
  QTemporaryDir dir;
  QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  QFile script(dir.filePath("table.txt"));
  ASSERT_TRUE(script.open(QIODevice::WriteOnly));
  script.write("accept within=20000\nexpect cmd=18 len=272 within=10000\n"
               "send cmd=18 v3=1 echo=ABCD\nexpect cmd=16 v3=0 within=20000\n");
  script.close();
  const quint16 port = FreeLowPort();
  ASSERT_NE(port, 0);

  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("DUNMERE_WINDOWS_DIR", dir.filePath("windows"));

  QProcess server;
  server.setProcessEnvironment(env);
  server.setProcessChannelMode(QProcess::MergedChannels);
  server.start(kBuild + "/practice-server",
               {"--port", QString::number(port), "--script", script.fileName()});
  ASSERT_TRUE(server.waitForStarted());
  ASSERT_TRUE(practice::ProcessEventsUntil(
      [&] { return server.canReadLine() || server.state() != QProcess::Running; }, 10000));

  QProcess lobby;
  lobby.setProcessEnvironment(env);
  lobby.start(kBuild + "/lobby-standin",
              {"--client", kBuild + "/dunmere-table", "--user", "alice", "--token", "T0K3N",
               "--host", "127.0.0.1", "--port", QString::number(port), "--table", "Table"});
  ASSERT_TRUE(lobby.waitForStarted());
  QByteArray lobbyOut;
  const auto heard = [&](const char* text) {
    return practice::ProcessEventsUntil(
        [&] {
          lobbyOut += lobby.readAllStandardOutput();
          return lobbyOut.contains(text);
        },
        20000);
  };
  EXPECT_TRUE(heard("message 771")) << lobbyOut.toStdString();
  EXPECT_FALSE(lobbyOut.contains("T0K3N"));
  lobby.write("send 1024\n");
  EXPECT_TRUE(heard("message 1024")) << lobbyOut.toStdString();
  ASSERT_TRUE(practice::ProcessEventsUntil(
      [&] { return server.state() == QProcess::NotRunning; }, 20000))
      << server.readAll().toStdString();
  EXPECT_EQ(server.exitCode(), 0) << server.readAll().toStdString();
  lobby.write("quit\n");
  EXPECT_TRUE(practice::ProcessEventsUntil(
      [&] { return lobby.state() == QProcess::NotRunning; }, 10000));
}

}  // namespace
