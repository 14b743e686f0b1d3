/*
 * Takes the client away from a table in separate steps: telling the server, falling back to an
 * idle state, and bringing the lobby window back. SendLeave needs the socket and the own seat bit,
 * both of which ResetToIdle drops, so it has to run first when the server is to be told.
 * ReturnToLobby goes through the idle state without writing a leave frame itself.
 */
#include "core/leaving.h"

#include <QFile>

#include "app/client.h"
#include "core/commands.h"
#include "core/general.h"
#include "core/lobby_link.h"
#include "core/user_records.h"
#include "platform/window_link.h"
#include "results/item_bridge.h"
#include "results/score_history.h"
#include "shell/exit_dialogs.h"
#include "table/picture_resources.h"
#include "table/table_reset.h"

namespace core {

namespace {

// The socket leaves the connected state at once on this platform; the wait is bounded so
// that a socket that never reports its close cannot hold the client.
constexpr qint64 SocketCloseWaitMs = 2000;

// ResetToIdle calls it as well as SendLeave, because the idle state is also entered without a
// leave frame.
void StopTasks(Client& c) {
  auto& t = c.core.tasks;
  t.SendOn = t.RecvOn = t.LoginOn = t.BlinkOn = t.WatchdogOn = false;
  t.WatchdogTicks = 0;
  t.TurnTimerOn = t.ReadyTimerOn = false;
  t.WordBubbleOn = false;
  t.LoginAwaitingConnect = t.ProxyAwaitingConnect = false;
  c.main.TimerBong.SetEnabled(false);
  c.main.TimerKeepAlive.SetEnabled(false);
}

void CloseSocket(Client& c) {
  c.main.Winsock1.Close();
  c.core.ConnectRequested = false;
  const qint64 start = c.sys.clock.MonotonicMs();
  // Events are handled during the wait, so it may wake early; the deadline stays at start + 2000
  // ms, and an ended process leaves the loop without waiting for it.
  while (c.main.Winsock1.State() == platform::sckConnected && !c.sys.process.Ended() &&
         c.sys.clock.MonotonicMs() - start < SocketCloseWaitMs)
    c.sys.clock.WaitForEvents(start + SocketCloseWaitMs);
}

void ClearSeats(Client& c) {
  auto& m = c.main;
  for (int k = 0; k < 4; ++k) {
    m.Tou.at(k).SetPicture(platform::Picture());
    m.Nid.at(k).SetCaption(QString());
    m.Cash.at(k).SetCaption(QString());
    m.Level.at(k).SetCaption(QString());
    c.table.Players[k].Name.clear();
    c.table.Players[k].SeatBit = 0;
    ClearUserRecord(c.core.PlayerInfo[k]);
  }
}

void ClearResultWindows(Client& c) {
  HeroForm& hero = *c.Hero;
  ScoreForm& score = *c.Score;
  hero.Num.Clear();
  for (int k = 0; k < 4; ++k) {
    hero.Tou.at(k).SetPicture(platform::Picture());
    hero.ID.at(k).SetCaption(QString());
    hero.Grade.at(k).Clear();
    hero.sumScore.at(k).SetCaption(QString());
    score.Tou.at(k).SetPicture(platform::Picture());
    score.ID.at(k).SetCaption(QString());
    score.State.at(k).Clear();
    // A seat has a second list four places on: seat 1 uses lists 1 and 5.
    score.State.at(k + 4).Clear();
    c.main.OK.at(k).SetVisible(false);
  }
  hero.form.Hide();
  score.form.Hide();
}

void HideTableExtras(Client& c) {
  auto& m = c.main;
  for (int i = 0; i <= 2; ++i) {
    m.operZ.at(i).SetVisible(false);
    m.operZ.at(i).SetEnabled(false);
  }
  for (auto& bubble : m.Speak) bubble.SetVisible(false);
  m.Words.SetVisible(false);
  if (TalkForm* talk = c.talk.IfBuilt()) talk->Text1.Clear();
}

}  // namespace

void SendLeave(Client& c) {
  Frame leave{};
  leave[3] = CmdTableStatus;
  leave[6] = c.table.Players[0].SeatBit;
  // The tasks stop before the wait below, which handles timers and could otherwise let them run on
  // while the table is being left.
  StopTasks(c);
  if (c.main.Winsock1.State() == platform::sckConnected)
    c.main.Winsock1.SendData(QByteArrayView(leave.data(), FrameSize));
  // The frame gets time to go out before the caller closes the socket; after a reconnect the wait
  // is twice as long.
  WaitSeconds(c, c.core.Reconnected ? 0.8 : 0.4);
  c.core.ReconnectAllowed = false;
  c.main.LblShuffle.SetVisible(false);
  c.main.ImgShuffle.SetVisible(false);
  c.main.TimerShuffle.SetEnabled(false);
  c.shell.ShufflePending = c.shell.ShuffleShown = false;
  c.main.WebBrowser2.SetVisible(false);
}

void ResetToIdle(Client& c) {
  ++c.core.tasks.IdleEpoch;
  c.core.GameRunning = false;
  c.table.ButtonDown[2] = true;
  StopTasks(c);
  c.play.ChoiceTicks = 0;
  c.main.Sysmsg.at(0).Clear();
  c.main.Sysmsg.at(1).Clear();
  c.core.tasks.DeferCmd21 = false;
  c.core.tasks.DeferredLeft.clear();
  CloseSocket(c);
  // Before the seats and sheets are cleared: a sheet the plug-in still held is taken in.
  results::UnloadItemPlugin(c, 0);
  ClearSeats(c);
  ClearResultWindows(c);
  const QString history = results::ScoreHistoryPath(c);
  if (QFile::exists(history)) QFile::remove(history);
  // The hand number becomes 0 below, so -1 keeps the drawn-hand check in hand_end.cpp from taking
  // the last table's sheet for one of the new table.
  c.results.SheetRowHandNo = -1;
  HideTableExtras(c);
  c.core.PlayerCount = 0;
  // ConnectToServer finds this false and clears the table for the next direct connection.
  c.core.TableInitDone = false;
  c.main.form.SetWindowState(vbMinimized);
  c.play.TimeoutCount = 0;
  c.shell.HiddenAutoPlay = false;
  shell::UnloadExitDialogs(c);
  c.core.HandNo = 0;
  table::LoadGifResource(c, c.table.ButtonGifIds[4].toInt(), QStringLiteral("GIF"),
                         c.main.AnNiu.at(2));
  c.shell.HoverReset = true;
  c.shell.Phrase1Hover = c.shell.Phrase2Hover = false;
  c.main.lbwealth.SetCaption(QStringLiteral("0"));
  c.main.lbwealth.SetVisible(false);
  c.main.Imgwealth.SetVisible(false);
  c.table.Wealth.fill(0);
  c.main.Chat.SetText(QString());
}

void ReturnToLobby(Client& c) {
  c.core.TableInitDone = false;
  ResetToIdle(c);
  table::ResetGameData(c);
  table::ResetTableView(c);
  if (!platform::FindWindowA(c.core.start.LobbyTitle)) return c.sys.process.End();
  c.main.form.SetWindowState(vbMinimized);
  RestoreLobby(c);
}

}  // namespace core
