// A peer process for the tests, one role per first argument:
//   serve <caption>|@pid [<lobby caption> <msg>]  listen, print "ready", optionally post <msg>
//                        to the lobby, then print "got <msg> <wParam> <lParam>" per message
//                        and end with code 7 on message 1024
//   post <caption> <msg> <wParam> <lParam>      post one message; code 0 when it was written
//   lock <name>                                print "locked" or "busy", then hold the lock
//                                                until standard input closes
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>

#include "platform/instance_lock.h"
#include "platform/window_link.h"

namespace {

void Say(const QString& line) {
  QTextStream out(stdout);
  out << line << Qt::endl;
}

int Serve(QCoreApplication& app, const QStringList& args) {
  platform::WindowLink link;
  const bool listening = args[2] == u"@pid" ? link.ListenAsProcess() : link.Listen(args[2]);
  if (!listening) {
    Say(QStringLiteral("error ") + link.ErrorString());
    return 2;
  }
  link.OnMessage = [&app](uint32_t msg, int32_t wParam, int32_t lParam) {
    Say(QStringLiteral("got %1 %2 %3").arg(msg).arg(wParam).arg(lParam));
    if (msg == 1024) app.exit(7);
  };
  Say(QStringLiteral("ready"));
  if (args.size() >= 5) platform::PostMessageA(args[3], args[4].toUInt(), 0, 0);
  return app.exec();
}

int Lock(QCoreApplication& app, const QString& name) {
  platform::InstanceLock lock;
  Say(lock.Acquire(name) ? QStringLiteral("locked") : QStringLiteral("busy"));
  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, &app, [&app] {
    char byte;
    if (::read(STDIN_FILENO, &byte, 1) <= 0) app.quit();
  });
  return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  const QString role = args.value(1);
  if (role == u"serve" && args.size() >= 3) return Serve(app, args);
  if (role == u"post" && args.size() == 6)
    return platform::PostMessageA(args[2], args[3].toUInt(), args[4].toInt(), args[5].toInt()) ? 0
                                                                                               : 1;
  if (role == u"lock" && args.size() == 3) return Lock(app, args[2]);
  Say(QStringLiteral("usage: link-peer serve|post|lock ..."));
  return 64;
}
