#pragma once
// The table client's command line as the lobby assembles it: fields each closed by "$"; in
// watch mode five fields followed by the watched user's id without a closing "$".

#include <QString>
#include <QStringList>

namespace lobby {

struct TableLaunch {
  QString user;
  QString token;
  QString host;
  QString port;
  QString tableCaption;
  QString proxyType;
  QString proxyHost;
  QString proxyPort;
  QString proxyUser;
  QString proxyPassword;
  bool robot = false;
  QString lobbyTitle;
  QString robotCaption;
  QString itemEnable;
  QString itemParam;
  QString watchUserId;  // non-empty selects watch mode
};

// The line's fields in order; the last one of a watch line is the user id.
QStringList Fields(const TableLaunch& launch);
// Why the fields cannot form a line (a "$" or a blank inside a field), or empty.
QString FieldError(const TableLaunch& launch);
QString CommandLine(const TableLaunch& launch);
// The same line with the login token and the proxy password shown as "***".
QString RedactedCommandLine(const TableLaunch& launch);

}  // namespace lobby
