/*
 * Runs the lobby's side of a session with one client process. Start opens the window, hooks up the
 * handlers and launches the client; from then on the work is done in callbacks on the event loop.
 * Window messages are described and printed, and standard input is gathered into lines that become
 * posted messages or a quit. The client's end, or Quit, stops the loop and sets the program's exit
 * code.
 */
#include "tools/lobby/standin.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QTextStream>
#include <QTime>

namespace lobby {
namespace {

constexpr int QuitWaitMs = 3000;

// What a message from the table tells the lobby.
QString Meaning(uint32_t msg, int32_t wParam) {
  switch (msg) {
    case 22:
      return QStringLiteral("login going out, or refused");
    case 771:
      return QStringLiteral("logged in");
    case 1024:
      return QStringLiteral("left the table, or no game");
    case 1125:
      return QStringLiteral("game running");
    case 1126:
      return QStringLiteral("connection pending");
    case 1127:
      return QStringLiteral("hand begins");
    case platform::WM_SYSCOMMAND:
      if (wParam == platform::SC_RESTORE) return QStringLiteral("WM_SYSCOMMAND SC_RESTORE");
      if (wParam == platform::SC_MINIMIZE) return QStringLiteral("WM_SYSCOMMAND SC_MINIMIZE");
      return QStringLiteral("WM_SYSCOMMAND");
    default:
      return {};
  }
}

// Message 22 with zero parameters gives "message 22 (0x16) wParam 0 lParam 0 [login going out, or
// refused]"; a number Meaning does not know gets no brackets.
QString Describe(uint32_t msg, int32_t wParam, int32_t lParam) {
  QString text = QStringLiteral("message %1 (0x%2) wParam %3 lParam %4")
                     .arg(msg)
                     .arg(msg, 0, 16)
                     .arg(wParam)
                     .arg(lParam);
  const QString meaning = Meaning(msg, wParam);
  if (!meaning.isEmpty()) text += QStringLiteral(" [%1]").arg(meaning);
  return text;
}

}  // namespace

void Print(const QString& text) {
  QTextStream out(stdout);
  out << QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz")) << u' ' << text << Qt::endl;
}

bool StandIn::Start(const QString& caption, const QString& program, const QString& commandLine,
                    const QString& shownLine) {
  if (!window_.Listen(caption)) {
    Print(QStringLiteral("cannot open the lobby window: %1").arg(window_.ErrorString()));
    return false;
  }
  window_.OnMessage = [](uint32_t msg, int32_t wParam, int32_t lParam) {
    Print(Describe(msg, wParam, lParam));
  };
  Print(QStringLiteral("lobby window \"%1\" is open").arg(caption));

  QObject::connect(&input_, &QSocketNotifier::activated, [this] { ReadInput(); });
  // Connected before the start, so the handler is in place whenever the client ends. A client
  // ended by a signal has no exit code of its own to pass on, hence 1.
  QObject::connect(&client_, &QProcess::finished, [](int code, QProcess::ExitStatus status) {
    Print(status == QProcess::NormalExit ? QStringLiteral("client exited with code %1").arg(code)
                                         : QStringLiteral("client was ended by a signal"));
    QCoreApplication::exit(status == QProcess::NormalExit ? code : 1);
  });
  client_.setProcessChannelMode(QProcess::ForwardedChannels);
  client_.start(program, {commandLine});
  if (!client_.waitForStarted()) {
    Print(QStringLiteral("cannot start %1: %2").arg(program, client_.errorString()));
    return false;
  }
  Print(QStringLiteral("client started, pid %1: %2 %3")
            .arg(client_.processId())
            .arg(program, shownLine));
  return true;
}

void StandIn::ReadInput() {
  char buffer[4096];
  const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
  // Standard input stays readable once its end is reached, so a notifier left enabled would fire
  // without pause.
  if (count <= 0) {
    // Without input the stand-in keeps serving until the client ends.
    input_.setEnabled(false);
    return;
  }
  pendingInput_.append(buffer, count);
  qsizetype end;
  // Only whole lines are decoded, so a command or a UTF-8 character split between two reads waits
  // here: "send 22\nse" runs the first command and keeps "se" for the next read.
  while ((end = pendingInput_.indexOf('\n')) >= 0) {
    const QString command = QString::fromUtf8(pendingInput_.left(end)).trimmed();
    pendingInput_.remove(0, end + 1);
    if (!command.isEmpty()) RunCommand(command);
  }
}

void StandIn::RunCommand(const QString& command) {
  if (command == u"quit") return Quit();
  if (command.startsWith(QStringLiteral("send "))) return Send(command.mid(5).trimmed());
  Print(QStringLiteral("unknown command \"%1\"; commands: send <n>[|<n>...], quit").arg(command));
}

void StandIn::Send(const QString& numbers) {
  const qint64 pid = client_.processId();
  for (const QString& part : numbers.split(u'|')) {
    bool ok = false;
    // Base 0 takes hex as well, so 0x16 posts 22. A bad part is reported and the parts after it
    // still go out.
    const uint32_t msg = part.trimmed().toUInt(&ok, 0);
    if (!ok) {
      Print(QStringLiteral("not a message number: \"%1\"").arg(part));
      continue;
    }
    Print(platform::PostMessageToProcess(pid, msg, 0, 0)
              ? QStringLiteral("sent %1 to pid-%2").arg(msg).arg(pid)
              : QStringLiteral("cannot reach the client window pid-%1").arg(pid));
  }
}

void StandIn::Quit() {
  if (client_.state() != QProcess::NotRunning) {
    client_.terminate();
    if (!client_.waitForFinished(QuitWaitMs)) client_.kill();
  }
  // Comes after the wait, during which the finished handler may already have set the client's
  // code, so that a quit ends with 0.
  QCoreApplication::exit(0);
}

}  // namespace lobby
