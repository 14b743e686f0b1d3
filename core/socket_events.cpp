/*
 * Turns socket errors into a message box followed by the end of the program. Only numbers with a
 * text in ErrorBody do this; others are ignored and the client runs on.
 */
#include "core/socket_events.h"

#include "app/client.h"
#include "core/lobby_link.h"
#include "core/reconnect.h"
#include "platform/dialogs.h"

namespace core {

namespace {

QString ErrorBody(int16_t number) {
  switch (number) {
    case 10057:
      return QStringLiteral(
          "可能您的机器上装有防火墙，游戏程序被阻止，\r\n"
          "请退出游戏重新设置防火墙或关闭防火墙，再登陆游戏，\r\n");
    case 10058:
      return QStringLiteral("连接已被关闭，请您退出游戏并重新登陆，\r\n");
    case 10061:
      return QStringLiteral(
          "游戏程序可能被您的防火墙(杀毒软件)阻止，\r\n"
          "导致游戏无法成功连接，请退出游戏重新设置防火墙或关闭防火墙，\r\n");
    case 11053:
      return QStringLiteral("网络连接超时，请您选择相应的服务器专区，\r\n");
    default:
      return {};
  }
}

}  // namespace

void Winsock1_Close(Client& c) { c.main.Winsock1.Close(); }

void Winsock1_Error(Client& c, int number) {
  // While the reconnect controller runs, a refused connect is just a failed attempt and must not
  // end the program; otherwise it goes on to the box.
  if (number == platform::sckConnectionRefused && TakeRefusedAttempt(c)) return;
  ShowNetError(c, static_cast<int16_t>(number));
}

void ShowNetError(Client& c, int16_t errNumber) {
  const QString body = ErrorBody(errNumber);
  if (body.isEmpty()) return;
  MinimizeLobby(c);
  // Once the program has ended, neither the box nor the lobby restore may follow.
  if (c.sys.process.Ended()) return;
  c.sys.dialogs.MsgBox(QStringLiteral("尊敬的用户，") + body + QStringLiteral("感谢您对") +
                           c.settings.GameCentreName + QStringLiteral("的支持！"),
                       c.settings.AppTitle + QStringLiteral(" - 网络连接提示"));
  RestoreLobbyAndEnd(c);
}

}  // namespace core
