/*
 * Carries the talk between the table and the lobby window, which is looked up by its caption.
 * Posted messages have no parameters, so the number alone holds the meaning. Incoming ones enter
 * through ListenForLobby and LobbyWndProc, which answers with the table's state, leaves the table
 * or opens the server connection. The flags ConnectRequested and GameRunning decide the answers.
 */
#include "core/lobby_link.h"

#include "app/client.h"
#include "core/event_guard.h"
#include "core/frames.h"
#include "core/leaving.h"
#include "core/socks5.h"
#include "platform/window_link.h"
#include "table/picture_resources.h"
#include "table/table_reset.h"

namespace core {

namespace {

void SendWindowCommand(Client& c, int32_t command) {
  const QString& title = c.core.start.LobbyTitle;
  if (title.trimmed().isEmpty()) return;
  if (!platform::FindWindowA(title)) return c.sys.process.End();
  platform::SendMessageA(title, platform::WM_SYSCOMMAND, command, 0);
}

}  // namespace

void PostLobbyMessage(Client& c, uint32_t msg) {
  const QString& title = c.core.start.LobbyTitle;
  // An empty caption names no lobby window.
  if (title.isEmpty() || !platform::FindWindowA(title)) return;
  platform::PostMessageA(title, msg, 0, 0);
}

void RestoreLobby(Client& c) { SendWindowCommand(c, platform::SC_RESTORE); }
void MinimizeLobby(Client& c) { SendWindowCommand(c, platform::SC_MINIMIZE); }

namespace {

bool LobbyFound(Client& c) { return platform::FindWindowA(c.core.start.LobbyTitle); }

void Post(Client& c, uint32_t msg) { platform::PostMessageA(c.core.start.LobbyTitle, msg, 0, 0); }

// Leaving on the lobby's request: the leave frame while connected, then idle.
void LeaveTable(Client& c) {
  // Without a connection there is nobody to tell, and SendLeave's wait of 0.4 or 0.8 seconds is
  // saved.
  if (c.main.Winsock1.State() == platform::sckConnected) {
    c.core.tasks.WatchdogOn = false;
    c.core.tasks.WatchdogTicks = 0;
    SendLeave(c);
  }
  ResetToIdle(c);
}

void ConnectToServer(Client& c) {
  auto& s = c.core.start;
  c.core.frames.ProxyTunnelUp = true;
  c.core.ConnectRequested = true;
  // Type 0 connects directly and type 5 through the proxy; no other value starts a connection
  // here.
  if (s.ProxyType == 0) {
    ResetRings(c);
    auto& sock = c.main.Winsock1;
    sock.RemoteHost = s.ServerHost;
    sock.RemotePort = s.ServerPort;
    // Connect is called on a closed socket, so one left over in another state is closed first.
    if (sock.State() != platform::sckClosed) sock.Close();
    c.core.tasks.LoginAwaitingConnect = false;
    sock.Connect();
    // False after ResetToIdle, so a new table starts cleared, while one already prepared is left
    // as it is.
    if (!c.core.TableInitDone) {
      table::ClearTable(c);
      table::ResetTableView(c);
      table::ResetGameData(c);
      c.core.TableInitDone = true;
    }
    c.main.TimerBong.SetEnabled(true);
    c.core.tasks.LoginOn = true;
    c.core.tasks.LoginTicks = 0;
  } else if (s.ProxyType == 5) {
    c.core.tasks.LoginOn = false;
    ConnectViaProxy(c);
  }
  c.table.ButtonDown[2] = false;
  table::LoadGifResource(c, c.table.ButtonGifIds[4].toInt(), QStringLiteral("GIF"),
                         c.main.AnNiu.at(2));
  c.main.Time_Img.SetVisible(false);
  c.main.Number.SetVisible(false);
}

}  // namespace

int32_t LobbyWndProc(Client& c, uint32_t uMsg, int32_t /*wParam*/, int32_t /*lParam*/) {
  switch (uMsg) {
    case LobbyGameRunning:  // status query
      if (LobbyFound(c)) Post(c, c.core.GameRunning ? LobbyGameRunning : LobbyLeave);
      return 0;
    case LobbyLoginAccepted:  // leave when idle
      if (!LobbyFound(c)) return 0;
      // ConnectToServer sets this; the login result and CloseSocket clear it. In between the
      // answer is LobbyPending, whatever GameRunning says, and the table is kept.
      if (c.core.ConnectRequested) {
        Post(c, LobbyPending);
      } else if (c.core.GameRunning) {
        Post(c, LobbyGameRunning);
      } else {
        LeaveTable(c);
        Post(c, LobbyLeave);
      }
      return 0;
    case LobbyLeave:
      // Unlike LobbyLoginAccepted this leaves in any state, even when the lobby window is gone;
      // the answer follows once the table is idle.
      LeaveTable(c);
      if (LobbyFound(c)) Post(c, LobbyLeave);
      return 0;
    case LobbyConnect:
      ConnectToServer(c);
      return 0;
    default:
      // No other message reaches the table window's previous handler on this platform.
      return 0;
  }
}

void ListenForLobby(Client& c) {
  // The handler is in place before listening starts, so no message meets an empty one. It holds a
  // reference to the client, which must outlive it.
  c.windowLink.OnMessage = GuardedHandler(c, [&c](uint32_t msg, int32_t wParam, int32_t lParam) {
    LobbyWndProc(c, msg, wParam, lParam);
  });
  c.windowLink.ListenAsProcess();
}

void RestoreLobbyAndEnd(Client& c) {
  RestoreLobby(c);
  c.sys.process.End();
}

}  // namespace core
