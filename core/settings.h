#pragma once
// Fixed settings of the client: texts and addresses that are not part of its logic.

#include <QString>

namespace core {

struct Settings {
  QString AppTitle = QStringLiteral("Dunmere麻将");
  // Shown after the welcome line once the server has accepted the login.
  QString WebSite = QStringLiteral("www.velora.example");
};

}  // namespace core
