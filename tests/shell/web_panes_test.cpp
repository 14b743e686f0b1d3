// The web panes as the server's login reply names their page: real browsers loading from a
// page server on loopback.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include "core/commands.h"
#include "tests/core/table_frames.h"
#include "tests/harness/test_client.h"

namespace {

// Serves "/ad" and "/ad.gamead" as small pages; any other path is not found.
class PageServer {
 public:
  PageServer() {
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* peer = server_.nextPendingConnection()) {
        QObject::connect(peer, &QTcpSocket::readyRead, peer, [peer] { Answer(peer); });
        QObject::connect(peer, &QTcpSocket::disconnected, peer, &QObject::deleteLater);
      }
    });
  }
  QString Url(const QString& path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
  }

 private:
  static void Answer(QTcpSocket* peer) {
    const QByteArray request = peer->readAll();
    const QByteArray path = request.split(' ').value(1);
    const bool found = path == "/ad" || path == "/ad.gamead";
    const QByteArray body = found ? "<html><body>ad</body></html>" : "not found";
    peer->write((found ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") +
                QByteArray("Content-Type: text/html\r\nConnection: close\r\nContent-Length: ") +
                QByteArray::number(body.size()) + "\r\n\r\n" + body);
  }
  QTcpServer server_;
};

QByteArray LoginReply(const QString& page) {
  QByteArray f = table_frames::Frame(core::CmdLogin);
  f[11] = 4;
  f[15] = 1;
  table_frames::Put(f, 16, page.toLatin1());
  return f;
}

// The browser loads in its own process on real time; a bounded wait for its event.
bool WaitFor(const std::function<bool()>& done) { return QTest::qWaitFor(done, 15000); }

TEST(WebPanes, APageLoadsOverTheLogoAndAMissingOneHidesThePane) {
  PageServer pages;
  harness::TestClient t;
  harness::TestLobby lobby;
  t.Start(QStringLiteral("alice$T$127.0.0.1$1$Table$7$"));
  Client& c = *t.client;
  auto& pane = c.main.WebBrowser1;
  int completed = 0, failed = 0;
  const auto complete = pane.DocumentComplete;
  const auto error = pane.NavigateError;
  pane.DocumentComplete = [&](const QString& url) {
    ++completed;
    complete(url);
  };
  pane.NavigateError = [&] {
    ++failed;
    error();
  };
  EXPECT_FALSE(pane.Created());

  table_frames::Dispatch(c, LoginReply(pages.Url(QStringLiteral("/ad"))));
  ASSERT_TRUE(pane.Created());
  EXPECT_EQ(pane.Widget()->contextMenuPolicy(), Qt::NoContextMenu);
  // Only a root process runs the browser without its sandbox.
  EXPECT_EQ(qgetenv("QTWEBENGINE_DISABLE_SANDBOX") == "1", geteuid() == 0);
  pane.Move(0, 0);
  ASSERT_TRUE(WaitFor([&] { return completed == 1; }));
  EXPECT_TRUE(pane.Visible());
  EXPECT_EQ(pane.Left(), c.main.Bird.Left() + 2);
  EXPECT_EQ(pane.Top(), c.main.Bird.Top() + 2);
  EXPECT_FALSE(c.shell.AdNavError);

  pane.Navigate(pages.Url(QStringLiteral("/missing")));
  ASSERT_TRUE(WaitFor([&] { return failed == 1; }));
  EXPECT_FALSE(pane.Visible());
  EXPECT_TRUE(c.shell.AdNavError);

  // A later table's page is shown by its login reply but no longer moved over the logo.
  pane.Move(5, 5);
  table_frames::Dispatch(c, LoginReply(pages.Url(QStringLiteral("/ad"))));
  ASSERT_TRUE(WaitFor([&] { return completed == 2; }));
  EXPECT_TRUE(pane.Visible());
  EXPECT_EQ(pane.Left(), 5);
}

TEST(WebPanes, TheShufflePaneHidesWhenItsPageFails) {
  PageServer pages;
  harness::TestClient t;
  t.Start(QStringLiteral("alice$T$127.0.0.1$1$Table$7$"));
  Client& c = *t.client;
  auto& pane = c.main.WebBrowser2;
  bool failed = false;
  const auto error = pane.NavigateError;
  pane.NavigateError = [&] {
    failed = true;
    error();
  };
  pane.SetVisible(true);
  pane.Navigate(pages.Url(QStringLiteral("/gone.gamead")));
  ASSERT_TRUE(WaitFor([&] { return failed; }));
  EXPECT_FALSE(pane.Visible());
  EXPECT_FALSE(c.shell.AdNavError);  // only the advert pane remembers a failure
}

}  // namespace
