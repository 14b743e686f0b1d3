/*
 * Handles the server's two answers that decide whether play can go on. A login answer clears what
 * the previous table left, then either ends the program by way of the lobby or takes the table's
 * settings from the frame and opens the advert page. A reconnect answer leaves the running totals
 * alone and marks the client as logged in again, or ends the program.
 */
#include "core/login_result.h"

#include <QUrl>

#include "app/client.h"
#include "core/lobby_link.h"
#include "platform/dialogs.h"
#include "results/item_bridge.h"
#include "shell/exit_dialogs.h"

namespace core {

namespace {

constexpr int PageNameStart = 16;
constexpr int PageNameEnd = 115;

void ShowStatus(Client& c, const QString& top, const QString& bottom = {}) {
  auto& line0 = c.main.Sysmsg.at(0);
  auto& line1 = c.main.Sysmsg.at(1);
  line0.Clear();
  line1.Clear();
  line0.AddItem(top);
  if (!bottom.isEmpty()) line1.AddItem(bottom);
}

// The pane shows pages of the web only: an absolute http or https address.
bool IsWebAddress(const QString& page) {
  const QUrl url(page, QUrl::StrictMode);
  return url.isValid() && !url.host().isEmpty() &&
         (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

// The shuffle page is the advert page's path with ".gamead" added; its query and fragment
// stay where they are.
QString ShufflePageOf(const QString& page) {
  // Only the path grows: /a/b.htm?x=1 becomes /a/b.htm.gamead?x=1.
  QUrl url(page, QUrl::StrictMode);
  url.setPath(url.path() + QStringLiteral(".gamead"));
  return url.toString();
}

}  // namespace

void OnLoginResult(Client& c) {
  auto& t = c.core.tasks;
  const Frame& raw = c.core.frames.RecvRaw;
  t.HoldItemA = t.HoldItemB = false;
  t.HeldItemA.fill(0);
  t.HeldItemB.fill(0);
  t.DeferCmd21 = false;
  c.core.GameStarted = false;
  c.results.SettleTotals.fill(0);
  c.core.HandPlayedSinceLogin = false;
  c.main.TimerKeepAlive.SetEnabled(true);
  shell::UnloadOtherExit(c);  // an ended table's notice does not stay over the next table
  // Cleared for a refused login too, since the request is answered either way.
  c.core.ConnectRequested = false;

  // 1 is success, 2 a failed start that asks for a new seat, anything else a failed check; both
  // failures end the program.
  const int result = c.core.frames.info.value[3];
  if (result != 1) {
    PostLobbyMessage(c, LobbyConnect);
    ShowStatus(c, result == 2 ? QStringLiteral("启动游戏失败，请重新在大厅就座后进入游戏！")
                              : QStringLiteral("验证错误，请重新登陆游戏！"));
    return RestoreLobbyAndEnd(c);
  }
  c.core.LoggedIn = true;
  PostLobbyMessage(c, LobbyLoginAccepted);
  c.play.TimeoutLimit = raw[9];
  if (raw[8] == 1) c.table.FlightEnabled = false;
  ShowStatus(c, QStringLiteral("连接服务器成功！"),
             QStringLiteral("欢迎进入Dunmere麻将 ") + c.settings.WebSite);
  // Only the low four bits count, doubled, which gives even values from 0 to 30: a byte of 0x1A
  // gives 10 * 2 = 20.
  c.play.ActionTime = c.play.LoginActionTime = (raw[11] & 15) * 2;
  c.core.ReconnectAllowed = true;
  QString page;
  // At most 100 bytes, ended earlier by a zero byte; an empty page has no host and opens nothing.
  for (int i = PageNameStart; i <= PageNameEnd && raw[i] != 0; ++i) page += QChar(raw[i]);
  if (IsWebAddress(page)) {
    c.shell.AdName = page;
    c.shell.ShuffleUrl = ShufflePageOf(page);
    c.main.WebBrowser1.Navigate(page);
    c.main.WebBrowser1.SetVisible(true);
  }
}

void OnReconnectResult(Client& c) {
  if (c.core.frames.RecvRaw[15] == 1) {
    c.core.LoggedIn = true;
    // From here on SendLeave waits 0.8 seconds instead of 0.4.
    c.core.Reconnected = true;
    ShowStatus(c, QStringLiteral("正在重连服务器，请等待...！"));
    c.core.tasks.SendOn = true;
    results::ItemLoginState(c, true);
    return;
  }
  results::UnloadItemPlugin(c, 0);
  c.sys.dialogs.MsgBox(QStringLiteral("重连服务器失败，退出后请重新入座！"), c.settings.AppTitle);
  RestoreLobbyAndEnd(c);
}

}  // namespace core
