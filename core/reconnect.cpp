#include "core/reconnect.h"

#include "app/client.h"
#include "core/commands.h"
#include "core/event_guard.h"
#include "core/frames.h"
#include "core/lobby_link.h"
#include "core/socks5.h"
#include "platform/dialogs.h"

namespace core {

namespace {

void TimerReconnect_Timer(Client& c) {
  auto& r = c.frmReconnect;
  if (--r.ReconnectCountdown >= 1) return;
  r.TimerReconnect.SetEnabled(false);
  r.ReconnectCountdown = 0;
  r.TimerCount.SetEnabled(true);
}

void TimerCount_Timer(Client& c) {
  auto& r = c.frmReconnect;
  if (c.main.Winsock1.State() == platform::sckConnected) return StopReconnect(c);
  if (r.ReconnectAttempts < MaxReconnectAttempts) {
    ++r.ReconnectAttempts;
    return Reconnect(c, c.core.start.LoginPacket);
  }
  StopReconnect(c);
  c.sys.dialogs.MsgBox(QStringLiteral("重连失败，请检查您的网络！"), c.settings.AppTitle);
  RestoreLobbyAndEnd(c);
}

}  // namespace

void StartReconnect(Client& c) {
  auto& r = c.frmReconnect;
  // A loss found while the controller runs is one of its own attempts failing: the count
  // goes on, so a server that drops every connection still meets the attempt limit.
  if (r.Loaded) return;
  r.TimerReconnect.SetInterval(1);
  r.TimerCount.SetInterval(3000);
  r.TimerReconnect.OnTimer = GuardedHandler(c, [&c] { TimerReconnect_Timer(c); });
  r.TimerCount.OnTimer = GuardedHandler(c, [&c] { TimerCount_Timer(c); });
  r.ReconnectAttempts = 0;
  r.ReconnectCountdown = 0;
  r.Loaded = true;
  r.TimerCount.SetEnabled(false);
  r.TimerReconnect.SetEnabled(true);
}

void StopReconnect(Client& c) {
  auto& r = c.frmReconnect;
  r.TimerReconnect.SetEnabled(false);
  r.TimerCount.SetEnabled(false);
  r.Loaded = false;
}

void Reconnect(Client& c, Frame& frame) {
  auto& line0 = c.main.Sysmsg.at(0);
  c.main.Sysmsg.at(1).Clear();
  line0.Clear();
  line0.AddItem(QStringLiteral("正在重新连接服务器..."));
  frame[3] = CmdReconnect;
  frame[EchoOffset] = c.core.frames.EchoBytes[0];
  frame[EchoOffset + 1] = c.core.frames.EchoBytes[1];
  const auto id = static_cast<uint32_t>(c.core.OwnUserId);
  for (int i = 0; i < 4; ++i) frame[UserIdOffset + i] = static_cast<uint8_t>(id >> (8 * i));
  c.core.frames.ProxyTunnelUp = true;
  c.main.Winsock1.Close();
  DropPartialFrame(c);  // a frame cut by the loss must not shift every later one
  c.core.tasks.LoginAwaitingConnect = false;
  if (c.core.start.ProxyType == 0) {
    c.main.Winsock1.Connect();
    c.core.tasks.LoginOn = true;
    c.core.tasks.LoginTicks = 0;
  } else if (c.core.start.ProxyType == 5) {
    c.core.tasks.LoginOn = false;
    ConnectViaProxy(c);
  }
}

bool TakeRefusedAttempt(Client& c) {
  if (!c.frmReconnect.Loaded) return false;
  // The server is restarting: the next check of the controller tries again.
  auto& t = c.core.tasks;
  t.LoginOn = t.LoginAwaitingConnect = t.ProxyAwaitingConnect = false;
  c.main.Winsock1.Close();
  return true;
}

}  // namespace core
