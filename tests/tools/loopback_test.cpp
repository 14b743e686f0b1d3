// The harness moves the test clock only once loopback has handed over what either side
// sent: a connection, bytes each way, a close.

#include "tests/harness/loopback.h"

#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>

namespace {

TEST(Loopback, SettlingHandsOverConnectionBytesAndCloseToTheOtherSide) {
  QTcpServer listener;
  ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
  QTcpSocket client;
  client.connectToHost(QHostAddress::LocalHost, listener.serverPort());
  // Nobody has handled an event yet: the listener has not taken the connection.
  EXPECT_TRUE(harness::LoopbackInFlight());
  harness::SettleLoopback();
  EXPECT_FALSE(harness::LoopbackInFlight());
  ASSERT_EQ(client.state(), QAbstractSocket::ConnectedState);
  ASSERT_TRUE(listener.hasPendingConnections());
  QTcpSocket* server = listener.nextPendingConnection();

  client.write("login");
  server->write("welcome");
  harness::SettleLoopback();
  // Both sides have the bytes the other wrote, with no wait of their own.
  EXPECT_EQ(server->readAll(), QByteArray("login"));
  EXPECT_EQ(client.readAll(), QByteArray("welcome"));

  server->disconnectFromHost();
  harness::SettleLoopback();
  EXPECT_EQ(client.state(), QAbstractSocket::UnconnectedState);
  EXPECT_FALSE(harness::LoopbackInFlight());
}

}  // namespace
