#include "core/socks5.h"

#include "app/client.h"
#include "core/frames.h"
#include "core/gbk.h"
#include "core/lobby_link.h"
#include "platform/dialogs.h"

namespace core {

namespace {

constexpr char Greeting[] = {5, 2, 0, 2};  // version 5: no authentication, user/password

// One byte per character; a character without a one-byte code is written as 0.
QByteArray SingleBytes(const QString& text) {
  QByteArray out;
  for (const QChar ch : text) {
    const QByteArray code = ToGbk(QStringView(&ch, 1));
    out += IsSingleByteChar(ch) && code.size() == 1 ? code[0] : '\0';
  }
  return out;
}

void ResetProxyRing(Client& c) { c.core.frames.ProxyRing.Reset(); }

void Fail(Client& c, const QString& text) {
  c.sys.dialogs.MsgBox(text, c.settings.AppTitle);
  c.main.Winsock1.Close();
}

// The CONNECT reply's length by its address type: IPv4, domain name or IPv6; 0 for a type
// that does not exist.
int ConnectReplyLength(const Ring<ProxyRingSize>& ring) {
  const auto at = [&](int i) { return ring.bytes[(ring.read + i) % ProxyRingSize]; };
  switch (at(3)) {
    case 1:
      return 10;
    case 3:
      return 7 + at(4);
    case 4:
      return 22;
    default:
      return 0;
  }
}

// The tunnel carries the game from here; bytes behind the reply are the game's.
void TunnelUp(Client& c, int replyLength) {
  auto& ring = c.core.frames.ProxyRing;
  QByteArray behind;
  for (int i = replyLength; i < ring.Waiting(); ++i)
    behind += static_cast<char>(ring.bytes[(ring.read + i) % ProxyRingSize]);
  ring.read = ring.write;
  c.core.frames.ProxyTunnelUp = true;
  PostLobbyMessage(c, LobbyLoginAccepted);
  auto& ticker = c.main.Sysmsg.at(0);
  ticker.Clear();
  ticker.AddItem(QStringLiteral("连接代理服务器成功！"));
  const Frame& login = c.core.start.LoginPacket;
  c.main.Winsock1.SendData(QByteArrayView(login.data(), FrameSize));
  c.main.TimerBong.SetEnabled(true);
  if (!behind.isEmpty()) StoreReceivedBytes(c, behind);
}

}  // namespace

QByteArray ProxyAuthRequest(const QString& user, const QString& password) {
  const QByteArray name = SingleBytes(user).left(255);
  const QByteArray secret = SingleBytes(password).left(255);
  QByteArray request;
  request += char(1);
  request += char(name.size());
  request += name;
  request += char(secret.size());
  request += secret;
  return request;
}

QByteArray ProxyConnectRequest(const QString& dottedHost, int16_t port) {
  QByteArray request("\x05\x01\x00\x01", 4);
  const QStringList parts = dottedHost.split(QLatin1Char('.'));
  for (int i = 0; i < 4; ++i) {
    bool ok = false;
    const int n = i < parts.size() ? parts[i].toInt(&ok) : 0;
    request += char(ok && n >= 0 && n <= 255 ? n : 0);
  }
  const auto word = static_cast<uint16_t>(port);
  request += char(word >> 8);
  request += char(word & 0xFF);
  return request;
}

void ConnectViaProxy(Client& c) {
  auto& s = c.core.start;
  ResetRings(c);
  c.core.frames.ProxyTunnelUp = false;
  auto& sock = c.main.Winsock1;
  if (sock.State() != platform::sckClosed) sock.Close();
  sock.RemoteHost = s.ProxyHost;
  sock.RemotePort = s.ProxyPort;
  c.core.tasks.LoginAwaitingConnect = false;
  c.core.tasks.ProxyAwaitingConnect = true;
  // The greeting goes out on the connect event; a refused connection ends in the socket's
  // error event instead.
  sock.Connect();
}

void ProxyConnected(Client& c) {
  c.core.tasks.ProxyAwaitingConnect = false;
  c.core.ConnectRequested = true;
  ResetProxyRing(c);
  c.core.ProxyState = ProxyGreetingDue;
  SendProxyRequest(c);
  c.core.tasks.WatchdogOn = true;
  c.core.tasks.WatchdogTicks = 0;
}

void SendProxyRequest(Client& c) {
  uint8_t& state = c.core.ProxyState;
  QByteArray request;
  switch (state) {
    case ProxyGreetingDue:
      request = QByteArray(Greeting, sizeof Greeting);
      state = ProxyAwaitMethod;
      break;
    case ProxyAuthDue:
      request = ProxyAuthRequest(c.core.start.ProxyUser, c.core.start.ProxyPassword);
      state = ProxyAwaitAuth;
      break;
    case ProxyConnectDue:
      request = ProxyConnectRequest(c.core.start.ServerHost, c.core.start.ServerPort);
      state = ProxyAwaitConnect;
      break;
    default:
      return;
  }
  ResetProxyRing(c);  // the reply is stored from the ring's start
  c.main.Winsock1.SendData(request);
}

void HandleProxyReply(Client& c) {
  auto& ring = c.core.frames.ProxyRing;
  // Both bytes of the reply must be there before it is judged.
  if (ring.Waiting() < 2) return;
  const uint8_t b0 = ring.bytes[ring.read];
  const uint8_t b1 = ring.bytes[(ring.read + 1) % ProxyRingSize];
  uint8_t& state = c.core.ProxyState;
  switch (state) {
    case ProxyAwaitMethod:
      if (b0 == 5 && (b1 == 2 || b1 == 0)) {
        state = b1 == 2 ? ProxyAuthDue : ProxyConnectDue;
        return SendProxyRequest(c);
      }
      return Fail(c, QStringLiteral("请求代理失败！"));
    case ProxyAwaitAuth:
      if (b0 == 1 && b1 == 0) {
        state = ProxyConnectDue;
        return SendProxyRequest(c);
      }
      return Fail(c, QStringLiteral("代理服务器用户验证失败！"));
    case ProxyAwaitConnect: {
      if (b0 != 5 || b1 != 0) return Fail(c, QStringLiteral("通过代理连接主站失败！"));
      // The whole reply must be there before the tunnel counts as up.
      if (ring.Waiting() < 5) return;
      const int length = ConnectReplyLength(ring);
      if (length == 0) return Fail(c, QStringLiteral("通过代理连接主站失败！"));
      if (ring.Waiting() < length) return;
      return TunnelUp(c, length);
    }
    default:
      return;
  }
}

}  // namespace core
