// Reaching the server through a SOCKS5 proxy, as the proxy sees the client.

#include "core/socks5.h"

#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>

#include "tests/harness/test_client.h"
#include "tools/practice-server/event_wait.h"

namespace {

using harness::TestClient;
using harness::TestLobby;

// A proxy that answers each request with the next of its replies and records what came.
class TestProxy {
 public:
  explicit TestProxy(std::vector<QByteArray> replies) : replies_(std::move(replies)) {
    // Takes the first free port from 23000 upwards; the loop needs no body because the listen call
    // is its condition.
    for (quint16 p = 23000; !server_.listen(QHostAddress::LocalHost, p); ++p) {
    }
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      socket_ = server_.nextPendingConnection();
      QObject::connect(socket_, &QTcpSocket::readyRead, [this] { Read(); });
    });
  }
  quint16 Port() const { return server_.serverPort(); }
  std::vector<QByteArray> requests;
  QByteArray tunnel;  // bytes after the CONNECT was answered

 private:
  // One read counts as one request. That works because the client waits for each answer before it
  // sends the next request; a request arriving in two pieces would use up two replies.
  void Read() {
    const QByteArray bytes = socket_->readAll();
    // Once the last reply has been written, whatever follows belongs to the game connection. The
    // number of replies given therefore decides where the tunnel begins.
    if (next_ >= replies_.size()) {
      tunnel += bytes;
      return;
    }
    requests.push_back(bytes);
    socket_->write(replies_[next_++]);
  }
  QTcpServer server_;
  QTcpSocket* socket_ = nullptr;
  std::vector<QByteArray> replies_;
  size_t next_ = 0;
};

QString ProxyLine(quint16 proxyPort, const QString& user, const QString& password) {
  return QStringLiteral("alice$T0K3N$10.1.2.3$6000$Table$5$127.0.0.1$%1$%2$%3$")
      .arg(proxyPort)
      .arg(user, password);
}

TEST(Socks5, WithoutAuthenticationTheConnectFollowsTheGreeting) {
  TestClient t;
  TestLobby lobby;
  TestProxy proxy({QByteArray::fromHex("0500"), QByteArray::fromHex("05000001000000000000")});
  t.Start(ProxyLine(proxy.Port(), "", ""));
  // 272 bytes are one whole frame, the login.
  ASSERT_TRUE(t.TicksUntil([&] { return proxy.tunnel.size() >= 272; }, 50));
  ASSERT_EQ(proxy.requests.size(), 2u);
  // Version 5 with two methods on offer: 00 for no authentication and 02 for user and password.
  // The proxy's 0500 picks the first, so the CONNECT comes next.
  EXPECT_EQ(proxy.requests[0], QByteArray::fromHex("05020002"));
  // The address goes out as four bytes, 0a 01 02 03, and the port high byte first: 6000 is 0x1770.
  EXPECT_EQ(proxy.requests[1], QByteArray::fromHex("050100010a0102031770"));
  EXPECT_EQ(proxy.tunnel[3], 18);
  EXPECT_EQ(proxy.tunnel.mid(16, 5), QByteArray("alice"));
  EXPECT_EQ(t.client->main.Sysmsg.at(0).List(0), QStringLiteral("连接代理服务器成功！"));
  EXPECT_TRUE(t.client->core.frames.ProxyTunnelUp);
  lobby.Receive(1);
  EXPECT_EQ(lobby.Numbers().back(), 771u);
}

TEST(Socks5, UserAndPasswordGoInTheirOwnRequest) {
  TestClient t;
  TestLobby lobby;
  TestProxy proxy({QByteArray::fromHex("0502"), QByteArray::fromHex("0100"),
                   QByteArray::fromHex("05000001000000000000")});
  t.Start(ProxyLine(proxy.Port(), "pu", "secret"));
  ASSERT_TRUE(t.TicksUntil([&] { return proxy.tunnel.size() >= 272; }, 50));
  ASSERT_EQ(proxy.requests.size(), 3u);
  // Each text follows its length: 1 + 1 + 2 + 1 + 6 = 11 bytes. The length is passed explicitly,
  // so the comparison covers exactly these bytes.
  EXPECT_EQ(proxy.requests[1], QByteArray("\x01\x02pu\x06secret", 11));
}

TEST(Socks5, RefusalsShowTheirTextAndCloseTheSocket) {
  // The three refusals come at different steps: FF accepts no method, 0101 rejects the password,
  // and 0505 fails the CONNECT. The last reply is only two bytes long, so the error has to be seen
  // without waiting for the rest of it.
  for (const auto& [replies, text] : std::vector<std::pair<std::vector<QByteArray>, QString>>{
           {{QByteArray::fromHex("05FF")}, QStringLiteral("请求代理失败！")},
           {{QByteArray::fromHex("0502"), QByteArray::fromHex("0101")},
            QStringLiteral("代理服务器用户验证失败！")},
           {{QByteArray::fromHex("0500"), QByteArray::fromHex("0505")},
            QStringLiteral("通过代理连接主站失败！")}}) {
    TestClient t;
    TestLobby lobby;
    TestProxy proxy(replies);
    t.Start(ProxyLine(proxy.Port(), "pu", "pw"));
    // The result is not checked here, so that a missing box is reported below with the text of its
    // case.
    t.TicksUntil([&] { return !t.dialogs.shown.empty(); }, 50);
    ASSERT_EQ(t.dialogs.shown.size(), 1u) << text.toStdString();
    EXPECT_EQ(t.dialogs.shown[0].prompt, text);
    EXPECT_EQ(t.client->main.Winsock1.State(), platform::sckClosed);
    EXPECT_FALSE(t.process.Ended());
  }
}

TEST(Socks5, StartUpFinishesWhileTheProxyConnects) {
  TestClient t;
  TestLobby lobby;
  TestProxy proxy({QByteArray::fromHex("0500"), QByteArray::fromHex("05000001000000000000")});
  t.Start(ProxyLine(proxy.Port(), "", ""));
  // Form_Load has returned: the window is up and the greeting waits for the connect event.
  EXPECT_TRUE(t.client->main.form.Visible());
  EXPECT_TRUE(proxy.requests.empty());
  EXPECT_TRUE(t.TicksUntil([&] { return proxy.requests.size() == 2; }, 20));
}

// The length of the CONNECT reply depends on its address type: 4 bytes of head, 1 for the name's
// length, 4 letters and 2 for the port make 11. Assuming the 10 bytes of an IPv4 reply would shift
// the chat frame by one. Bytes that arrive together with the reply must reach the game's frame
// reader.
TEST(Socks5, TheTunnelIsUpOnlyAfterTheWholeReplyAndKeepsWhatFollows) {
  TestClient t;
  TestLobby lobby;
  QByteArray chat(272, '\0');
  chat[3] = 19;
  chat.replace(16, 2, "hi");
  // A domain-name reply (type 3, 4 letters): 11 bytes, then a whole frame of the game.
  TestProxy proxy({QByteArray::fromHex("0500"), QByteArray::fromHex("0500000304") + "host" +
                                                    QByteArray::fromHex("1770") + chat});
  t.Start(ProxyLine(proxy.Port(), "", ""));
  ASSERT_TRUE(t.TicksUntil([&] { return t.client->talk->Text1.ListCount() == 1; }, 20));
  EXPECT_EQ(t.client->talk->Text1.List(0), QStringLiteral("hi"));
  // The login frame went out exactly once.
  EXPECT_EQ(proxy.tunnel.size(), 272);
}

TEST(Socks5, RequestBytes) {
  EXPECT_EQ(core::ProxyAuthRequest("", ""), QByteArray("\x01\x00\x00", 3));
  // A character that does not fit into one byte becomes 00 but still counts in the length. The
  // literal is split so that the "a" is not read as another digit of \x00.
  EXPECT_EQ(core::ProxyAuthRequest(QStringLiteral("南a"), "p"), QByteArray("\x01\x02\x00"
                                                                           "a\x01p",
                                                                           6));
  EXPECT_EQ(core::ProxyConnectRequest("10.1.2.3", 6000),
            QByteArray::fromHex("050100010a0102031770"));
  // Address parts that are no valid byte become 0: "x", 300 and the absent fourth part. Port -1
  // keeps its low 16 bits, ffff.
  EXPECT_EQ(core::ProxyConnectRequest("10.x.300", -1), QByteArray::fromHex("05010001"
                                                                           "0a000000ffff"));
}

}  // namespace
