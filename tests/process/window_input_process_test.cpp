// The table window on a real X display, driven by real pointer and key events as a player
// drives it: the title bar dragged, a line typed into the chat box and sent with Enter, Esc
// and F1 on the table, the close button and the exit dialog's OK. The display is a private
// Xvfb server that the test starts; without Xvfb or xdotool the test is skipped.

#include <gtest/gtest.h>

#include <QPoint>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <optional>

#include "tests/harness/process_fixture.h"
#include "tools/practice-server/event_wait.h"

namespace {

constexpr int BoundMs = 20000;

// An Xvfb server on the first free display; it picks the display itself and names it.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) return;
    server_.start(QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                   QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp")});
    if (!server_.waitForStarted(5000)) return;
    practice::ProcessEventsUntil(
        [&] {
          number_ += server_.readAllStandardOutput();
          return number_.endsWith('\n') || server_.state() != QProcess::Running;
        },
        10000);
    number_ = number_.trimmed();
  }
  ~VirtualDisplay() {
    server_.terminate();
    if (!server_.waitForFinished(5000)) server_.kill();
  }
  bool Up() const { return server_.state() == QProcess::Running && !number_.isEmpty(); }
  QString Name() const { return QStringLiteral(":") + QString::fromLatin1(number_); }

 private:
  QProcess server_;
  QByteArray number_;
};

// xdotool against the display.
class Xdo {
 public:
  explicit Xdo(QString display) : display_(std::move(display)) {}
  // Its output, trimmed; nothing when it failed (a search that found no window, too).
  std::optional<QByteArray> operator()(const QStringList& arguments) const {
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display_);
    run.setProcessEnvironment(env);
    run.start(QStringLiteral("xdotool"), arguments);
    if (!run.waitForFinished(BoundMs) || run.exitCode() != 0) return std::nullopt;
    return run.readAllStandardOutput().trimmed();
  }
  // The first visible window whose title matches `pattern`, waited for.
  QString Window(const QString& pattern, bool wait = true) const {
    std::optional<QByteArray> found;
    practice::ProcessEventsUntil(
        [&] {
          found = (*this)({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                           QStringLiteral("--name"), pattern});
          return found || !wait;
        },
        BoundMs);
    return found ? QString::fromLatin1(found->split('\n').value(0)) : QString();
  }
  QPoint Position(const QString& window) const {
    const auto match = QRegularExpression(QStringLiteral("Position: (-?\\d+),(-?\\d+)"))
                           .match(QString::fromLatin1(
                               (*this)({"getwindowgeometry", window}).value_or(QByteArray())));
    return match.hasMatch() ? QPoint(match.captured(1).toInt(), match.captured(2).toInt())
                            : QPoint(-1, -1);
  }
  // A left click at (x, y) in pixels within `window`.
  void Click(const QString& window, int x, int y) const {
    (*this)({"mousemove", "--sync", "--window", window, QString::number(x), QString::number(y),
             "click", "1"});
  }
  void Key(const QString& window, const QString& key) const {
    (*this)({"key", "--window", window, key});
  }

 private:
  QString display_;
};

// The player 小明, not yet seated; the table stays open until the leave frame comes.
constexpr char TableScript[] = R"(accept within=30000
expect cmd=18 len=272 within=15000
send cmd=18 v3=1 v1=4 echo=ABCD
send cmd=20 seat=15 text@16="小明" hex@64=01 text@168="demo" echo=ABCD
send cmd=3 seat=4 text@16="demo" echo=ABCD
send cmd=20 seat=4 text@16="小明" hex@64=01 text@168="demo" echo=ABCD
expect cmd=19 v0=0 v1=0 text@16="小明说道： hi" hex@30=00 within=60000
expect cmd=16 within=60000
)";

TEST(WindowInput, APlayerDragsTypesHidesAndClosesTheWindowWithMouseAndKeys) {
  VirtualDisplay display;
  if (!display.Up() || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
    GTEST_SKIP() << "no Xvfb or xdotool to drive a real display";
  const Xdo xdo(display.Name());

  harness::ProcessTable table(QStringLiteral(DUNMERE_BUILD_DIR));
  table.SetEnvironment(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  table.SetEnvironment(QStringLiteral("DISPLAY"), display.Name());
  const quint16 port = harness::FreeLowPorts(1).at(0);
  const auto server = table.StartServer(port, TableScript);
  ASSERT_TRUE(server);
  const auto lobby = table.StartLobby(port);
  ASSERT_TRUE(lobby->Heard("[logged in]")) << lobby->Output().toStdString();
  ASSERT_TRUE(server->Heard("out ", 4)) << server->Output().toStdString();

  // On a 1280 x 1024 screen the window is 1040 x 796 with its own title bar, at the corner.
  const QString window = xdo.Window(QStringLiteral("^Dunmere"));
  ASSERT_FALSE(window.isEmpty());
  ASSERT_EQ(xdo.Position(window), QPoint(0, 0));
  xdo({"windowfocus", "--sync", window});

  // The table has the focus as the window comes up: Esc opens the exit dialog and closes it.
  xdo.Key(window, QStringLiteral("Escape"));
  EXPECT_FALSE(xdo.Window(QStringLiteral("^退出$")).isEmpty());
  xdo.Key(window, QStringLiteral("Escape"));
  EXPECT_TRUE(practice::ProcessEventsUntil(
      [&] { return xdo.Window(QStringLiteral("^退出$"), false).isEmpty(); }, BoundMs));

  // The drag area of the title bar takes the window along with the pointer.
  xdo({"mousemove", "--sync", "300", "10", "mousedown", "1"});
  xdo({"mousemove", "--sync", "400", "60"});
  xdo({"mouseup", "1"});
  EXPECT_TRUE(practice::ProcessEventsUntil([&] { return xdo.Position(window) == QPoint(100, 50); },
                                           BoundMs))
      << xdo.Position(window).x() << "," << xdo.Position(window).y();

  // The chat box lies at the table's foot; Enter sends the line.
  xdo.Click(window, 8 + 312 + 125, 20 + 732 + 16);
  xdo({"type", "--window", window, "hi"});
  xdo.Key(window, QStringLiteral("Return"));
  EXPECT_TRUE(server->Heard("in  cmd=19", 1, BoundMs)) << server->Output().toStdString();

  // Esc typed in the chat box stays there; once the table is clicked, it has the focus and
  // Esc there opens the exit dialog and closes it again.
  xdo.Key(window, QStringLiteral("Escape"));
  xdo.Click(window, 8 + 512, 20 + 300);
  xdo.Key(window, QStringLiteral("Escape"));
  const QString exitDialog = xdo.Window(QStringLiteral("^退出$"));
  EXPECT_FALSE(exitDialog.isEmpty());
  xdo.Key(window, QStringLiteral("Escape"));
  EXPECT_TRUE(practice::ProcessEventsUntil(
      [&] { return xdo.Window(QStringLiteral("^退出$"), false).isEmpty(); }, BoundMs));

  // F1 hides the table and minimises the lobby with it.
  const int minimised = lobby->Output().count("SC_MINIMIZE");
  xdo.Key(window, QStringLiteral("F1"));
  EXPECT_TRUE(lobby->Heard("SC_MINIMIZE", minimised + 1)) << lobby->Output().toStdString();

  // The close button opens the exit dialog; its OK leaves the table and brings the lobby back.
  xdo({"windowmap", "--sync", window});
  xdo.Click(window, 1040 - 13, 10);
  const QString closing = xdo.Window(QStringLiteral("^退出$"));
  ASSERT_FALSE(closing.isEmpty());
  xdo.Click(closing, 48 + 32, 112 + 15);
  EXPECT_TRUE(server->Ended(BoundMs)) << server->Output().toStdString();
  EXPECT_EQ(server->ExitCode(), 0) << server->Output().toStdString();
  EXPECT_TRUE(lobby->Heard("SC_RESTORE")) << lobby->Output().toStdString();
}

}  // namespace
