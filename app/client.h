#pragma once
// Everything a running table client has: the platform services it runs on, its windows
// with their controls, and the state of each subsystem. Tests build one of their own.

#include <QString>

#include "core/state.h"
#include "platform/clock.h"
#include "platform/process.h"
#include "platform/random.h"
#include "shell/state.h"
#include "table/state.h"

namespace platform {
class Dialogs;
class Screen;
class SoundDevice;
}  // namespace platform

struct Client {
  // What the client runs on; production passes the real ones, tests their stand-ins.
  struct Services {
    platform::Clock& clock;
    platform::Random& random;
    platform::Process& process;
    platform::Dialogs& dialogs;
    platform::Screen& screen;
    platform::SoundDevice& sound;
    QString appDir;  // the program's own folder; "..\common\" lies beside it
  };

  explicit Client(Services services) : sys(std::move(services)) {}

  Services sys;
  core::State core;
  table::State table;
  shell::State shell;
};
