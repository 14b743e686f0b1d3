/*
 * Turns the started process into a table client: Form_Load takes the instance lock, fits the
 * window to the screen, resets the shared Client state, starts the sound, reads the command line
 * and then opens the connection. The order matters, because later steps read what earlier ones
 * stored: the caption needs the scale, and the connection needs the stored addresses and a
 * finished login frame. Connect goes either straight to the server or through the SOCKS5 steps,
 * which send the login frame themselves. Form_Unload is the way out.
 */
#include "core/startup.h"

#include <QTextStream>

#include "app/client.h"
#include "core/command_line.h"
#include "core/frames.h"
#include "core/lobby_link.h"
#include "core/login_frame.h"
#include "core/scheduler.h"
#include "core/socket_events.h"
#include "core/socks5.h"
#include "platform/dialogs.h"
#include "platform/screen.h"
#include "results/item_bridge.h"
#include "shell/skin_frame.h"
#include "shell/sound.h"
#include "table/picture_resources.h"
#include "table/table_layout.h"

namespace core {

namespace {

constexpr double SmallScale = 800.0 / 1024.0;  // == 600 / 768
// The framed sizes are the table plus the skin's border: 1040 - 16 leaves Pic1 1024 wide, and 796
// - 28 leaves it 768 high.
constexpr int FramedHeight = 796;
constexpr int FramedWidth = 1040;
constexpr int TableHeight = 768;
constexpr int TableWidth = 1024;
constexpr int16_t DirectConnection = 0;
constexpr int16_t Socks5Connection = 5;

void Warn(Client& c, const QString& text) { c.sys.dialogs.MsgBox(text, QStringLiteral("警告")); }

// Height and width are judged apart, so a 1280 by 768 screen is framed in width only. The frame
// needs a screen larger than the table, while full scale needs only an equal one: exactly 1024 by
// 768 gives no frame and a scale of 1.
void FitToScreen(Client& c) {
  auto& m = c.main;
  const int screenW = c.sys.screen.WidthPixels();
  const int screenH = c.sys.screen.HeightPixels();
  if (screenH > TableHeight) {
    m.form.SetHeight(FramedHeight);
    m.form.SetTop(0);
    shell::DrawSkinFrame(c);
    m.Pic1.SetTop(20);
    m.Pic1.SetHeight(FramedHeight - 28);
  } else {
    m.form.SetHeight(screenH);
    m.form.SetTop(0);
    m.Pic1.SetTop(0);
    m.Pic1.SetHeight(screenH);
  }
  if (screenW > TableWidth) {
    m.form.SetWidth(FramedWidth);
    m.form.SetLeft(0);
    shell::DrawSkinFrame(c);
    m.Pic1.SetLeft(8);
    m.Pic1.SetWidth(FramedWidth - 16);
  } else {
    m.form.SetWidth(screenW);
    m.form.SetLeft(0);
    m.Pic1.SetLeft(0);
    m.Pic1.SetWidth(screenW);
  }
  if (screenH >= TableHeight && screenW >= TableWidth) {
    c.table.ScaleX = c.table.ScaleY = 1.0;
    return;
  }
  // The positions below are fixed pixels for the small layout and are not multiplied by the scale,
  // so they must be changed by hand if SmallScale changes.
  c.table.ScaleX = c.table.ScaleY = SmallScale;
  m.Pic1.SetPicture(m.Pic2.GetPicture());
  m.Host.Move(6, 192);
  m.Zhuang.Move(45, 192);
  m.Time_Img.Move(6, 223);
  m.Number.Move(53, 224);
  m.Sysmsg.at(0).SetFontSize(8);
  m.Sysmsg.at(1).SetFontSize(8);
}

// Assigning a fresh SchedulerState switches off each periodic task and also drops deferred
// departures and held item frames.
void ResetStartState(Client& c) {
  auto& t = c.core.tasks;
  t = SchedulerState{};
  c.core.ConnectRequested = false;
  c.shell.ChatAllowed = true;
  c.shell.MusicOn = c.shell.SystemSoundOn = c.shell.SoundOn = true;
}

void StartSound(Client& c) {
  shell::InitSoundPaths(c);
  if (!c.shell.SoundOn) return;
  shell::InitDirectSound(c);
  shell::StopWave(c);
  shell::PlayWaveFile(c, c.shell.SoundFiles[1], true);
  shell::SetWaveVolume(c, 3000);
}

void ResetShuffleDisplay(Client& c) {
  auto& s = c.shell;
  s.ShufflePending = s.ShuffleShown = false;
  s.ShuffleIndex = 0;
  // The text has two dots of its own and gets k more, so the four texts end in two to five dots.
  for (int k = 0; k < 4; ++k)
    s.ShuffleTexts[k] = QStringLiteral("正在随机换座中..") + QString(k, QLatin1Char('.'));
}

// Reads ScaleX, so FitToScreen must have run. A caption of more than 10 characters takes 2 off the
// size in force: at the small scale 10 becomes 8.
void ShowTableCaption(Client& c, const QString& caption) {
  auto& label = c.main.Location;
  if (c.table.ScaleX < 1) label.SetFontSize(10);
  if (caption.size() > 10) label.SetFontSize(label.FontSize() - 2);
  label.SetCaption(caption);
  label.ZOrder(0);
}

void StoreCommandLine(Client& c, const CommandLine& line) {
  auto& s = c.core.start;
  s.WatchMode = line.WatchMode;
  c.table.Players[0].Name = line.UserName;
  s.ItemUserName = line.UserName;
  s.ServerHost = line.ServerHost;
  s.ServerPort = line.ServerPort;
  s.ProxyType = line.ProxyType;
  s.ProxyHost = line.ProxyHost;
  s.ProxyPort = line.ProxyPort;
  s.ProxyUser = line.ProxyUser;
  s.ProxyUserLen = static_cast<uint8_t>(line.ProxyUser.size());
  s.ProxyPassword = line.ProxyPassword;
  s.ProxyPasswordLen = static_cast<uint8_t>(line.ProxyPassword.size());
  s.RobotMode = line.RobotMode;
  s.LobbyTitle = line.LobbyTitle;
  s.RobotCaption = line.RobotCaption;
  s.ItemEnable = line.ItemEnable;
  s.ItemParam = line.ItemParam;
  // When watching, relative seat 0 stands for the watched player, so that player's id goes into
  // the first profile.
  if (line.WatchMode) c.core.PlayerInfo[0].UserId = line.WatchedUserId;
}

// The error path of start-up: the socket errors show their box and end the process there;
// anything else restores the lobby and ends it.
void FailStartup(Client& c, const QString& why) {
  QTextStream(stderr) << "dunmere-table: cannot start: " << why << '\n';
  // 0 is none of the numbers ShowNetError acts on, so it returns and the next call ends the start.
  ShowNetError(c, 0);
  RestoreLobbyAndEnd(c);
}

// A direct connection starts the periodic login task from tick 0. Through a proxy that task stays
// off, since the login frame may leave only after the CONNECT reply; TunnelUp then sends it and
// enables TimerBong.
void Connect(Client& c) {
  auto& s = c.core.start;
  if (s.ProxyType == DirectConnection) {
    c.main.Winsock1.RemoteHost = s.ServerHost;
    c.main.Winsock1.RemotePort = s.ServerPort;
    c.main.Winsock1.Connect();
    c.main.TimerBong.SetEnabled(true);
    c.core.tasks.LoginOn = true;
    c.core.tasks.LoginTicks = 0;
  } else if (s.ProxyType == Socks5Connection) {
    c.core.tasks.LoginOn = false;
    ConnectViaProxy(c);
  }
}

}  // namespace

void Form_Load(Client& c, const QString& commandLine) {
  if (!c.instanceLock.Acquire(QStringLiteral("dunmere-table"))) {
    if (c.instanceLock.HeldElsewhere()) {
      Warn(c, QStringLiteral(" Dunmere麻将游戏已经运行！"));
    } else {
      // An unsafe or unusable windows folder is no second copy: say what is wrong with it.
      QTextStream(stderr) << "dunmere-table: cannot start: " << c.instanceLock.ErrorString()
                          << '\n';
      Warn(c, QStringLiteral("Dunmere麻将无法启动：") + c.instanceLock.ErrorString());
    }
    RestoreLobby(c);
    return c.sys.process.End();
  }
  ResetRings(c);
  c.table.FlightEnabled = true;
  c.shell.HoverReset = true;
  c.play.ActionTime = 8;
  c.core.tasks.DeferCmd21 = false;
  c.main.WebBrowser2.SetVisible(false);
  FitToScreen(c);
  c.shell.AdNavError = false;
  ResetStartState(c);
  // Must follow ResetStartState, which sets the SoundOn flag that StartSound tests.
  StartSound(c);
  c.core.ReconnectAllowed = false;
  ResetShuffleDisplay(c);
  c.core.TableInitDone = false;
  c.shell.ChatBlinkCount = 0;
  c.core.PlayerCount = 0;
  c.core.GameStarted = false;
  c.core.ReadyPressed = false;
  table::BuildResourceIdTables(c);
  table::InitTableControls(c);
  c.core.HandNo = 0;
  c.core.HandInProgress = false;
  c.table.LastDiscardImage = -1;
  c.table.PrevDiscardImage = -15;

  const CommandLineResult parsed = ParseCommandLine(commandLine);
  // An empty line means that no lobby started the process, so this exit does not call RestoreLobby
  // as the lock failure does.
  if (parsed.empty) {
    Warn(c, QStringLiteral("本游戏需从游戏大厅中启动！"));
    return c.sys.process.End();
  }
  const CommandLine& line = parsed.line;
  StoreCommandLine(c, line);
  if (!parsed.ok) return FailStartup(c, parsed.error);
  ShowTableCaption(c, line.TableCaption);

  auto& ticker = c.main.Sysmsg.at(0);
  ticker.Clear();
  ticker.AddItem(QStringLiteral("正在连接服务器..."));
  c.main.TimerBong.SetEnabled(false);
  // Set before Connect: a direct connection has no tunnel to wait for, and ConnectViaProxy clears
  // the flag again for a proxy.
  c.core.frames.ProxyTunnelUp = true;

  const auto login = BuildLoginPacket(line.UserName, line.Token);
  if (!login)
    return FailStartup(c, QStringLiteral("the user name or token does not fit the login frame"));
  // The frame must be stored before Connect, because TunnelUp reads it from here once the proxy
  // has answered.
  c.core.start.LoginPacket = *login;

  Connect(c);
  c.main.form.Show();  // showing the window resizes it: Form_Resize runs
  // Something run by Connect or Show may already have ended the process; the rest of the set-up
  // must not follow then.
  if (c.sys.process.Ended()) return;
  if (c.core.start.RobotMode) {
    c.main.form.SetCaption(c.core.start.RobotCaption);
    c.play.ActionTime = 1;
  } else {
    // Outside robot mode the title from the command line is replaced by the one in the settings.
    c.core.start.LobbyTitle = c.settings.LobbyCaption;
  }
  table::InitTablePanels(c);
  c.table.Players[0].SeatBit = 0;
  c.core.Reconnected = false;
  c.core.LeaveOnReady = false;
  if (c.core.start.WatchMode) c.core.HandNo = 0;
  ListenForLobby(c);
}

// OnPlayersLeft also comes here when the own seat has left, after its own UnloadItemPlugin call,
// so that function must bear being called twice.
void Form_Unload(Client& c) {
  if (c.shell.MusicOn) shell::StopMusic(c);
  if (c.shell.SoundOn) shell::StopWave(c);
  results::UnloadItemPlugin(c, 1);
  c.items.ItemPlugin.reset();
  c.sys.process.End();
}

}  // namespace core
