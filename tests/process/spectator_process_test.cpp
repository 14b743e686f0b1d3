// A spectator as the lobby starts it: the watch command line through the lobby stand-in,
// against the practice server's watch table. The table's script fails on any frame but the
// keep-alive until the leave frame; the screenshots show the table the spectator restored.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "tests/harness/process_fixture.h"

namespace {

// The watch table at a quicker pace: every pause of the script shortened to 300 ms, so the
// view's own waits still show and a backlog still forms behind them.
QByteArray QuickWatchScript() {
  QFile file(DUNMERE_SOURCE_DIR "/tools/practice-server/scripts/watch.txt");
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  static const QRegularExpression pause(QStringLiteral("^wait \\d+$"),
                                        QRegularExpression::MultilineOption);
  return QString::fromUtf8(file.readAll()).replace(pause, QStringLiteral("wait 300")).toUtf8();
}

TEST(SpectatorProcess, FollowsTheWatchTableSendingOnlyKeepAlivesAndLeavesOnRequest) {
  QTemporaryDir shots;
  qputenv("DUNMERE_SCREENSHOTS", shots.path().toUtf8());
  harness::ProcessTable table(QStringLiteral(DUNMERE_BUILD_DIR));
  qunsetenv("DUNMERE_SCREENSHOTS");
  const quint16 port = harness::FreeLowPorts(1).at(0);
  const auto server = table.StartServer(port, QuickWatchScript());
  ASSERT_TRUE(server);
  const auto lobby = table.StartLobby(port, {"--watch", "4242"});
  // The last hand shown; a keep-alive or two may pass before the lobby's request.
  ASSERT_TRUE(server->Heard(" out cmd=15 ", 3, 60000)) << server->Output().toStdString();
  ASSERT_TRUE(server->Heard(" in  cmd=24 ", 1, 10000)) << server->Output().toStdString();
  lobby->Write("send 1024\n");
  ASSERT_TRUE(server->Ended(20000)) << server->Output().toStdString();
  EXPECT_EQ(server->ExitCode(), 0) << server->Output().toStdString();
  const QString log = QString::fromUtf8(server->Output());
  EXPECT_TRUE(log.contains(QStringLiteral("script passed")));
  // The watch line carries the five fields and the watched id, with no closing "$".
  EXPECT_TRUE(lobby->Output().contains("alice$***$127.0.0.1$")) << lobby->Output().toStdString();
  EXPECT_TRUE(lobby->Output().contains("$Table$4242\n")) << lobby->Output().toStdString();

  // The restored table was on screen: some picture shows the wall and the hands laid out.
  const QStringList pictures = QDir(shots.path()).entryList({"table-*.png"}, QDir::Files);
  ASSERT_FALSE(pictures.isEmpty());
  EXPECT_FALSE(QImage(shots.filePath(pictures.last())).isNull());
}

}  // namespace
