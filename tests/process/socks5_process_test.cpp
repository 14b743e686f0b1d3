// The client reaching the practice server through a real SOCKS5 proxy (microsocks), as it
// does when the lobby selects connection kind 5.

#include <gtest/gtest.h>

#include <QStandardPaths>
#include <QTcpSocket>

#include "tests/harness/process_fixture.h"
#include "tools/practice-server/event_wait.h"

namespace {

// Both sides take the login from these two constants, so the proxy and the lobby agree unless a
// case swaps one value.
constexpr char ProxyUser[] = "dunmere";
constexpr char ProxyPassword[] = "Pr0xy-pa55";

// The proxy takes connections only after it has started listening; the client's first
// connect must not be refused.
bool Listening(quint16 port) {
  return practice::ProcessEventsUntil(
      [&] {
        // A new socket for every attempt, so a refused connect leaves no state behind for the next
        // one. Each attempt blocks for at most 200 ms within the 5000 ms bound.
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, port);
        return probe.waitForConnected(200);
      },
      5000);
}

struct ProxyCase {
  const char* name;
  QStringList proxyAuth;  // microsocks options
  QStringList lobbyAuth;  // the stand-in's proxy user and password
  const char* failure;    // the client's message box text, or null when the login goes through
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ProxyCase. Failure messages then show the case's name instead of the struct's raw bytes.
void PrintTo(const ProxyCase& c, std::ostream* out) { *out << c.name; }

class Socks5Process : public testing::TestWithParam<ProxyCase> {};

TEST_P(Socks5Process, LogsInThroughTheTunnelOrShowsTheFailedStep) {
  const ProxyCase& c = GetParam();
  const QString microsocks = QStandardPaths::findExecutable("microsocks");
  if (microsocks.isEmpty()) GTEST_SKIP() << "microsocks is not installed (scripts/setup adds it)";
  const std::vector<quint16> ports = harness::FreeLowPorts(2);
  // Both elements are read next, so a shorter list must end the test here.
  ASSERT_EQ(ports.size(), 2u);
  const quint16 serverPort = ports[0], proxyPort = ports[1];

  harness::ProcessTable table(DUNMERE_BUILD_DIR);
  harness::RunningProgram proxy(
      microsocks, QStringList{"-i", "127.0.0.1", "-p", QString::number(proxyPort)} + c.proxyAuth,
      table.Environment());
  // The lobby must not start before this holds, because its client goes to the proxy straight
  // away.
  ASSERT_TRUE(Listening(proxyPort)) << proxy.Output().toStdString();
  const auto server = table.StartServer(serverPort,
                                        "accept within=20000\n"
                                        "expect cmd=18 text@16=\"alice\" len=272 within=10000\n"
                                        "send cmd=18 v3=1 echo=ABCD\n"
                                        "expect cmd=24 echo=ABCD within=7000\n");
  ASSERT_TRUE(server);
  const auto lobby =
      table.StartLobby(serverPort, QStringList{"--proxy-type", "5", "--proxy-host", "127.0.0.1",
                                               "--proxy-port", QString::number(proxyPort)} +
                                       c.lobbyAuth);

  // In a failure case nothing reaches the server, whose script is still waiting at its first
  // accept. Its end and exit code are therefore checked in the other branch alone.
  if (c.failure) {
    EXPECT_TRUE(lobby->Heard(c.failure)) << lobby->Output().toStdString();
    EXPECT_FALSE(lobby->Output().contains("message 771")) << lobby->Output().toStdString();
    EXPECT_FALSE(server->Output().contains("client connected")) << server->Output().toStdString();
  } else {
    // The tunnel is up, then the server's reply accepts the login; the keep-alive follows.
    EXPECT_TRUE(lobby->Heard("message 771", 2))
        << lobby->Output().toStdString() << server->Output().toStdString();
    // An assertion, since the exit code below means something only once the program has ended.
    ASSERT_TRUE(server->Ended()) << server->Output().toStdString();
    EXPECT_EQ(server->ExitCode(), 0) << server->Output().toStdString();
    // A client that ignored the proxy options and connected directly would satisfy the server's
    // script as well. The proxy's own log line naming the server's port shows that the connection
    // went through the tunnel.
    EXPECT_TRUE(proxy.Output().contains("connected to 127.0.0.1:" + QByteArray::number(serverPort)))
        << proxy.Output().toStdString();
  }
  // Checked for both outcomes: neither the login token nor the proxy password may turn up in the
  // lobby's output.
  EXPECT_FALSE(lobby->Output().contains(harness::ProcessTable::LoginToken));
  EXPECT_FALSE(lobby->Output().contains(ProxyPassword));
}

const QStringList ProxyNeedsLogin{"-u", ProxyUser, "-P", ProxyPassword};

// WrongPassword keeps the right user and changes just the password, so authentication is the step
// that fails. The last argument turns each name into the test's suffix, so names must be unique
// and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Proxies, Socks5Process,
    testing::Values(ProxyCase{"NoAuthentication", {}, {}, nullptr},
                    ProxyCase{"UserAndPassword",
                              ProxyNeedsLogin,
                              {"--proxy-user", ProxyUser, "--proxy-password", ProxyPassword},
                              nullptr},
                    ProxyCase{"WrongPassword",
                              ProxyNeedsLogin,
                              {"--proxy-user", ProxyUser, "--proxy-password", "wrong-pa55"},
                              "代理服务器用户验证失败！"}),
    [](const testing::TestParamInfo<ProxyCase>& info) { return std::string(info.param.name); });

}  // namespace
