#pragma once
// The variables the connection and message core owns.

#include <QString>
#include <array>
#include <vector>

#include "core/frame.h"
#include "core/user_info.h"

namespace core {

// The periodic tasks of the 50 ms tick: each runs when its flag is on and its counter has
// reached the task's period.
struct SchedulerState {
  bool SendOn = false;
  int SendTicks = 0;
  bool RecvOn = false;
  int RecvTicks = 0;
  bool LoginOn = false;
  int LoginTicks = 0;
  bool BlinkOn = false;
  int BlinkTicks = 0;
  bool TurnTimerOn = false;
  qint64 TurnClockMark = 0;  // monotonic ms of the clock's last second
  bool ReadyTimerOn = false;
  qint64 ReadyClockMark = 0;
  bool WatchdogOn = false;
  int WatchdogTicks = 0;
  bool WordBubbleOn = false;
  int WordBubbleTicks = 0;
  int WordBubbleSeat = 0;
  int SilenceTicks = 0;
  // The login frame, or the proxy greeting, goes out once the socket connects.
  bool LoginAwaitingConnect = false;
  bool ProxyAwaitingConnect = false;
  // Counts the returns to the idle state, so that a tick can tell one ran inside it.
  int IdleEpoch = 0;
  // While set, a player's departure (command 21) waits for the hand's sheet; the frames
  // behind it, which bring the sheet, go on meanwhile.
  bool DeferCmd21 = false;
  std::vector<Frame> DeferredLeft;
  // Item frames held back until the hand starts.
  bool HoldItemA = false;
  bool HoldItemB = false;
  Frame HeldItemA{};
  Frame HeldItemB{};
};

// What the lobby's command line gave, kept for the life of the process.
struct StartupState {
  bool WatchMode = false;
  bool RobotMode = false;
  QString LobbyTitle;
  QString RobotCaption;
  QString ServerHost;
  int16_t ServerPort = 0;
  int16_t ProxyType = 0;
  QString ProxyHost;
  int16_t ProxyPort = 0;
  QString ProxyUser;
  uint8_t ProxyUserLen = 0;
  QString ProxyPassword;
  uint8_t ProxyPasswordLen = 0;
  int16_t ItemEnable = 0;
  int16_t ItemParam = 0;
  QString ItemUserName;
  Frame LoginPacket{};
};

// A row's name and portrait number on the score sheet.
struct SheetPlayer {
  QString Name;
  QString PicIndex;
};

// What the hand-end messages carried, for the sheets.
struct SettlementRecord {
  // Per relative seat, by row: row 1 the amount unit of that seat's command 17, rows 2 to 68
  // its frame bytes 16 to 82; row 0 is not used.
  std::array<std::array<int16_t, 69>, 4> SettleInts{};
  QString SettleNote;  // the note of the last command 17
  int32_t BaseStake = 0;
  int16_t SettleMsgCount = 0;  // command-17 messages of this hand, 0 to 3 between them
  // Each seat's cap mark from command 9, kept while a wealth multiplier is in force.
  std::array<int16_t, 4> SeatWealthDouble{};
};

struct State {
  FrameState frames;
  SchedulerState tasks;
  StartupState start;

  // The connection and the table's life.
  bool LoggedIn = false;
  bool GameRunning = false;
  bool ConnectRequested = false;
  bool ReconnectAllowed = false;
  bool Reconnected = false;
  bool TableInitDone = false;
  bool LeaveOnReady = false;
  bool GameStarted = false;
  // A hand has started since the login: the item plug-in resets its seats once.
  bool HandPlayedSinceLogin = false;
  bool ReadyPressed = false;
  int PlayerCount = 0;
  int16_t HandNo = 0;
  bool HandInProgress = false;

  uint8_t ProxyState = 0;  // the SOCKS5 step
  double OwnUserId = 0;    // stamped into the reconnect request

  // Names of the seats as command 3 spells them, by seat index.
  std::array<QString, 4> SeatNames;
  // One profile per relative seat; 0 is the own (or watched) seat.
  std::array<UserInfo, 4> PlayerInfo;

  // The room's wealth multiplier; 0 = none.
  int32_t WealthDouble = 0;
  // The score sheet's name and portrait of each relative seat.
  std::array<SheetPlayer, 4> SheetPlayers;
  SettlementRecord settle;
  // Watch mode: the player records in order of arrival; a slot is free while its command
  // byte is 0.
  std::array<Frame, 4> StoredUserBlocks{};
};

}  // namespace core
