#pragma once
// Reaching the game server through a SOCKS5 proxy: greeting, optional user name and
// password, CONNECT to the server's IPv4 address; then the login frame goes out.

#include <QByteArray>
#include <QString>
#include <cstdint>

struct Client;

namespace core {

enum ProxyStep : uint8_t {
  ProxyGreetingDue = 1,
  ProxyAwaitMethod = 2,
  ProxyAuthDue = 3,
  ProxyAwaitAuth = 4,
  ProxyConnectDue = 5,
  ProxyAwaitConnect = 6,
};

void ConnectViaProxy(Client& c);
// The socket to the proxy has connected: the greeting goes out.
void ProxyConnected(Client& c);
// Builds and sends the request of step 1, 3 or 5 and moves to the step that awaits its reply.
void SendProxyRequest(Client& c);
// Judges the proxy's reply in the proxy ring; called after every piece received while the
// tunnel is not up.
void HandleProxyReply(Client& c);

// The request bytes, apart for testing.
QByteArray ProxyAuthRequest(const QString& user, const QString& password);
QByteArray ProxyConnectRequest(const QString& dottedHost, int16_t port);

}  // namespace core
