/*
 * Checks WindowLink, which passes three-number messages between programs through Unix sockets that
 * lie in one folder and are named after a window caption or process id. A typical test lets a link
 * listen, sends to it by caption, raw socket or peer program, and then processes events until the
 * handler has filled `received`. Nothing is delivered to a link in this process unless events run,
 * and several tests rely on that to hold messages or connections back. The last tests cover the
 * folder itself: its mode, the forms that are refused and its default location.
 */
#include "platform/window_link.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QtEndian>
#include <array>
#include <csignal>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/clock.h"
#include "tests/harness/process_fixture.h"
#include "tests/helpers/link_test_support.h"
#include "tools/practice-server/event_wait.h"

namespace {

using harness::RunningProgram;
using link_test::LinkTest;
using link_test::PeerProgram;
using platform::WindowLink;
using practice::ProcessEventsUntil;

// One message in wire order: three little-endian 32-bit integers, 12 bytes in all. The defaulted
// equality lets a test compare the whole list at once, so order and extra messages count too.
struct Message {
  uint32_t msg;
  int32_t wParam;
  int32_t lParam;
  bool operator==(const Message&) const = default;
};

class WindowLinkTest : public LinkTest {
 protected:
  // Records what `link` receives into `received`.
  void Record(WindowLink& link) {
    // The handler keeps a pointer to the fixture. The links are locals of the test bodies, so they
    // are gone before the fixture is.
    link.OnMessage = [this](uint32_t msg, int32_t wParam, int32_t lParam) {
      received.push_back({msg, wParam, lParam});
    };
  }
  bool WaitForMessages(size_t count) {
    // Returns as soon as `count` messages are there, or false after the time limit. It does not
    // notice surplus messages; comparing the full list afterwards does.
    return ProcessEventsUntil([&] { return received.size() >= count; }, BoundMs);
  }
  // Sockets count as system files, which QDir leaves out unless asked.
  bool FolderEmpty() const {
    return QDir(folder_).isEmpty(QDir::AllEntries | QDir::System | QDir::Hidden |
                                 QDir::NoDotAndDotDot);
  }
  std::vector<Message> received;
};

TEST_F(WindowLinkTest, MessagePostedByAnotherProcessArrivesWithItsNumbers) {
  WindowLink lobby;
  Record(lobby);
  ASSERT_TRUE(lobby.Listen(QStringLiteral("Velora山庄"))) << lobby.ErrorString().toStdString();
  // 274 is 0x112 (WM_SYSCOMMAND) and 61728 is 0xF120 (SC_RESTORE). -70000 does not fit in 16 bits,
  // so it shows that lParam keeps its sign and full width.
  RunningProgram poster(
      PeerProgram(), {QStringLiteral("post"), QStringLiteral("Velora山庄"), QStringLiteral("274"),
                      QStringLiteral("61728"), QStringLiteral("-70000")});
  ASSERT_TRUE(WaitForMessages(1));
  EXPECT_EQ(received,
            (std::vector<Message>{{platform::WM_SYSCOMMAND, platform::SC_RESTORE, -70000}}));
  ASSERT_TRUE(poster.Ended(BoundMs));
  EXPECT_EQ(poster.ExitCode(), 0);
}

TEST_F(WindowLinkTest, FindsAndReachesAWindowOfAnotherProcess) {
  const QString caption = QStringLiteral("桌子 3");
  RunningProgram table(PeerProgram(), {QStringLiteral("serve"), caption});
  // The peer reports "ready" once it can be reached; looking for its window earlier would race
  // with its start.
  ASSERT_TRUE(table.Heard("ready", 1, BoundMs)) << table.Output().toStdString();
  EXPECT_TRUE(platform::FindWindowA(caption));
  EXPECT_FALSE(platform::FindWindowA(QStringLiteral("桌子 4")));

  EXPECT_TRUE(platform::PostMessageA(caption, 22, 1, -2));
  EXPECT_TRUE(table.Heard("got 22 1 -2", 1, BoundMs));
  // Message 1024 is the one that makes the peer end, here with exit code 7, so it has to come
  // after the checks that need a living window.
  EXPECT_TRUE(platform::SendMessageA(caption, 1024, 0, 0));
  ASSERT_TRUE(table.Ended(BoundMs));
  EXPECT_EQ(table.ExitCode(), 7);
  // The window's socket went with it.
  EXPECT_FALSE(platform::FindWindowA(caption));
  EXPECT_TRUE(FolderEmpty());
  EXPECT_FALSE(platform::PostMessageA(caption, 22, 0, 0));
}

TEST_F(WindowLinkTest, ProcessWindowIsReachedByPid) {
  RunningProgram table(PeerProgram(), {QStringLiteral("serve"), QStringLiteral("@pid")});
  ASSERT_TRUE(table.Heard("ready", 1, BoundMs));
  const qint64 pid = table.ProcessId();
  EXPECT_TRUE(QFileInfo::exists(folder_ + QStringLiteral("/pid-%1").arg(pid)));
  EXPECT_TRUE(platform::FindProcessWindow(pid));
  EXPECT_TRUE(platform::PostMessageToProcess(pid, 1024, 0, 0));
  ASSERT_TRUE(table.Ended(BoundMs));
  EXPECT_EQ(table.ExitCode(), 7);
  EXPECT_FALSE(platform::FindProcessWindow(pid));
}

TEST_F(WindowLinkTest, SocketIsNamedBySha1OfTheCaptionsUtf8AndRemovedWithTheWindow) {
  // The name is written out instead of taken from CaptionSocketName: a changed naming scheme would
  // still agree with itself, but not with this literal.
  const QString path = folder_ + QStringLiteral("/488b53bd11309d8b07248f0b46795ef03c5e349d");
  {
    // The inner scope destroys the link before the final check that its socket file has gone.
    WindowLink lobby;
    ASSERT_TRUE(lobby.Listen(QStringLiteral("Velora山庄")));
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_TRUE(platform::FindWindowA(QStringLiteral("Velora山庄")));
  }
  EXPECT_FALSE(QFileInfo::exists(path));
}

// Bytes arrive as the kernel delivers them: a message cut in two is put back together, and
// a cut-off tail at the end of a connection is no message.
TEST_F(WindowLinkTest, MessagesCutAcrossWritesArriveWhole) {
  WindowLink lobby;
  Record(lobby);
  ASSERT_TRUE(lobby.Listen(QStringLiteral("lobby")));
  // Two messages of 12 bytes and a tail of 5. The loop fills only the first 24 bytes, with 1125 to
  // 1130, all different so that a shifted read would show.
  std::array<char, 24 + 5> bytes{};
  for (int i = 0; i < 6; ++i) qToLittleEndian<qint32>(1125 + i, bytes.data() + 4 * i);
  QLocalSocket socket;
  socket.connectToServer(folder_ + u'/' + platform::CaptionSocketName(QStringLiteral("lobby")));
  ASSERT_TRUE(socket.waitForConnected(5000));
  // 17 bytes are the whole first message and 5 bytes of the second. The later write brings the
  // missing 7 and the 5 of the tail.
  socket.write(bytes.data(), 17);
  ASSERT_TRUE(socket.waitForBytesWritten(5000));
  // Waiting here makes the link read the first part by itself; otherwise both writes could lie in
  // the socket buffer together and no message would be cut.
  ASSERT_TRUE(WaitForMessages(1));
  socket.write(bytes.data() + 17, bytes.size() - 17);
  ASSERT_TRUE(socket.waitForBytesWritten(5000));
  socket.disconnectFromServer();
  ASSERT_TRUE(WaitForMessages(2));
  ProcessEventsUntil([] { return false; }, 100);  // the tail must not turn into a third message
  EXPECT_EQ(received, (std::vector<Message>{{1125, 1126, 1127}, {1128, 1129, 1130}}));
}

// A program started to ignore hang-ups (nohup) keeps ignoring them once it listens.
TEST_F(WindowLinkTest, AnIgnoredHangUpStaysIgnored) {
  // Signal actions belong to the whole process, so the earlier one is kept and put back at the
  // end.
  struct sigaction before {};
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ASSERT_EQ(::sigaction(SIGHUP, &ignore, &before), 0);
  WindowLink table;
  ASSERT_TRUE(table.ListenAsProcess());
  struct sigaction now {};
  ASSERT_EQ(::sigaction(SIGHUP, nullptr, &now), 0);
  // Had listening restored the default action, the raise below would terminate the whole test
  // program.
  EXPECT_EQ(now.sa_handler, SIG_IGN);
  ::raise(SIGHUP);  // still here
  ::sigaction(SIGHUP, &before, nullptr);
}

// A listener that runs out of descriptors pauses instead of spinning, and takes the waiting
// message once descriptors are free again.
TEST_F(WindowLinkTest, AListenerOutOfDescriptorsTakesTheMessageLater) {
#if defined(__SANITIZE_ADDRESS__) || (defined(__has_feature) && __has_feature(address_sanitizer))
  // The sanitized build checks memory through descriptors of its own, which the test takes.
  GTEST_SKIP() << "needs descriptors the sanitizers would take";
#endif
  WindowLink lobby;
  Record(lobby);
  ASSERT_TRUE(lobby.Listen(QStringLiteral("lobby")));
  QLocalSocket socket;
  socket.connectToServer(folder_ + u'/' + platform::CaptionSocketName(QStringLiteral("lobby")));
  ASSERT_TRUE(socket.waitForConnected(5000));
  std::array<char, 12> bytes{};
  for (int i = 0; i < 3; ++i) qToLittleEndian<qint32>(77 + i, bytes.data() + 4 * i);
  socket.write(bytes.data(), bytes.size());
  ASSERT_TRUE(socket.waitForBytesWritten(5000));
  // The connection waits in the backlog: the listener has not run yet.
  rlimit before{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &before), 0);
  // dup returns the lowest free number, so every descriptor below it is in use.
  const int lowestFree = ::dup(0);
  ASSERT_GE(lowestFree, 0);
  ::close(lowestFree);
  rlimit none = before;
  // The limit is one above the highest number allowed. If 0 to 20 are taken, lowestFree is 21 and
  // a limit of 21 leaves nothing to hand out, while open descriptors go on working. The hard limit
  // is untouched, so the soft one can be raised again.
  none.rlim_cur = static_cast<rlim_t>(lowestFree);  // no new descriptor can be made
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &none), 0);
  ProcessEventsUntil([] { return false; }, 50);
  // Kept in a variable so that the limit is restored before gtest has a result to report.
  const bool stillNone = received.empty();
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &before), 0);
  EXPECT_TRUE(stillNone);
  ASSERT_TRUE(WaitForMessages(1));
  EXPECT_EQ(received, (std::vector<Message>{{77, 78, 79}}));
}

// A window too busy to accept (its backlog full) is alive: it is found, and its caption is
// not taken from it.
TEST_F(WindowLinkTest, AWindowWhoseBacklogIsFullStaysLive) {
  WindowLink lobby;
  ASSERT_TRUE(lobby.Listen(QStringLiteral("lobby")));
  const QByteArray path =
      QFile::encodeName(folder_ + u'/' + platform::CaptionSocketName(QStringLiteral("lobby")));
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
  std::vector<int> waiting;  // never accepted: no event is processed meanwhile
  for (int i = 0; i < 1000; ++i) {
    // Without SOCK_NONBLOCK, connect would wait for room in a full backlog instead of failing with
    // EAGAIN, and this thread is the one that would have to accept.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    ASSERT_GE(fd, 0);
    // Stored before connecting, so the descriptor whose connect fails is closed at the end as
    // well.
    waiting.push_back(fd);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      ASSERT_EQ(errno, EAGAIN);
      break;
    }
  }
  EXPECT_TRUE(platform::FindWindowA(QStringLiteral("lobby")));
  WindowLink second;
  EXPECT_FALSE(second.Listen(QStringLiteral("lobby")));
  // The refused second link must not have removed the socket file of the first.
  EXPECT_TRUE(QFileInfo::exists(QFile::decodeName(path)));
  for (const int fd : waiting) ::close(fd);
}

// A routine that waits processing events (the test clock's DoEvents) handles messages, a
// blocking Sleep does not.
TEST_F(WindowLinkTest, MessagesArriveInTheEventProcessingWait) {
  WindowLink table;
  Record(table);
  ASSERT_TRUE(table.Listen(QStringLiteral("table")));
  // Posting succeeds although the receiver has not processed any event yet; the message waits in
  // the socket.
  ASSERT_TRUE(platform::PostMessageA(QStringLiteral("table"), 771, 0, 0));
  platform::TestClock clock;
  clock.Sleep(100);
  EXPECT_TRUE(received.empty());
  // Several rounds are allowed because accepting the connection and reading from it need not
  // happen in the same one.
  for (int i = 0; i < 5 && received.empty(); ++i) clock.DoEvents();
  EXPECT_EQ(received, (std::vector<Message>{{771, 0, 0}}));
}

TEST_F(WindowLinkTest, HandlerMayDestroyTheLinkThatCalledIt) {
  auto lobby = std::make_unique<WindowLink>();
  int calls = 0;
  lobby->OnMessage = [&](uint32_t, int32_t, int32_t) {
    // Counted before the reset: the link owns OnMessage, so no capture may be used once the link
    // is destroyed.
    ++calls;
    lobby.reset();
  };
  ASSERT_TRUE(lobby->Listen(QStringLiteral("lobby")));
  ASSERT_TRUE(platform::PostMessageA(QStringLiteral("lobby"), 1024, 0, 0));
  // A second message is already waiting when the first destroys the link. It must be dropped,
  // which is why `calls` stays at 1.
  ASSERT_TRUE(platform::PostMessageA(QStringLiteral("lobby"), 1024, 0, 0));
  ASSERT_TRUE(ProcessEventsUntil([&] { return lobby == nullptr; }, BoundMs));
  ProcessEventsUntil([] { return false; }, 100);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(platform::FindWindowA(QStringLiteral("lobby")));
}

TEST_F(WindowLinkTest, SocketLeftByADeadProcessDoesNotStopANewWindow) {
  RunningProgram dead(PeerProgram(), {QStringLiteral("serve"), QStringLiteral("lobby")});
  ASSERT_TRUE(dead.Heard("ready", 1, BoundMs));
  dead.Kill();
  ASSERT_TRUE(dead.Ended(BoundMs));
  // The killed peer had no chance to clean up. Without a leftover socket the rest of the test
  // would prove nothing.
  ASSERT_FALSE(FolderEmpty());
  EXPECT_FALSE(platform::FindWindowA(QStringLiteral("lobby")));

  WindowLink lobby;
  Record(lobby);
  ASSERT_TRUE(lobby.Listen(QStringLiteral("lobby"))) << lobby.ErrorString().toStdString();
  EXPECT_TRUE(platform::PostMessageA(QStringLiteral("lobby"), 771, 0, 0));
  ASSERT_TRUE(WaitForMessages(1));
  EXPECT_EQ(received[0], (Message{771, 0, 0}));
}

TEST_F(WindowLinkTest, LiveWindowKeepsItsCaption) {
  WindowLink first;
  ASSERT_TRUE(first.Listen(QStringLiteral("lobby")));
  WindowLink second;
  EXPECT_FALSE(second.Listen(QStringLiteral("lobby")));
  EXPECT_FALSE(second.ErrorString().isEmpty());
  EXPECT_TRUE(platform::FindWindowA(QStringLiteral("lobby")));
}

TEST_F(WindowLinkTest, FolderIsCreatedPrivate) {
  // With a mask of 077, even a folder made with mode 0777 would come out as 0700. A mask of 0 lets
  // the requested mode show unchanged.
  const mode_t old = ::umask(0);
  const platform::WindowsFolder folder = platform::OpenWindowsFolder();
  ::umask(old);
  ASSERT_TRUE(folder.ok()) << folder.error.toStdString();
  EXPECT_EQ(folder.path, folder_);
  struct stat st {};
  ASSERT_EQ(::lstat(QFile::encodeName(folder_).constData(), &st), 0);
  // 07777 drops the file type but keeps the setuid, setgid and sticky bits, so none of these may
  // be set either.
  EXPECT_EQ(st.st_mode & 07777, 0700u);
}

TEST_F(WindowLinkTest, FolderOthersCouldUseIsRefused) {
  const QByteArray path = QFile::encodeName(folder_);
  const QByteArray elsewhere = QFile::encodeName(root_.filePath(QStringLiteral("elsewhere")));
  ASSERT_EQ(::mkdir(elsewhere.constData(), 0700), 0);
  struct Case {
    const char* name;
    std::function<void()> make;
  };
  // mkdir's mode passes through the umask and chmod's does not, so the chmod calls give exactly
  // 0755 and 0770.
  const std::vector<Case> cases = {
      {"open to others", [&] { ::mkdir(path.constData(), 0700), ::chmod(path.constData(), 0755); }},
      {"open to the group",
       [&] { ::mkdir(path.constData(), 0700), ::chmod(path.constData(), 0770); }},
      {"a symbolic link",
       [&] { ASSERT_EQ(::symlink(elsewhere.constData(), path.constData()), 0); }},
      {"a symbolic link named with a trailing slash",
       [&] {
         ASSERT_EQ(::symlink(elsewhere.constData(), path.constData()), 0);
         // With a slash at the end, lstat follows the link and would see the private folder behind
         // it, so the refusal must not depend on how the path is written.
         qputenv("DUNMERE_WINDOWS_DIR", path + "//");
       }},
      {"a file",
       [&] {
         QFile file(folder_);
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
       }},
      {"another user's",
       [&] {
         // Only root can give a folder away. Other users point the setting at "/", which belongs
         // to root.
         if (::geteuid() == 0) {
           ::mkdir(path.constData(), 0700);
           ASSERT_EQ(::chown(path.constData(), 65534, 65534), 0);
         } else {
           qputenv("DUNMERE_WINDOWS_DIR", "/");
         }
       }},
  };
  for (const Case& c : cases) {
    // Each round first clears what the last one left: rmdir takes a folder, unlink a file or link,
    // and the call that does not fit simply fails.
    SCOPED_TRACE(c.name);
    ::rmdir(path.constData());
    ::unlink(path.constData());
    // Set anew in each round, since some cases point the variable elsewhere.
    qputenv("DUNMERE_WINDOWS_DIR", path);
    c.make();
    EXPECT_FALSE(platform::OpenWindowsFolder().ok());
    WindowLink link;
    EXPECT_FALSE(link.Listen(QStringLiteral("lobby")));
    EXPECT_FALSE(link.ErrorString().isEmpty());
    EXPECT_FALSE(platform::PostMessageA(QStringLiteral("lobby"), 22, 0, 0));
  }
}

TEST_F(WindowLinkTest, FolderDefaultsToTheRuntimeDirectoryThenTmp) {
  qunsetenv("DUNMERE_WINDOWS_DIR");
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  qputenv("XDG_RUNTIME_DIR", "/run/user/1234");
  EXPECT_EQ(platform::WindowsFolderPath(), QStringLiteral("/run/user/1234/dunmere-windows"));
  qunsetenv("XDG_RUNTIME_DIR");
  // /tmp is shared by all users, so the fallback name carries the user id to keep their folders
  // apart.
  EXPECT_EQ(platform::WindowsFolderPath(),
            QStringLiteral("/tmp/dunmere-windows-%1").arg(::getuid()));
  if (!runtime.isEmpty()) qputenv("XDG_RUNTIME_DIR", runtime);
}

}  // namespace
