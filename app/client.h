#pragma once
// Everything a running table client has: the platform services it runs on, its windows
// with their controls, and the state of each subsystem. Tests build one of their own.

#include <QString>
#include <functional>
#include <optional>

#include "app/main_form.h"
#include "core/reconnect.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/clock.h"
#include "platform/instance_lock.h"
#include "platform/process.h"
#include "platform/random.h"
#include "platform/window_link.h"
#include "play/state.h"
#include "results/item_state.h"
#include "results/score_windows.h"
#include "results/state.h"
#include "shell/exit_dialogs.h"
#include "shell/phrases.h"
#include "shell/player_card.h"
#include "shell/sound_settings.h"
#include "shell/state.h"
#include "table/state.h"
#include "watch/state.h"

namespace platform {
class Dialogs;
class Screen;
class SoundDevice;
}  // namespace platform

// A window built the first time it is used. Only the table window shows at start-up: every
// other window that waits for the player or the hand is built when something first needs it,
// so that none of them delays the table's first paint.
template <typename Window>
class BuiltWhenUsed {
 public:
  Window& operator*() { return Built(); }
  Window* operator->() { return &Built(); }
  // The window if it has been built; hiding or clearing an unbuilt one needs no window.
  Window* IfBuilt() { return window_ ? &*window_ : nullptr; }
  const Window* IfBuilt() const { return window_ ? &*window_ : nullptr; }
  // Built and on the screen: a window not built yet is not shown either.
  bool Shown() const { return window_ && window_->form.Visible(); }
  // Runs on the window once it is built, at once if it already is. A window has one set-up:
  // a later call replaces it.
  void WhenBuilt(std::function<void(Window&)> setUp) {
    setUp_ = std::move(setUp);
    if (window_) setUp_(*window_);
  }

 private:
  Window& Built() {
    if (!window_) {
      window_.emplace();
      if (setUp_) setUp_(*window_);
    }
    return *window_;
  }
  std::optional<Window> window_;
  std::function<void(Window&)> setUp_;
};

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

  explicit Client(Services services)
      : sys(std::move(services)), main(sys.clock), frmReconnect(sys.clock) {}

  Services sys;
  core::Settings settings;
  core::State core;
  table::State table;
  play::State play;
  watch::State watch;
  shell::State shell;
  results::State results;
  results::ItemState items;

  MainForm main;
  BuiltWhenUsed<TalkForm> talk;
  BuiltWhenUsed<HuifuForm> huifu;
  BuiltWhenUsed<VosSetForm> VosSet;
  core::ReconnectController frmReconnect;
  platform::WindowLink windowLink;      // the lobby reaches the table window here
  platform::InstanceLock instanceLock;  // one client per user at a time
  BuiltWhenUsed<ScoreForm> Score;
  BuiltWhenUsed<HeroForm> Hero;
  BuiltWhenUsed<FrmExit> frmExit;
  BuiltWhenUsed<FrmOtherExit> frmOtherExit;
  BuiltWhenUsed<InformationForm> Information;
};
