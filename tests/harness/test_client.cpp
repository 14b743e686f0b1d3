/*
 * Builds a whole client in the test's own process and drives it on a clock that moves only when
 * told to. The constructor prepares the folders and creates the client; Serve() must come before
 * DirectLine(), which needs the port, and Start() then takes that line. Ticks() and TicksUntil()
 * alternate between handling real events, letting loopback settle and advancing the clock by one
 * tick.
 */
#include "tests/harness/test_client.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

#include "app/handlers.h"
#include "core/startup.h"
#include "tests/harness/loopback.h"
#include "tools/practice-server/event_wait.h"

namespace harness {

namespace {

constexpr int TickMs = 50;
constexpr int RealWaitPerTickMs = 2;
constexpr int RealWaitAtEndMs = 50;
constexpr int kLowPorts = 20000;
constexpr int kPortSpan = 12000;

// A WAV of a few samples: enough for the sound device to accept the file.
QByteArray TinyWav() {
  // The data holds zero bytes, so the length of 52 is given; without it the array would end at the
  // first zero.
  QByteArray wav("RIFF\x2c\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x22\x56\0\0\x44\xac\0\0\x02\0\x10\0"
                 "data\x08\0\0\0\0\0\0\0\0\0\0\0",
                 52);
  return wav;
}

void WriteSoundFolder(const QString& common) {
  QDir().mkpath(common + QStringLiteral("/music"));
  for (const char* name :
       {"majiang.wav", "dapai.wav", "qupai.wav", "xipai.wav", "zhise.wav", "tishi.wav"}) {
    QFile file(common + QStringLiteral("/music/") + QLatin1String(name));
    if (file.open(QIODevice::WriteOnly)) file.write(TinyWav());
  }
}

}  // namespace

WindowsFolderScope::WindowsFolderScope()
    : previous_(qgetenv("DUNMERE_WINDOWS_DIR")), hadPrevious_(qEnvironmentVariableIsSet("DUNMERE_WINDOWS_DIR")) {
  QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  qputenv("DUNMERE_WINDOWS_DIR", dir_.path().toUtf8());
}

// An empty variable and an unset one read alike through their value, so hadPrevious_ decides which
// of the two to put back.
WindowsFolderScope::~WindowsFolderScope() {
  if (hadPrevious_)
    qputenv("DUNMERE_WINDOWS_DIR", previous_);
  else
    qunsetenv("DUNMERE_WINDOWS_DIR");
}

TestLobby::TestLobby(const QString& caption) {
  link_.OnMessage = [this](uint32_t msg, int32_t wParam, int32_t lParam) {
    messages_.push_back({msg, wParam, lParam});
  };
  // The handler is set before listening starts, so that no early message is missed.
  link_.Listen(caption);
}

std::vector<uint32_t> TestLobby::Numbers() const {
  std::vector<uint32_t> numbers;
  for (const Message& m : messages_)
    numbers.push_back(m.msg == platform::WM_SYSCOMMAND ? static_cast<uint32_t>(m.wParam) : m.msg);
  return numbers;
}

// `count` is the total since construction, not the number of further messages.
bool TestLobby::Receive(size_t count) {
  return practice::ProcessEventsUntil([&] { return messages_.size() >= count; });
}

void TestLobby::Post(uint32_t msg) { platform::PostMessageToProcess(getpid(), msg, 0, 0); }

TestClient::TestClient(int screenWidth, int screenHeight, double startOfDay)
    : clock(startOfDay), screen(screenWidth, screenHeight) {
  QDir(root.path()).mkpath(QStringLiteral("bin"));
  WriteSoundFolder(root.path() + QStringLiteral("/common"));
  // The program and sound folders are made first, so they exist by the time the client is built.
  client = std::make_unique<Client>(Client::Services{
      clock, random, process, dialogs, screen, sound, root.path() + QStringLiteral("/bin")});
  ConnectHandlers(*client);
}

// Members go in reverse order: the server, then the client, then the devices it was given, and
// last the folder scope, which restores the environment.
TestClient::~TestClient() = default;

quint16 TestClient::Serve(const QString& script) {
  server.LoadScript(script);
  // The lobby's port field is a 16-bit signed number: the server must listen below 32768.
  const int first = kLowPorts + static_cast<int>(getpid() % kPortSpan);
  // Process 12345 starts at 20000 + 345 = 20345, tries up to 31999 and wraps round to 20000. The
  // process number keeps parallel tests apart. A port from an earlier call is kept.
  for (int i = 0; i < kPortSpan && port == 0; ++i)
    port = server.Listen(static_cast<quint16>(kLowPorts + (first - kLowPorts + i) % kPortSpan));
  return port;
}

QString TestClient::DirectLine(const QString& user, const QString& token) const {
  return QStringLiteral("%1$%2$127.0.0.1$%3$Table$0$").arg(user, token).arg(port);
}

void TestClient::Start(const QString& commandLine) { core::Form_Load(*client, commandLine); }

void TestClient::Ticks(int n) {
  for (int i = 0; i < n && !process.Ended(); ++i) {
    // The condition never holds, so events are handled for the full wait.
    practice::ProcessEventsUntil([] { return false; }, RealWaitPerTickMs);
    SettleLoopback();
    clock.Advance(TickMs);
  }
}

// `done` is called many times per tick, so it must bear repeating. The default 200 ticks are 10
// seconds of test time.
bool TestClient::TicksUntil(const std::function<bool()>& done, int maxTicks) {
  for (int i = 0; i < maxTicks && !process.Ended(); ++i) {
    if (practice::ProcessEventsUntil(done, RealWaitPerTickMs)) return true;
    // The server's deadlines run on the test clock: it moves only once what either side
    // sent has reached the other, however long loopback takes on a loaded machine.
    SettleLoopback();
    // Checked again before the clock moves, so that success leaves the time where `done` first
    // held.
    if (done()) return true;
    clock.Advance(TickMs);
  }
  // Bytes written in the last tick still need their way through loopback.
  return practice::ProcessEventsUntil(done, RealWaitAtEndMs);
}

}  // namespace harness
