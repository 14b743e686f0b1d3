/*
 * Builds the "$"-separated line that starts a table, and a second form of it with the secrets
 * masked. Fields alone sets the order, and FieldError checks that same list. CommandLine does not
 * check anything itself, so call FieldError first.
 */
#include "tools/lobby/command_line.h"

namespace lobby {
namespace {

// Zero-based places in the list from Fields; change them together with its order.
constexpr int TokenField = 1;
constexpr int ProxyPasswordField = 9;
const QString Redacted = QStringLiteral("***");

QString Join(const TableLaunch& launch, const QStringList& fields) {
  QString line = fields.join(u'$');
  // Every field of a normal line is closed; a watch line ends with the bare user id.
  if (launch.watchUserId.isEmpty()) line += u'$';
  return line;
}

}  // namespace

QStringList Fields(const TableLaunch& launch) {
  QStringList fields{launch.user, launch.token, launch.host, launch.port, launch.tableCaption};
  // A watch user id selects the short form of six fields instead of fifteen.
  if (!launch.watchUserId.isEmpty()) return fields << launch.watchUserId;
  return fields << launch.proxyType << launch.proxyHost << launch.proxyPort << launch.proxyUser
                << launch.proxyPassword << QString(launch.robot ? u'1' : u'0') << launch.lobbyTitle
                << launch.robotCaption << launch.itemEnable << launch.itemParam;
}

QString FieldError(const TableLaunch& launch) {
  const QStringList fields = Fields(launch);
  for (int i = 0; i < fields.size(); ++i) {
    const QString& field = fields[i];
    const bool blank = std::any_of(field.begin(), field.end(), [](QChar c) { return c.isSpace(); });
    // A "$" inside a value would shift every later field.
    if (field.contains(u'$') || blank)
      return QStringLiteral("field %1 may hold neither \"$\" nor blanks").arg(i + 1);
  }
  return {};
}

QString CommandLine(const TableLaunch& launch) { return Join(launch, Fields(launch)); }

QString RedactedCommandLine(const TableLaunch& launch) {
  QStringList fields = Fields(launch);
  for (int secret : {TokenField, ProxyPasswordField}) {
    // A watch line has no field 9, hence the bounds check; an empty secret stays visibly empty.
    if (secret < fields.size() && !fields[secret].isEmpty()) fields[secret] = Redacted;
  }
  return Join(launch, fields);
}

}  // namespace lobby
