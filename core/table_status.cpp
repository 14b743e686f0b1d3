/*
 * Sorts the table news by the fourth info value: 0 asks to continue, 1 reports leavers, 2 opens a
 * game, and any other value means a seat is short of gold. The seat mask changes its meaning with
 * the kind: it holds the dealer's bit when a game opens, but the seats that stay when players
 * leave or lack gold. OnTableOpen sets ContinueArmed and OnContinue uses it up, so the two work as
 * a pair across messages. The paths that give up the table close the socket and call SendLeave.
 */
#include "core/table_status.h"

#include <algorithm>

#include "app/client.h"
#include "core/general.h"
#include "core/leaving.h"
#include "core/lobby_link.h"
#include "core/ready_left.h"
#include "core/seats.h"
#include "core/startup.h"
#include "core/user_records.h"
#include "results/item_bridge.h"
#include "shell/dialog_style.h"
#include "shell/shuffle_display.h"

namespace core {

namespace {

enum StatusKind { StatusContinue = 0, StatusPlayersLeft = 1, StatusTableOpen = 2 };

// The four seat bits 1, 2, 4 and 8 together; subtracting a masked value from it gives the seats
// that are not in the mask.
constexpr uint8_t AllSeats = 15;
constexpr int NewWealthOffset = 16;
constexpr int RoomChangeMaskByte = 11;

void HideShuffleDisplay(Client& c) {
  c.main.ImgShuffle.SetVisible(false);
  c.main.LblShuffle.SetVisible(false);
  c.main.WebBrowser2.SetVisible(false);
}

// Each control is placed relative to the one moved before it, so the order of the moves counts. At
// scale 1 Time_Img lies 200 below the top of Imgwealth, and Number 48 to the right of Time_Img and
// 5 lower.
void PrepareNextGame(Client& c) {
  auto& m = c.main;
  const double sx = c.table.ScaleX, sy = c.table.ScaleY;
  if (c.core.frames.info.value[1] == 1) c.shell.ShuffleEnabled = true;
  m.Time_Img.Move(m.Imgwealth.Left(), m.Imgwealth.Top() + 200 * sy);
  m.Number.Move(m.Time_Img.Left() + 48 * sx, m.Time_Img.Top() + 5 * sy);
  m.ImgShuffle.Move(136 * sx, 520 * sy);
  m.LblShuffle.Move(m.ImgShuffle.Left(), m.ImgShuffle.Top() + 6 * sy);
  c.shell.ShufflePending = true;
  if (c.core.frames.info.value[2] == 1) shell::StartShuffleDisplay(c);
}

void OnContinue(Client& c) {
  // The flag lets the reset run once for each opened game; a repeated query goes on to the wealth
  // display only.
  if (c.table.ContinueArmed) {
    c.table.ContinueArmed = false;
    c.core.GameRunning = false;
    if (!c.core.start.WatchMode) PrepareNextGame(c);
  }
  if (c.core.frames.info.value[2] == 1) return;
  const bool multiplied = c.core.WealthDouble != 0;
  // The new multiplier is read only if one is already in force; otherwise the field is ignored and
  // the display is hidden.
  if (multiplied) {
    c.core.WealthDouble = ReadInt32(c.core.frames.RecvRaw, NewWealthOffset);
    ShowWealthCaption(c, c.core.WealthDouble);
  }
  c.main.Imgwealth.SetVisible(multiplied);
  c.main.lbwealth.SetVisible(multiplied);
}

int RelOf(const Client& c, uint8_t seatBit) {
  return RelSeatOf(c.table.Players[0].SeatBit, seatBit);
}

// Stops at 0, because GiveUpTable calls it three times however many players are seated.
void DropPlayerCount(Client& c) { c.core.PlayerCount = std::max(0, c.core.PlayerCount - 1); }

void EmptyOtherSeats(Client& c) {
  for (int k = 1; k <= 3; ++k) {
    VacateSeat(c, k);
    ClearSeatCaptions(c, k);
    c.main.Sysmsg.at(0).Clear();
    results::ItemClearUser(c, k);
  }
}

void OnPlayersLeft(Client& c) {
  const uint8_t stay = c.core.frames.info.Seat & AllSeats;
  if (stay == AllSeats) return;
  // With a mask of 13, seats 1, 4 and 8 stay and 15 - 13 = 2 is the bit that left.
  const uint8_t leavers = AllSeats - stay;
  c.core.tasks.ReadyTimerOn = false;
  c.core.GameRunning = false;
  c.core.LeaveOnReady = true;
  // Relative seat 0 is the own seat: its leaving ends the whole client, and nothing below runs.
  if (RelOf(c, IndexToBit(BitToIndex(leavers))) == 0) {
    results::UnloadItemPlugin(c, 0);
    c.main.Winsock1.Close();
    return Form_Unload(c);
  }
  c.core.TableInitDone = false;
  QString names;
  // Names and count are taken before EmptyOtherSeats, so they do not depend on what emptying does
  // to the profiles.
  for (uint8_t b = 1; b <= 8; b <<= 1) {
    if (!(leavers & b)) continue;
    names += c.core.PlayerInfo[RelOf(c, b)].NickName + QLatin1Char(',');
    DropPlayerCount(c);
  }
  // Seats 1 to 3 are all emptied, not just those that left, as the game is over for the table.
  EmptyOtherSeats(c);
  auto& ticker = c.main.Sysmsg;
  ticker.at(0).Clear();
  ticker.at(1).Clear();
  ticker.at(0).AddItem(names + QStringLiteral("退出了游戏！ ") + TimeOfDayText(c));
  ticker.at(1).AddItem(names + QStringLiteral("请退出重新开始游戏."));
  shell::ShowCentred(c, c.Hero->form);
  shell::ShowOtherExit(c,
                       QStringLiteral("玩家") + names + QStringLiteral("退出了游戏！游戏结束！"));
  results::ItemTableEnded(c);
  c.main.Winsock1.Close();
  SendLeave(c);
  if (c.core.start.WatchMode) EndWatching(c);
}

void OnTableOpen(Client& c) {
  const uint8_t dealer = c.core.frames.info.Seat & AllSeats;
  static const QString SeatWindText = QStringLiteral("南西北东南西北");
  // The dealer's seat index picks one character: index 0 gives 南 and index 3 gives 东.
  c.main.Zhuang.SetCaption(SeatWindText.mid(BitToIndex(dealer), 1));
  for (table::Player& p : c.table.Players) {
    if (p.SeatBit == dealer) {
      p.IsDealer = true;
      break;
    }
  }
  // A minimized or maximized window is brought back for the new game, unless HiddenAutoPlay is
  // set.
  if (c.main.form.WindowState() != vbNormal && !c.shell.HiddenAutoPlay) {
    c.main.form.SetWindowState(vbNormal);
    MinimizeLobby(c);
  }
  c.core.OwnUserId = ReadInt32(c.core.frames.RecvRaw, UserIdOffset);
  HideShuffleDisplay(c);
  c.table.ContinueArmed = true;
}

// The wealth display after a seat short of gold was emptied: the size follows the digits,
// the place stays.
void ShowShortSeatWealth(Client& c) {
  if (c.core.WealthDouble == 0) {
    c.main.Imgwealth.SetVisible(false);
    c.main.lbwealth.SetVisible(false);
    return;
  }
  // Computed anew on each call, since GiveUpTable sets one more seat's wealth to 0 before each
  // call.
  const long long value = GetMinPositiveWealth(c);
  const bool small = c.table.ScaleX < 1;
  c.main.lbwealth.SetCaption(QString::number(value));
  // A value of 99 is shown at size 16 and 100 at size 12; the small scale uses 15 and 11.
  c.main.lbwealth.SetFontSize(value < 100 ? (small ? 15 : 16) : (small ? 11 : 12));
  c.main.Imgwealth.SetVisible(true);
  c.main.lbwealth.SetVisible(true);
}

void GiveUpTable(Client& c) {
  auto& t = c.core.tasks;
  const uint8_t ownBit = c.table.Players[0].SeatBit;
  c.core.LeaveOnReady = true;
  // This byte is a mask of seat bits too; the own bit only chooses which advice the dialog gives.
  const bool changeRoom = (c.core.frames.RecvRaw[RoomChangeMaskByte] & ownBit) != 0;
  shell::ShowOtherExit(c, changeRoom
                              ? QStringLiteral("您的金币不够，请更换房间或充值后继续游戏！")
                              : QStringLiteral("您的金币不够，请领取低保或充值后继续游戏！"));
  results::ItemTableEnded(c);
  // Login, reconnecting and watchdog are switched off first, so that none of them is still on when
  // the socket closes.
  t.LoginOn = false;
  c.core.ReconnectAllowed = false;
  t.WatchdogOn = false;
  c.main.TimerBong.SetEnabled(false);
  c.main.Winsock1.Close();
  t.ReadyTimerOn = false;
  for (int k = 1; k <= 3; ++k) {
    c.core.TableInitDone = false;
    DropPlayerCount(c);
    VacateSeat(c, k);
    ClearSeatCaptions(c, k);  // the ticker keeps the line that says who is short
    results::ItemClearUser(c, k);
    if (c.core.WealthDouble != 0) c.table.Wealth[k] = 0;
    ShowShortSeatWealth(c);
  }
  c.main.TimerKeepAlive.SetEnabled(false);
  SendLeave(c);
}

// Takes the seats missing from the mask as short: a mask of 11 gives 15 - 11 = 4. The socket is
// closed through GiveUpTable, and so only if the own seat is among them.
void OnGoldShort(Client& c) {
  c.core.GameRunning = false;
  HideShuffleDisplay(c);
  c.shell.ShufflePending = c.shell.ShuffleShown = false;
  const uint8_t ownBit = c.table.Players[0].SeatBit;
  const uint8_t shortSeats = AllSeats - (c.core.frames.info.Seat & AllSeats);
  QString others;
  for (uint8_t i = 0; i < 4; ++i) {
    const uint8_t b = IndexToBit(i);
    if ((shortSeats & b) && b != ownBit)
      others += c.core.PlayerInfo[RelOf(c, b)].NickName + QStringLiteral("，");
  }
  // The last comma is cut and the own name joins with a new one: others A and B with own name C
  // give 玩家A，B，C.
  if (!others.isEmpty()) others = QStringLiteral("玩家") + others.chopped(1);
  const bool ownShort = (shortSeats & ownBit) != 0;
  QString own;
  if (ownShort)
    own = (others.isEmpty() ? QString() : QStringLiteral("，")) + c.table.Players[0].Name;
  c.main.Sysmsg.at(0).Clear();
  c.main.Sysmsg.at(0).AddItem(others + own + QStringLiteral("金币不够，退出游戏！"));
  c.core.tasks.ReadyTimerOn = false;
  if (c.main.form.WindowState() != vbMinimized) shell::ShowCentred(c, c.Score->form);
  if (ownShort) GiveUpTable(c);
  c.core.tasks.ReadyTimerOn = false;
  c.core.GameRunning = false;
  c.core.TableInitDone = false;
  if (c.core.start.WatchMode) EndWatching(c);
}

}  // namespace

void OnTableStatus(Client& c) {
  switch (c.core.frames.info.value[3]) {
    case StatusContinue:
      return OnContinue(c);
    case StatusPlayersLeft:
      return OnPlayersLeft(c);
    case StatusTableOpen:
      return OnTableOpen(c);
    default:
      return OnGoldShort(c);
  }
}

}  // namespace core
