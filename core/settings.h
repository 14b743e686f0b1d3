#pragma once
// Fixed settings of the client: texts and addresses that are not part of its logic.

#include <QString>

namespace core {

struct Settings {
  QString AppTitle = QStringLiteral("Dunmere麻将");
  // Shown after the welcome line once the server has accepted the login.
  QString WebSite = QStringLiteral("www.velora.example");
  // The lobby's window caption: the lobby a player's table looks for, unless it is a robot's.
  QString LobbyCaption = QStringLiteral("Velora山庄");
  // Thanked in the last line of the network boxes.
  QString GameCentreName = QStringLiteral("Velora游戏中心");
};

}  // namespace core
