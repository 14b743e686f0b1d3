// The table client: started by the lobby with its command line once a seat is taken.

#include <QApplication>
#include <QStringList>
#include <chrono>
#include <csignal>

#include "app/client.h"
#include "app/first_paint.h"
#include "app/handlers.h"
#include "app/screenshots.h"
#include "core/command_line.h"
#include "core/startup.h"
#include "platform/after_first_paint.h"
#include "platform/fonts.h"
#include "platform/module_sound.h"
#include "platform/qt_dialogs.h"
#include "platform/qt_screen.h"
#include "platform/web_browser.h"
#include "shell/sound.h"

int main(int argc, char* argv[]) {
  // A pipe whose reader has gone (stderr of a launcher that quit) must not end the table.
  std::signal(SIGPIPE, SIG_IGN);
  platform::PrepareFonts();
  platform::WebBrowser::PrepareApplication();
  QApplication app(argc, argv);
  const QString appDir = QCoreApplication::applicationDirPath();
  platform::SoundModule soundModule(appDir);
  QStringList args = QCoreApplication::arguments();
  args.removeFirst();
  core::BlankSecretArguments(argc, argv);

  platform::RealClock clock;
  platform::Random random(
      static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  platform::RealProcess process;
  platform::QtDialogs dialogs;
  platform::QtScreen screen;
  platform::ModuleSoundDevice sound(soundModule);
  Client client({clock, random, process, dialogs, screen, sound, appDir});
  sound.HandedOver = [&client](bool opened, bool looping) {
    shell::SoundDeviceOpened(client, opened, looping);
  };
  ConnectHandlers(client);
  Screenshots screenshots(client);
  FirstPaintProbe firstPaint(client.main.form.Widget());
  // The audio stack loads on a thread of its own once the window is up: loaded beside the
  // window's start, it holds the window up by several milliseconds. The music asked for
  // meanwhile starts when it has loaded.
  platform::AfterFirstPaint openSound(client.main.form.Widget(),
                                      [&sound] { sound.StartOpening(); });
  core::Form_Load(client, args.join(QLatin1Char(' ')));
  const int code = QApplication::exec();
  sound.HandedOver = {};  // the client goes first
  return code;
}
