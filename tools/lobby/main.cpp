// lobby-standin: plays the game lobby for the table client. It opens a window with the
// lobby's caption on the lobby link, starts the client with a command line built from its
// options, prints every window message it receives and sends the messages that standard
// input asks for ("send 22", "send 22|771") to the client's window. It ends when the client
// ends, with the client's exit code, or on "quit".
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <vector>

#include "tools/lobby/command_line.h"
#include "tools/lobby/standin.h"

namespace {

using lobby::TableLaunch;

// Ties a text option to the TableLaunch member it fills, so that main can register the options and
// read them back in two loops over one list.
struct Field {
  QString TableLaunch::*member;
  QCommandLineOption option;
};

// The order of the entries sets only the order in which the options are registered, as each value
// goes to its own member. Field 11, the robot flag, is a bool and takes no value, so main handles
// it apart. The watch entry has no fallback: left out, it keeps watchUserId empty and the line out
// of watch mode.
std::vector<Field> FieldOptions() {
  auto field = [](QString TableLaunch::*member, const char* name, const char* help,
                  const QString& fallback = {}) {
    return Field{member, QCommandLineOption(QString::fromLatin1(name), QString::fromUtf8(help),
                                            QStringLiteral("text"), fallback)};
  };
  const QString zero = QStringLiteral("0");
  return {
      field(&TableLaunch::user, "user", "field 1: the user (account) name", "player1"),
      field(&TableLaunch::token, "token", "field 2: the login token (never printed)"),
      field(&TableLaunch::host, "host", "field 3: the game server's dotted IPv4 address",
            "127.0.0.1"),
      field(&TableLaunch::port, "port", "field 4: the game server's port", "7000"),
      field(&TableLaunch::tableCaption, "table", "field 5: the table caption", "1号桌"),
      field(&TableLaunch::proxyType, "proxy-type",
            "field 6: the connection kind, 0 direct or 5 SOCKS5", zero),
      field(&TableLaunch::proxyHost, "proxy-host", "field 7: the proxy address"),
      field(&TableLaunch::proxyPort, "proxy-port", "field 8: the proxy port", zero),
      field(&TableLaunch::proxyUser, "proxy-user", "field 9: the proxy user name"),
      field(&TableLaunch::proxyPassword, "proxy-password",
            "field 10: the proxy password (never printed)"),
      field(&TableLaunch::lobbyTitle, "lobby-title",
            "field 12: the lobby caption the client is told (default: the --caption)"),
      field(&TableLaunch::robotCaption, "robot-caption",
            "field 13: the table window's caption in robot mode"),
      field(&TableLaunch::itemEnable, "item-enable", "field 14: the item switch (1 loads items)",
            zero),
      field(&TableLaunch::itemParam, "item-param", "field 15: the item parameter", zero),
      field(&TableLaunch::watchUserId, "watch",
            "watch mode: fields 1 to 5 and the watched user's id, no other fields"),
  };
}

}  // namespace

// Refused fields end the program with 2 and a failed start with 1, both before the event loop
// runs; after that the exit code is the one StandIn hands to QCoreApplication::exit.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Plays the game lobby for dunmere-table: opens the lobby window, starts the client with a "
      "command line of \"$\"-closed fields, prints each window message it receives and, on "
      "standard input, takes \"send <n>[|<n>...]\" (post messages such as 22, 771, 1024 or 1125 "
      "to the client's window) and \"quit\". Ends when the client ends, with its exit code. "
      "Fields may hold neither \"$\" nor blanks."));
  parser.addHelpOption();
  const QCommandLineOption caption(QStringLiteral("caption"),
                                   QStringLiteral("the lobby window's own caption"),
                                   QStringLiteral("text"), QStringLiteral("Velora山庄"));
  // The default path comes from the application object, so app must exist before this option is
  // built.
  const QCommandLineOption client(
      QStringLiteral("client"),
      QStringLiteral("the program to start (default: dunmere-table beside this program)"),
      QStringLiteral("path"),
      QDir(app.applicationDirPath()).filePath(QStringLiteral("dunmere-table")));
  const QCommandLineOption robot(QStringLiteral("robot"),
                                 QStringLiteral("field 11: robot mode (sends 1, else 0)"));
  parser.addOption(caption);
  parser.addOption(client);
  parser.addOption(robot);
  const std::vector<Field> fields = FieldOptions();
  for (const Field& field : fields) parser.addOption(field.option);
  // Ends the program itself on --help or an unknown option, so the code below sees only a parse
  // that worked.
  parser.process(app);

  TableLaunch launch;
  for (const Field& field : fields) launch.*field.member = parser.value(field.option);
  launch.robot = parser.isSet(robot);
  // Asks whether the option was given, not whether its value is empty: an explicit empty
  // --lobby-title stays empty, while leaving it out tells the client the window's own caption,
  // Velora山庄 unless --caption changes it.
  if (!parser.isSet(QStringLiteral("lobby-title"))) launch.lobbyTitle = parser.value(caption);
  // Checked before a window or process exists. A "$" inside a value would close its field early:
  // the user a$b would read as two fields and push the later ones along by one.
  if (const QString error = lobby::FieldError(launch); !error.isEmpty()) {
    std::fprintf(stderr, "lobby-standin: %s\n", qPrintable(error));
    return 2;
  }

  // Needs the application object above, since its socket notifier registers with the thread's
  // event dispatcher as it is built.
  lobby::StandIn standIn;
  if (!standIn.Start(parser.value(caption), parser.value(client), lobby::CommandLine(launch),
                     lobby::RedactedCommandLine(launch)))
    return 1;
  return app.exec();
}
