#pragma once
// The lobby stand-in at run time: its window on the lobby link, the client it started, and
// the commands read from standard input.

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QSocketNotifier>
#include <QString>

#include "platform/window_link.h"

namespace lobby {

class StandIn {
 public:
  StandIn() = default;
  StandIn(const StandIn&) = delete;
  StandIn& operator=(const StandIn&) = delete;

  // Opens the lobby window under `caption` and starts `program` with `commandLine` as its
  // one argument; `shownLine` is what is printed in its place. False when either fails.
  bool Start(const QString& caption, const QString& program, const QString& commandLine,
             const QString& shownLine);

 private:
  void ReadInput();
  void RunCommand(const QString& command);
  void Send(const QString& numbers);
  void Quit();

  platform::WindowLink window_;
  QProcess client_;
  QSocketNotifier input_{0, QSocketNotifier::Read};
  QByteArray pendingInput_;
};

// One output line, led by the time of day.
void Print(const QString& text);

}  // namespace lobby
