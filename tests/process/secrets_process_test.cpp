// The login token and the proxy password stay out of what other users of the machine can
// read: the process's command line in /proc and the client's error output.

#include <gtest/gtest.h>

#include <QFile>

#include "platform/window_link.h"
#include "tests/harness/process_fixture.h"

namespace {

constexpr char Token[] = "T0K3N-5ecret";
constexpr char Password[] = "pr0xy-Pa55";

QByteArray CommandLineOf(qint64 pid) {
  QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(SecretsProcess, TheTokenAndTheProxyPasswordLeaveTheProcessCommandLine) {
  harness::ProcessTable table(QStringLiteral(DUNMERE_BUILD_DIR));
  const quint16 port = harness::FreeLowPorts(1).at(0);
  const auto server =
      table.StartServer(port, "accept within=20000\nexpect cmd=18 within=10000\nwait 20000\n");
  ASSERT_TRUE(server);
  // The lobby's window, which the client looks for once it shows its own.
  qputenv("DUNMERE_WINDOWS_DIR", table.Environment().value("DUNMERE_WINDOWS_DIR").toUtf8());
  platform::WindowLink lobby;
  ASSERT_TRUE(lobby.Listen(QStringLiteral("Velora山庄"))) << lobby.ErrorString().toStdString();
  // The lobby's line cut into several arguments, a secret running across two of them.
  const QStringList arguments{
      QStringLiteral("alice$%1$127.0.0.1$%2$My").arg(QLatin1String(Token)).arg(port),
      QStringLiteral("Table$0$proxy.example$1080$bob$pr0xy-"),
      QStringLiteral("Pa55$0$Velora山庄$$0$0$")};
  harness::RunningProgram client(QStringLiteral(DUNMERE_BUILD_DIR "/dunmere-table"), arguments,
                                 table.Environment());
  ASSERT_TRUE(server->Heard("in  ")) << server->Output().toStdString();
  const QByteArray shown = CommandLineOf(client.ProcessId());
  ASSERT_FALSE(shown.isEmpty());
  EXPECT_FALSE(shown.contains(Token)) << shown.toStdString();
  EXPECT_FALSE(shown.contains("pr0xy")) << shown.toStdString();
  EXPECT_FALSE(shown.contains("Pa55")) << shown.toStdString();
  // The other fields are still there for whoever looks at the process.
  EXPECT_TRUE(shown.contains("alice$")) << shown.toStdString();
  EXPECT_TRUE(shown.contains("$bob$")) << shown.toStdString();
}

TEST(SecretsProcess, ALineThatFailsToParseIsNotQuotedOnTheErrorOutput) {
  harness::ProcessTable table(QStringLiteral(DUNMERE_BUILD_DIR));
  // Without its final "$" the line reads as a watch line, the rest as the watched user id;
  // a proxy port that is no number fails its own field.
  for (const QString& line :
       {QStringLiteral("alice$%1$127.0.0.1$1$Table$5$ph$1080$bob$%2").arg(Token, Password),
        QStringLiteral("alice$%1$127.0.0.1$1$Table$5$ph$%2$").arg(Token, Password)}) {
    harness::RunningProgram client(QStringLiteral(DUNMERE_BUILD_DIR "/dunmere-table"), {line},
                                   table.Environment());
    ASSERT_TRUE(client.Ended()) << client.Output().toStdString();
    EXPECT_TRUE(client.Output().contains("cannot start")) << client.Output().toStdString();
    EXPECT_FALSE(client.Output().contains(Password)) << client.Output().toStdString();
    EXPECT_FALSE(client.Output().contains(Token)) << client.Output().toStdString();
  }
}

}  // namespace
