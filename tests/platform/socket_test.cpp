#include "platform/socket.h"

#include <gtest/gtest.h>
#include <sys/socket.h>

#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>
#include <csignal>
#include <functional>
#include <memory>
#include <vector>

#include "tools/practice-server/event_wait.h"

namespace {

using namespace platform;

constexpr int BoundMs = 5000;

bool WaitFor(const std::function<bool()>& done) {
  return practice::ProcessEventsUntil(done, BoundMs);
}

// A loopback peer for the control, with everything the control's events reported.
class SocketTest : public ::testing::Test {
 protected:
  // Before the members: they are Qt objects.
  static void SetUpTestSuite() { practice::EnsureApplication(); }

  void SetUp() override {
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost, 0));
    sock.RemoteHost = "127.0.0.1";
    sock.RemotePort = listener.serverPort();
    sock.OnConnect = [this] { events.push_back("connect"); };
    sock.DataArrival = [this](int total) {
      events.push_back("data");
      arrived += total;
    };
    sock.OnClose = [this] { events.push_back("close"); };
    sock.Error = [this](int number, const QString& text) {
      events.push_back("error");
      errorNumber = number;
      errorText = text;
    };
  }

  // Connects the control and returns the server's end of the connection.
  QTcpSocket* Open() {
    sock.Connect();
    if (!WaitFor([&] { return sock.State() == sckConnected && listener.hasPendingConnections(); }))
      return nullptr;
    return listener.nextPendingConnection();
  }

  // Everything the peer receives until it sees the connection close.
  static QByteArray ReadUntilClosed(QTcpSocket* peer) {
    QByteArray got;
    WaitFor([&] {
      got += peer->readAll();
      return peer->state() == QAbstractSocket::UnconnectedState;
    });
    return got + peer->readAll();
  }

  QTcpServer listener;
  Winsock sock;
  std::vector<std::string> events;
  int arrived = 0;
  int errorNumber = 0;
  QString errorText;
};

TEST_F(SocketTest, RefusedConnectionRaisesErrorFromTheEventLoop) {
  listener.close();
  sock.Connect();
  EXPECT_EQ(sock.State(), sckConnecting);
  EXPECT_TRUE(events.empty()) << "raised from inside Connect()";
  ASSERT_TRUE(WaitFor([&] { return !events.empty(); }));
  EXPECT_EQ(events, std::vector<std::string>{"error"});
  EXPECT_EQ(errorNumber, sckConnectionRefused);
  EXPECT_EQ(errorText, "Connection is forcefully rejected");
  EXPECT_EQ(sock.State(), sckError);
}

TEST_F(SocketTest, PortOutOfRangeFailsAsAnEvent) {
  sock.RemotePort = 70000;
  sock.Connect();
  EXPECT_TRUE(events.empty());
  ASSERT_TRUE(WaitFor([&] { return !events.empty(); }));
  EXPECT_EQ(errorNumber, sckConnectionAbortedByFailure);
  EXPECT_EQ(sock.State(), sckError);
}

TEST_F(SocketTest, ConnectsSendsAndReceives) {
  QTcpSocket* peer = Open();
  ASSERT_NE(peer, nullptr);
  EXPECT_EQ(events, std::vector<std::string>{"connect"});

  EXPECT_TRUE(sock.SendData(QByteArray("hello")));
  QByteArray atPeer;
  ASSERT_TRUE(WaitFor([&] { return (atPeer += peer->readAll()).size() == 5; }));
  EXPECT_EQ(atPeer, "hello");

  peer->write("0123456789");
  ASSERT_TRUE(WaitFor([&] { return arrived >= 10; }));
  EXPECT_EQ(sock.GetData(), "0123456789");
  EXPECT_EQ(sock.GetData(), QByteArray());
}

TEST_F(SocketTest, PeerCloseRaisesCloseAfterTheLastData) {
  QTcpSocket* peer = Open();
  ASSERT_NE(peer, nullptr);
  peer->write("bye");
  peer->disconnectFromHost();
  ASSERT_TRUE(WaitFor([&] { return sock.State() == sckClosing; }));
  EXPECT_EQ(events, (std::vector<std::string>{"connect", "data", "close"}));
  EXPECT_EQ(sock.GetData(), "bye");
  EXPECT_FALSE(sock.SendData(QByteArray("late")));
  sock.Close();
  EXPECT_EQ(sock.State(), sckClosed);
}

TEST_F(SocketTest, CloseRightAfterSendStillDeliversEveryByte) {
  QTcpSocket* peer = Open();
  ASSERT_NE(peer, nullptr);
  const QByteArray big(200000, 'x');
  ASSERT_TRUE(sock.SendData(big));
  ASSERT_TRUE(sock.SendData(QByteArray("end")));
  sock.Close();
  EXPECT_EQ(sock.State(), sckClosed);
  EXPECT_EQ(ReadUntilClosed(peer), big + "end");
  EXPECT_EQ(events, std::vector<std::string>{"connect"}) << "nothing raised after Close()";
}

TEST_F(SocketTest, FlushHandsQueuedBytesToTheSystem) {
  QTcpSocket* peer = Open();
  ASSERT_NE(peer, nullptr);
  ASSERT_TRUE(sock.SendData(QByteArray(1000, 'y')));
  sock.Flush();
  // Written to the system, the bytes arrive even if this side's events never run again.
  QByteArray got;
  const QDeadlineTimer deadline(BoundMs);
  while (got.size() < 1000 && peer->waitForReadyRead(deadline.remainingTime()))
    got += peer->readAll();
  EXPECT_EQ(got, QByteArray(1000, 'y'));
}

TEST_F(SocketTest, SendWhileNotConnectedIsRefused) {
  EXPECT_EQ(sock.State(), sckClosed);
  EXPECT_FALSE(sock.SendData(QByteArray("x")));
  sock.Connect();
  EXPECT_FALSE(sock.SendData(QByteArray("x"))) << "still connecting";
  sock.Close();
  EXPECT_FALSE(sock.SendData(QByteArray("x")));
  EXPECT_EQ(sock.GetData(), QByteArray());
}

TEST_F(SocketTest, ReconnectIgnoresEventsOfTheEarlierConnection) {
  QTcpSocket* first = Open();
  ASSERT_NE(first, nullptr);
  first->write("old");
  ASSERT_TRUE(first->waitForBytesWritten(BoundMs));
  QTcpSocket* second = Open();  // Connect() closes the first connection
  ASSERT_NE(second, nullptr);
  first->disconnectFromHost();
  second->write("new");
  ASSERT_TRUE(WaitFor([&] { return arrived >= 3; }));
  EXPECT_EQ(sock.GetData(), "new");
  EXPECT_EQ(sock.State(), sckConnected);
  EXPECT_EQ(std::count(events.begin(), events.end(), "close"), 0);
}

TEST_F(SocketTest, NameIsLookedUpOffTheEventLoopThenConnects) {
  sock.RemoteHost = "localhost";
  sock.Connect();
  EXPECT_EQ(sock.State(), sckResolvingHost);
  ASSERT_TRUE(WaitFor([&] { return sock.State() == sckConnected; }));
  EXPECT_EQ(events, std::vector<std::string>{"connect"});
}

TEST_F(SocketTest, NameThatCannotBeFoundRaisesHostNotFound) {
  // A label longer than 63 bytes fails in the resolver itself, without asking any server.
  sock.RemoteHost = QString(64, u'a') + ".invalid";
  sock.Connect();
  EXPECT_TRUE(events.empty());
  ASSERT_TRUE(WaitFor([&] { return !events.empty(); }));
  EXPECT_EQ(events, std::vector<std::string>{"error"});
  EXPECT_EQ(errorNumber, sckHostNotFound);
  EXPECT_EQ(sock.State(), sckError);
}

// The answer of a lookup the control no longer waits for is dropped, whether the control
// closed, connected elsewhere or went.
TEST_F(SocketTest, LookupOvertakenByCloseConnectOrDestructionRaisesNothing) {
  sock.RemoteHost = "localhost";
  sock.Connect();
  sock.Close();
  EXPECT_EQ(sock.State(), sckClosed);
  {
    Winsock gone;
    gone.RemoteHost = "localhost";
    gone.RemotePort = sock.RemotePort;
    gone.Error = [this](int, const QString&) { events.push_back("error of a destroyed control"); };
    gone.Connect();
  }
  sock.Connect();  // from "localhost" on to a lookup of its own, then a numeric address
  sock.RemoteHost = "127.0.0.1";
  sock.Connect();
  ASSERT_TRUE(WaitFor([&] { return sock.State() == sckConnected; }));
  practice::ProcessEventsUntil([] { return false; },
                               200);  // time for the lookups' answers to come back
  EXPECT_EQ(events, std::vector<std::string>{"connect"});
  EXPECT_EQ(sock.State(), sckConnected);
}

// A burst far larger than the control holds waits in the system, where TCP holds the peer
// back, and comes whole and in order as the program takes it.
TEST_F(SocketTest, BurstIsHeldBackUntilTakenAndArrivesInOrder) {
  QTcpSocket* peer = Open();
  ASSERT_NE(peer, nullptr);
  QByteArray burst;
  for (int i = 0; burst.size() < 4 * 1024 * 1024; ++i) burst += QByteArray::number(i) + ',';
  peer->write(burst);
  qint64 most = 0;
  sock.DataArrival = [&](int total) { most = std::max<qint64>(most, total); };
  ASSERT_TRUE(WaitFor([&] { return sock.BytesAvailable() == 64 * 1024; }));
  practice::ProcessEventsUntil([] { return false; }, 200);
  EXPECT_EQ(sock.BytesAvailable(), 64 * 1024) << "read on while nothing was taken";
  QByteArray got;
  ASSERT_TRUE(WaitFor([&] {
    got += sock.GetData(1000);
    got += sock.GetData();
    return got.size() >= burst.size();
  }));
  EXPECT_TRUE(got == burst);
  EXPECT_EQ(most, 64 * 1024);
}

TEST_F(SocketTest, PeerResetIsAClose) {
  QTcpSocket* peer = Open();
  ASSERT_NE(peer, nullptr);
  const linger reset{1, 0};
  ASSERT_EQ(::setsockopt(static_cast<int>(peer->socketDescriptor()), SOL_SOCKET, SO_LINGER, &reset,
                         sizeof reset),
            0);
  peer->abort();
  ASSERT_TRUE(WaitFor([&] { return sock.State() != sckConnected; }));
  EXPECT_EQ(sock.State(), sckClosing);
  EXPECT_EQ(events, (std::vector<std::string>{"connect", "close"}));
}

// While the control holds back a full buffer it cannot see that the peer has gone, and the
// program goes on sending: the system refuses the bytes without a SIGPIPE, which would end
// the program, and the close comes after the last byte the peer sent.
TEST_F(SocketTest, SendingToAPeerThatHasGoneIsHarmless) {
  QTcpSocket* peer = Open();
  ASSERT_NE(peer, nullptr);
  const QByteArray sent(100000, 'p');
  peer->write(sent);
  peer->disconnectFromHost();
  ASSERT_TRUE(WaitFor([&] { return peer->state() == QAbstractSocket::UnconnectedState; }));
  ASSERT_TRUE(WaitFor([&] { return sock.BytesAvailable() == 64 * 1024; }));
  // Qt Network, which the test's peer uses, ignores SIGPIPE; the program has it as the
  // system starts it.
  struct sigaction was {};
  struct sigaction fatal {};
  fatal.sa_handler = SIG_DFL;
  ::sigaction(SIGPIPE, &fatal, &was);
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(sock.SendData(QByteArray(1000, 'q')));
    practice::ProcessEventsUntil([] { return false; }, 20);
  }
  ::sigaction(SIGPIPE, &was, nullptr);
  EXPECT_EQ(sock.State(), sckConnected);
  QByteArray got;
  ASSERT_TRUE(WaitFor([&] {
    got += sock.GetData();
    return sock.State() == sckClosing;
  }));
  got += sock.GetData();
  EXPECT_TRUE(got == sent);
  EXPECT_EQ(events.back(), "close");
  EXPECT_EQ(std::count(events.begin(), events.end(), "error"), 0);
}

TEST_F(SocketTest, ControlDestroyedRightAfterSendStillDeliversEveryByte) {
  auto control = std::make_unique<Winsock>();
  control->RemoteHost = "127.0.0.1";
  control->RemotePort = sock.RemotePort;
  control->Connect();
  ASSERT_TRUE(WaitFor([&] { return control->State() == sckConnected; }));
  ASSERT_TRUE(WaitFor([&] { return listener.hasPendingConnections(); }));
  QTcpSocket* peer = listener.nextPendingConnection();
  const QByteArray big(300000, 'w');
  ASSERT_TRUE(control->SendData(big));
  control.reset();
  EXPECT_EQ(ReadUntilClosed(peer), big);
}

TEST(SocketErrorDescription, NamesEveryNumberTheControlRaises) {
  for (int number : {10053, 10054, 10057, 10058, 10060, 10061, 11001, 11053})
    EXPECT_FALSE(SocketErrorDescription(number).isEmpty()) << number;
  EXPECT_TRUE(SocketErrorDescription(42).isEmpty());
}

}  // namespace
