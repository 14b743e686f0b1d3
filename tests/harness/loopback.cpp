#include "tests/harness/loopback.h"

#include <arpa/inet.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QThread>
#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace harness {

namespace {

struct Address {
  in6_addr host{};
  uint16_t port = 0;
  bool operator==(const Address& o) const {
    return port == o.port &&
           std::equal(std::begin(host.s6_addr), std::end(host.s6_addr), std::begin(o.host.s6_addr));
  }
};

struct TcpEnd {
  Address local;
  std::optional<Address> peer;
  uint8_t state = 0;
  bool listening = false;
  int unacked = 0;  // sent bytes the peer's kernel has not acknowledged yet
  int unread = 0;   // received bytes waiting for this end to read them
};

// Both families as IPv6 (an IPv4 address mapped), so that the two ends compare alike.
std::optional<Address> ToAddress(const sockaddr_storage& s) {
  Address a;
  if (s.ss_family == AF_INET6) {
    const auto& in6 = reinterpret_cast<const sockaddr_in6&>(s);
    a.host = in6.sin6_addr;
    a.port = ntohs(in6.sin6_port);
  } else if (s.ss_family == AF_INET) {
    const auto& in4 = reinterpret_cast<const sockaddr_in&>(s);
    a.host.s6_addr[10] = a.host.s6_addr[11] = 0xff;
    std::memcpy(&a.host.s6_addr[12], &in4.sin_addr, 4);
    a.port = ntohs(in4.sin_port);
  } else {
    return std::nullopt;
  }
  return a;
}

bool IsLoopback(const Address& a) {
  static const in6_addr v6 = IN6ADDR_LOOPBACK_INIT;
  const bool mapped =
      std::all_of(a.host.s6_addr, a.host.s6_addr + 10, [](uint8_t b) { return b == 0; }) &&
      a.host.s6_addr[10] == 0xff && a.host.s6_addr[11] == 0xff;
  return (mapped && a.host.s6_addr[12] == 127) ||
         std::equal(std::begin(v6.s6_addr), std::end(v6.s6_addr), std::begin(a.host.s6_addr));
}

std::optional<TcpEnd> Inspect(int fd) {
  int type = 0;
  socklen_t len = sizeof type;
  if (getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &len) != 0 || type != SOCK_STREAM)
    return std::nullopt;
  sockaddr_storage s{};
  len = sizeof s;
  if (getsockname(fd, reinterpret_cast<sockaddr*>(&s), &len) != 0) return std::nullopt;
  const auto local = ToAddress(s);
  if (!local || !IsLoopback(*local)) return std::nullopt;
  TcpEnd end;
  end.local = *local;
  tcp_info info{};
  len = sizeof info;
  if (getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &len) != 0) return std::nullopt;
  end.state = info.tcpi_state;
  int accepting = 0;
  len = sizeof accepting;
  end.listening = getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &accepting, &len) == 0 && accepting;
  len = sizeof s;
  if (getpeername(fd, reinterpret_cast<sockaddr*>(&s), &len) == 0) end.peer = ToAddress(s);
  if (!end.listening) {
    ioctl(fd, SIOCOUTQ, &end.unacked);
    ioctl(fd, SIOCINQ, &end.unread);
  }
  return end;
}

std::vector<TcpEnd> OwnLoopbackEnds() {
  std::vector<TcpEnd> ends;
  for (const QString& name :
       QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System)) {
    bool ok = false;
    const int fd = name.toInt(&ok);
    if (!ok) continue;
    if (auto end = Inspect(fd)) ends.push_back(*end);
  }
  return ends;
}

}  // namespace

bool LoopbackInFlight() {
  const std::vector<TcpEnd> ends = OwnLoopbackEnds();
  auto owned = [&](const Address& a) -> const TcpEnd* {
    for (const TcpEnd& e : ends)
      if (!e.listening && e.local == a) return &e;
    return nullptr;
  };
  auto listened = [&](uint16_t port) {
    return std::any_of(ends.begin(), ends.end(),
                       [&](const TcpEnd& e) { return e.listening && e.local.port == port; });
  };
  for (const TcpEnd& e : ends) {
    if (e.listening) continue;
    // A handshake, or a close not yet acknowledged.
    if (e.state == TCP_SYN_SENT || e.state == TCP_SYN_RECV || e.state == TCP_FIN_WAIT1 ||
        e.state == TCP_CLOSING || e.state == TCP_LAST_ACK)
      return true;
    if (e.state != TCP_ESTABLISHED || !e.peer) continue;
    if (const TcpEnd* peer = owned(*e.peer)) {
      // A peer with unread bytes has been told; one with none is still waiting for them.
      if (e.unacked > 0 && peer->unread == 0) return true;
    } else if (listened(e.peer->port) || listened(e.local.port)) {
      // Our listener's side not yet accepted, or the other end of ours closed and its FIN
      // not yet here.
      return true;
    }
  }
  return false;
}

void SettleLoopback(int boundMs) {
  const QDeadlineTimer bound(boundMs);
  QAbstractEventDispatcher* dispatcher = QThread::currentThread()->eventDispatcher();
  // An event handled may send in turn: the passes after it see what it wrote. A few busy
  // passes with nothing in flight are enough (a repeating widget timer keeps them busy).
  constexpr int kBusyPasses = 4;
  for (int busy = 0;;) {
    const bool handled = dispatcher->processEvents(QEventLoop::AllEvents);
    if (LoopbackInFlight()) {
      busy = 0;
    } else if (!handled || ++busy >= kBusyPasses) {
      return;
    }
    if (bound.hasExpired()) return;
    if (!handled) QThread::usleep(100);
  }
}

}  // namespace harness
