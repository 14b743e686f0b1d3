#pragma once
// A whole client on the test clock, as the tests drive it: the practice server on
// loopback, the lobby's window on the lobby link, the recording sound device and message
// boxes, a private windows folder and program folder per test.

#include <QByteArray>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

#include "app/client.h"
#include "platform/dialogs.h"
#include "platform/recording_sound.h"
#include "platform/screen.h"
#include "platform/window_link.h"
#include "tools/practice-server/server.h"

namespace harness {

// Points the lobby link and the instance lock at a folder of this test's own.
class WindowsFolderScope {
 public:
  WindowsFolderScope();
  ~WindowsFolderScope();
  QString Path() const { return dir_.path(); }

 private:
  QTemporaryDir dir_;
  QByteArray previous_;
  bool hadPrevious_;
};

// The lobby's window: records every message the table sends it.
class TestLobby {
 public:
  explicit TestLobby(const QString& caption = QStringLiteral("Velora山庄"));
  struct Message {
    uint32_t msg;
    int32_t wParam;
    int32_t lParam;
  };
  const std::vector<Message>& Messages() const { return messages_; }
  // The message numbers, in order; WM_SYSCOMMAND shows as its command (SC_RESTORE, ...).
  std::vector<uint32_t> Numbers() const;
  // Handles events until `count` messages have come (real time, bounded); false if not.
  bool Receive(size_t count);
  // Posts `msg` to the table window of this process, as the lobby does.
  void Post(uint32_t msg);

 private:
  platform::WindowLink link_;
  std::vector<Message> messages_;
};

class TestClient {
 public:
  // `startOfDay`: the time of day, in seconds, when the test clock starts.
  explicit TestClient(int screenWidth = 1024, int screenHeight = 768,
                      double startOfDay = 12 * 3600.0);
  ~TestClient();

  // Loads the script into the practice server and listens; returns the port.
  quint16 Serve(const QString& script);
  // The lobby's direct command line for the practice server.
  QString DirectLine(const QString& user = QStringLiteral("alice"),
                     const QString& token = QStringLiteral("T0K3N")) const;
  // Starts the client as the lobby does.
  void Start(const QString& commandLine);

  // Runs `n` scheduler ticks (50 ms each) on the test clock, letting socket bytes arrive.
  void Ticks(int n);
  // Runs ticks until `done` holds, at most `maxTicks`; returns `done()`.
  bool TicksUntil(const std::function<bool()>& done, int maxTicks = 200);
  // The frames the server has received, in order.
  const std::vector<QByteArray>& ServerReceived() const { return server.Received(); }

  WindowsFolderScope folder;
  platform::TestClock clock;  // initialised from startOfDay
  platform::Random random{1};
  platform::RecordingProcess process;
  platform::RecordingDialogs dialogs;
  platform::FixedScreen screen;
  platform::RecordingSoundDevice sound;
  QTemporaryDir root;  // holds bin/ (the program's folder) and common/
  std::unique_ptr<Client> client;
  practice::Server server{clock};
  quint16 port = 0;
};

}  // namespace harness
