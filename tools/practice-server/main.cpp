// practice-server --port N --script FILE [--log FILE]: plays a scenario script against the
// client on 127.0.0.1; exits 0 when the script passed, 1 otherwise.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>

#include "platform/clock.h"
#include "tools/practice-server/script.h"
#include "tools/practice-server/server.h"

namespace {

// Returns the failing exit code, so that main can report and leave in one statement.
int Quit(const QString& message) {
  QTextStream(stderr) << "practice-server: " << message << Qt::endl;
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "A game-server stand-in on 127.0.0.1 that plays a scenario script.\n"
      "Port 0 picks a free port; the first line printed is \"listening on 127.0.0.1:PORT\".\n"
      "Frames in and out are logged to stderr, or to the --log file.\n\n" +
      practice::ScriptSyntax());
  parser.addHelpOption();
  const QCommandLineOption portOption("port", "Port to listen on (0: a free one).", "N", "0");
  const QCommandLineOption scriptOption("script", "The scenario script.", "FILE");
  const QCommandLineOption logOption("log", "Write the log to FILE instead of stderr.", "FILE");
  parser.addOptions({portOption, scriptOption, logOption});
  parser.process(app);

  bool portOk = false;
  const uint port = parser.value(portOption).toUInt(&portOk);
  if (!portOk || port > 65535) return Quit("--port takes a number from 0 to 65535");
  if (!parser.isSet(scriptOption)) return Quit("--script FILE is required (see --help)");
  QFile scriptFile(parser.value(scriptOption));
  if (!scriptFile.open(QIODevice::ReadOnly))
    return Quit(
        QStringLiteral("cannot read %1: %2").arg(scriptFile.fileName(), scriptFile.errorString()));

  QFile logFile;
  if (parser.isSet(logOption)) {
    logFile.setFileName(parser.value(logOption));
    if (!logFile.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
      return Quit(
          QStringLiteral("cannot write %1: %2").arg(logFile.fileName(), logFile.errorString()));
  } else if (!logFile.open(stderr, QIODevice::WriteOnly | QIODevice::Text)) {
    return Quit("cannot write to stderr");
  }

  platform::RealClock clock;
  // Declared after logFile, which OnLog holds by reference, so that the server is destroyed first.
  practice::Server server(clock);
  server.OnLog = [&logFile](const QString& line) {
    logFile.write((line + '\n').toUtf8());
    // Flushed line by line, so that the log reaches up to the last event even when the program is
    // killed.
    logFile.flush();
  };
  server.OnDone = [&app, &server] { app.exit(server.Failed() ? 1 : 0); };
  // Loaded before listening, so that a script with an error ends the program before a client can
  // connect.
  if (!server.LoadScript(QString::fromUtf8(scriptFile.readAll())))
    return Quit(server.FailureText());
  const quint16 listening = server.Listen(static_cast<quint16>(port));
  if (listening == 0) return Quit(server.FailureText());
  // Printed once the port is open, with the real number when --port was 0. The flush matters on a
  // pipe, where stdout is otherwise buffered and a reader waiting for the port would not see the
  // line.
  std::printf("listening on 127.0.0.1:%u\n", static_cast<unsigned>(listening));
  std::fflush(stdout);

  // app.exit() has no effect before exec() runs, so a script that is already over must not enter
  // the loop and wait for an OnDone that may have come and gone.
  if (!server.Finished() && !server.Failed()) app.exec();
  // The server's own state decides the result, whether or not the loop ran.
  if (server.Failed()) return Quit(server.FailureText());
  return 0;
}
