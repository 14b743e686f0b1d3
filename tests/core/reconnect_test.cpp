// A lost connection after the login: the reconnect request every 3 s, and the network
// errors that end the client.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QTcpServer>
#include <memory>

#include "tests/harness/test_client.h"

namespace {

using harness::TestClient;
using harness::TestLobby;

TEST(Reconnect, ALostSocketSendsTheReconnectRequestWithEchoAndUserId) {
  TestClient t;
  TestLobby lobby;
  // The reconnect result carries an echo of 1234, different from the login's ABCD, so the last
  // check can tell whether it replaced the first one.
  t.Serve(
      QStringLiteral("accept within=5000\nexpect cmd=18 within=5000\n"
                     "send cmd=18 v3=1 echo=ABCD\nwait 500\nclose\n"
                     "accept within=10000\nexpect cmd=28 echo=ABCD within=5000\n"
                     "send cmd=29 v3=1 echo=1234\n"));
  t.Start(t.DirectLine());
  ASSERT_TRUE(t.TicksUntil([&] { return t.client->core.LoggedIn; }));
  // Set after the login and before the server closes, so that the reconnect request is built with
  // it.
  t.client->core.OwnUserId = 0x1380;
  ASSERT_TRUE(t.TicksUntil([&] { return t.server.Finished() || t.server.Failed(); }, 300));
  ASSERT_TRUE(t.server.Finished()) << t.server.FailureText().toStdString();
  const QByteArray request = t.ServerReceived().back();
  // The user id fills the last four bytes of the frame, lowest byte first: 0x1380 becomes 80 13 00
  // 00.
  EXPECT_EQ(request.mid(268, 4), QByteArray::fromHex("80130000"));
  EXPECT_EQ(request.mid(16, 5), QByteArray("alice"));
  t.TicksUntil([&] { return t.client->core.Reconnected; }, 10);
  EXPECT_TRUE(t.client->core.LoggedIn);
  EXPECT_EQ(t.client->core.start.LoginPacket[3], 28);  // every later login uses it too
  // The echo bytes of the reconnect result are not taken.
  EXPECT_EQ(t.client->core.frames.EchoBytes, (std::array<uint8_t, 2>{0xAB, 0xCD}));
}

// Time is taken from the tick in which LoggedIn drops. The upper bound of 3500 ms leaves ten ticks
// of 50 ms for the connect and for the frame to arrive.
TEST(Reconnect, TheFirstAttemptComesThreeSecondsAfterTheLoss) {
  TestClient t;
  TestLobby lobby;
  t.Serve(
      QStringLiteral("accept within=5000\nexpect cmd=18 within=5000\n"
                     "send cmd=18 v3=1\nwait 200\nclose\n"
                     "accept within=10000\nexpect cmd=28 within=5000\n"));
  t.Start(t.DirectLine());
  ASSERT_TRUE(t.TicksUntil([&] { return t.client->core.LoggedIn; }));
  ASSERT_TRUE(t.TicksUntil([&] { return !t.client->core.LoggedIn; }, 100));
  const qint64 lost = t.clock.MonotonicMs();
  EXPECT_TRUE(t.client->frmReconnect.Loaded);
  // Two frames in all: the login and then the reconnect request.
  ASSERT_TRUE(t.TicksUntil([&] { return t.ServerReceived().size() == 2; }, 200));
  const qint64 elapsed = t.clock.MonotonicMs() - lost;
  EXPECT_GE(elapsed, 3000);
  EXPECT_LT(elapsed, 3500);
  EXPECT_EQ(t.client->main.Sysmsg.at(0).List(0), QStringLiteral("正在重新连接服务器..."));
}

// Logs in on a server of its own, which then drops the connection.
QString LoginThenDrop() {
  return QStringLiteral(
      "accept within=5000\nexpect cmd=18 within=5000\n"
      "send cmd=18 v3=1\nwait 200\nclose\n");
}

// The lobby's port field is a 16-bit signed number: the server listens below 32768.
quint16 ListenLow(practice::Server& server) {
  // The search starts at a port derived from the process id, so test processes running side by
  // side mostly begin at different ones. Process 12345 gives 12345 % 8000 = 4345 and starts at
  // 25345. The modulo wraps the search, so no port above 28999 is tried.
  constexpr int kFirst = 21000, kSpan = 8000;
  const int start = static_cast<int>(getpid() % kSpan);
  // Each port of the span is tried once; a Listen that returns 0 moves on to the next. The result
  // is 0 when none could be had.
  for (int i = 0; i < kSpan; ++i)
    if (const quint16 port = server.Listen(static_cast<quint16>(kFirst + (start + i) % kSpan)))
      return port;
  return 0;
}

QString LobbyLine(quint16 port) {
  // The 0 after "Table" is the connection kind: the client connects straight to the given port,
  // while the lines with 7 there make no connection.
  return QStringLiteral("alice$T$127.0.0.1$%1$Table$0$h$0$u$p$0$Velora山庄$").arg(port);
}

TEST(Reconnect, AServerThatDropsEveryAttemptStillMeetsTheAttemptLimit) {
  TestClient t;
  TestLobby lobby;
  QString script = LoginThenDrop();
  // Thirty rounds are more than the 21 attempts expected, so it is the client's limit that ends
  // the run and not the end of the script.
  for (int i = 0; i < 30; ++i)
    script += QStringLiteral("accept within=10000\nexpect cmd=28 within=5000\nclose\n");
  t.Serve(script);
  t.Start(t.DirectLine());
  ASSERT_TRUE(t.TicksUntil([&] { return t.client->core.LoggedIn; }));
  // At one attempt every 3 s, 21 attempts take about 63 s; 2000 ticks of 50 ms allow 100 s.
  ASSERT_TRUE(t.TicksUntil([&] { return t.process.Ended(); }, 2000));
  size_t attempts = 0;
  // Counts the reconnect requests only. A connect that the server accepts and then drops must use
  // up an attempt too, or the client would go on without end.
  for (const QByteArray& frame : t.ServerReceived()) attempts += frame[3] == 28;
  EXPECT_EQ(attempts, 21u);
  ASSERT_EQ(t.dialogs.shown.size(), 1u);
  EXPECT_EQ(t.dialogs.shown[0].prompt, QStringLiteral("重连失败，请检查您的网络！"));
}

TEST(Reconnect, ARefusedAttemptIsTriedAgainAtTheNextCheck) {
  TestClient t;
  TestLobby lobby;
  // Held by pointer so that the server can be destroyed in the middle of the test. It runs on the
  // client's test clock, which keeps its waits in step with the ticks.
  auto first = std::make_unique<practice::Server>(t.clock);
  ASSERT_TRUE(first->LoadScript(LoginThenDrop()));
  // The port is kept because the second server has to come up on the same one: the client goes on
  // trying the address from its start line.
  const quint16 port = ListenLow(*first);
  t.Start(LobbyLine(port));
  ASSERT_TRUE(t.TicksUntil([&] { return t.client->core.LoggedIn; }));
  ASSERT_TRUE(t.TicksUntil([&] { return first->Finished(); }));
  first.reset();  // the server restarts: connects are refused meanwhile
  t.Ticks(200);   // three attempts refused
  EXPECT_FALSE(t.process.Ended());
  EXPECT_TRUE(t.dialogs.shown.empty());
  // 200 ticks are 10 s, with checks at 3, 6 and 9 s.
  EXPECT_EQ(t.client->frmReconnect.ReconnectAttempts, 3);

  practice::Server again(t.clock);
  ASSERT_TRUE(
      again.LoadScript(QStringLiteral("accept within=10000\nexpect cmd=28 within=5000\n"
                                      "send cmd=29 v3=1\n")));
  ASSERT_EQ(again.Listen(port), port);
  ASSERT_TRUE(t.TicksUntil([&] { return t.client->core.Reconnected; }, 200));
  EXPECT_TRUE(again.Finished()) << again.FailureText().toStdString();
  EXPECT_TRUE(t.dialogs.shown.empty());
}

// Here no reconnect is ever accepted, so no request frame can be counted and the form's own
// counter shows the limit. The refusals must lead to the reconnect box, not to the firewall text
// that a refusal at the first connect brings up.
TEST(Reconnect, ARefusingServerEndsWithTheReconnectBoxAfterTheLimit) {
  TestClient t;
  TestLobby lobby;
  auto first = std::make_unique<practice::Server>(t.clock);
  ASSERT_TRUE(first->LoadScript(LoginThenDrop()));
  t.Start(LobbyLine(ListenLow(*first)));
  ASSERT_TRUE(t.TicksUntil([&] { return first->Finished(); }, 400));
  first.reset();
  ASSERT_TRUE(t.TicksUntil([&] { return t.process.Ended(); }, 2000));
  EXPECT_EQ(t.client->frmReconnect.ReconnectAttempts, 21);
  ASSERT_EQ(t.dialogs.shown.size(), 1u);
  EXPECT_EQ(t.dialogs.shown[0].prompt, QStringLiteral("重连失败，请检查您的网络！"));
}

TEST(NetworkErrors, ARefusedConnectionShowsTheFirewallTextAndEnds) {
  TestClient t;
  TestLobby lobby;
  // Listening and closing again yields a port number on which a connect is refused at once, so the
  // test need not wait for a timeout.
  QTcpServer closed;  // a port nobody listens on any more
  closed.listen(QHostAddress::LocalHost, 24000);
  const quint16 port = closed.serverPort();
  closed.close();
  t.Start(QStringLiteral("alice$T$127.0.0.1$%1$Table$0$h$0$u$p$0$Velora山庄$").arg(port));
  ASSERT_TRUE(t.TicksUntil([&] { return t.process.Ended(); }, 50));
  ASSERT_EQ(t.dialogs.shown.size(), 1u);
  const auto& box = t.dialogs.shown[0];
  EXPECT_EQ(box.title, QStringLiteral("Dunmere麻将 - 网络连接提示"));
  // The prompt is one string with CR LF between its three lines. Only the start of the first line
  // and the whole last line are compared.
  const QStringList lines = box.prompt.split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), 3);
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("尊敬的用户，游戏程序可能被您的防火墙")));
  EXPECT_EQ(lines[2], QStringLiteral("感谢您对Velora游戏中心的支持！"));
  // The lobby is still told to restore its window although the client ends.
  lobby.Receive(3);
  const auto numbers = lobby.Numbers();
  EXPECT_EQ(numbers.back(), static_cast<uint32_t>(platform::SC_RESTORE));
}

}  // namespace
