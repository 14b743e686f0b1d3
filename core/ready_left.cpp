/*
 * Follows who is ready and who leaves between games. Ready messages set a mark per seat, and once
 * the three other seats show theirs in a started game the table is cleared for the next one. A
 * leave message ends the program for the own account or for a watcher; otherwise it empties the
 * seat and may start the countdown to the next ready. DeclareReady clears the table only while
 * TableInitDone is false, which a leaver makes it.
 */
#include "core/ready_left.h"

#include <algorithm>

#include "app/client.h"
#include "core/commands.h"
#include "core/frames.h"
#include "core/scheduler.h"
#include "core/seats.h"
#include "core/user_records.h"
#include "platform/dialogs.h"
#include "results/item_bridge.h"
#include "shell/shuffle_display.h"
#include "table/picture_resources.h"
#include "table/table_reset.h"

namespace core {

namespace {

constexpr int ReadyNameOffset = 16, ReadyNameSize = 16;
constexpr int LeftShiftedByte = 8;  // 1: the name's first byte came one too high
constexpr int LeftShortCountdownByte = 11;

// The account of command 21; empty when its first character is no character at all.
QString LeaverName(const Frame& raw) {
  // With the flag at 1 a byte of 66 stands for 65, "A"; a byte of 1 becomes 0 and gives no name.
  const int first = raw[16] - (raw[LeftShiftedByte] == 1 ? 1 : 0);
  if (first <= 0) return QString();
  return QChar(first) + SingleByteText(raw, 17, 15);
}

void CloseShufflePanel(Client& c) {
  c.main.LblShuffle.SetVisible(false);
  c.main.ImgShuffle.SetVisible(false);
  c.shell.ShufflePending = false;
  c.shell.ShuffleShown = false;
  c.main.WebBrowser2.SetVisible(false);
}

void ClearLeaversSeat(Client& c, int k) {
  auto& m = c.main;
  c.core.TableInitDone = false;
  c.core.PlayerCount = std::max(0, c.core.PlayerCount - 1);
  // Copied before the seat is vacated, as the notice below still needs it.
  const QString nick = c.core.PlayerInfo[k].NickName;
  VacateSeat(c, k);
  ClearSeatCaptions(c, k);
  m.Sysmsg.at(0).Clear();
  m.Sysmsg.at(0).AddItem(nick + QStringLiteral("退出了游戏 ") + TimeOfDayText(c));
  m.Sysmsg.at(1).Clear();
  if (c.core.WealthDouble != 0) c.table.Wealth[k] = 0;
  UpdateSeatWealth(c);
}

}  // namespace

void StartReadyCountdown(Client& c, int seconds) {
  auto& m = c.main;
  // The mark keeps the clock's last second, as the turn clock's does: the tick that starts
  // the countdown already counts its first second.
  c.core.tasks.ReadyTimerOn = true;
  c.play.Countdown = seconds;
  ShowClockSeconds(c, c.play.Countdown);
  m.Number.SetVisible(true);
  m.Time_Img.SetVisible(true);
  m.Time_Img.ZOrder(0);
  m.Number.ZOrder(0);
}

QString TimeOfDayText(const Client& c) {
  // The parts are not padded: 3725 seconds give 1:2:5.
  const int s = static_cast<int>(c.sys.clock.SecondsSinceMidnight()) % 86400;
  return QStringLiteral("%1:%2:%3").arg(s / 3600).arg(s / 60 % 60).arg(s % 60);
}

void EndWatching(Client& c) {
  c.sys.dialogs.MsgBox(QStringLiteral("有用户退出，旁观结束！"), c.settings.AppTitle);
  c.sys.process.End();
}

void TableReadyCheck(Client& c) {
  auto& m = c.main;
  // Seat 0 is not looked at; the marks of seats 1 to 3 are enough.
  if (!c.core.GameStarted || !m.OK.at(1).Visible() || !m.OK.at(2).Visible() ||
      !m.OK.at(3).Visible())
    return;
  table::LoadGifResource(c, c.table.ButtonGifIds[6].toInt(), QStringLiteral("GIF"), m.AnNiu.at(2));
  c.table.ButtonDown[2] = true;
  table::ClearTable(c);
  table::ResetTableView(c);
  table::ResetGameData(c);
  c.core.TableInitDone = true;
}

void OnPlayerReady(Client& c) {
  const QString name = SingleByteText(c.core.frames.RecvRaw, ReadyNameOffset, ReadyNameSize);
  if (c.core.frames.info.value[3] == 1 && !name.isEmpty()) {
    for (int k = 0; k < 4; ++k) {
      // A seat whose name label is empty gets no mark, even if the stored name matches.
      if (c.table.Players[k].Name != name || c.main.Nid.at(k).Caption().isEmpty()) continue;
      c.main.OK.at(k).SetVisible(true);
      c.main.OK.at(k).ZOrder(0);
    }
  }
  TableReadyCheck(c);
}

void OnPlayerLeft(Client& c) {
  const Frame& raw = c.core.frames.RecvRaw;
  CloseShufflePanel(c);
  const QString name = LeaverName(raw);
  if (!name.isEmpty() && name == c.table.Players[0].Name) return c.sys.process.End();
  // An empty name must match nobody, because ClearSeats leaves vacant seats with empty names too.
  for (int k = 1; k <= 3 && !name.isEmpty(); ++k) {
    if (c.table.Players[k].Name != name) continue;
    ClearLeaversSeat(c, k);
    results::ItemClearUser(c, k);
  }
  results::ItemSeatsReset(c);
  // Every seat is drawn again with the next game, the own one included.
  for (auto& player : c.table.Players) player.SeatBit = 0;
  // A leave message that finds the flag clear only sets it further down; one that finds it set
  // also reopens the table. The flag ends up set on both paths.
  if (c.table.ContinueArmed) {
    c.table.ContinueArmed = false;
    c.table.ButtonDown[2] = false;
    c.core.GameRunning = c.core.ReadyPressed = c.core.TableInitDone = false;
    // Hidden automatic play goes first with 1 second, then byte 11 chooses between 10 and 15. A
    // watcher gets no countdown, as the program ends below.
    if (!c.core.start.WatchMode)
      StartReadyCountdown(c, c.shell.HiddenAutoPlay             ? 1
                             : raw[LeftShortCountdownByte] == 1 ? 10
                                                                : 15);
  }
  c.table.ContinueArmed = true;
  if (!c.main.TimerKeepAlive.Enabled()) c.main.TimerKeepAlive.SetEnabled(true);
  if (c.core.start.WatchMode) EndWatching(c);
}

void DeclareReady(Client& c) {
  if (!c.core.TableInitDone) {
    table::ClearTable(c);
    table::ResetTableView(c);
    table::ResetRoundData(c);
    c.core.TableInitDone = true;
  }
  MsgInfo ready;
  ready.Cmd = CmdTableStatus;
  ready.Seat = c.table.Players[0].SeatBit;
  // This value sets the message apart from the leave frame, which has the same command and seat
  // bit but zeros elsewhere.
  ready.value[3] = 1;
  SendToServer(c, ready);
  shell::StartShuffleAtReady(c);
}

}  // namespace core
