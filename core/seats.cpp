/*
 * Seats the players and files their records. Four seat names come first: the fourth turns them
 * into rows relative to the own seat, which is row 0, and leaves the seat draw armed with its
 * count at zero. OnUserInfo then picks a row from the seat field of a player record, FileRecord
 * parses and shows it, and the fourth record counted sets off the draw. Names and records share
 * SeatMsgCount, so the names must be complete before the records are counted.
 */
#include "core/seats.h"

#include "app/client.h"
#include "core/general.h"
#include "core/lobby_link.h"
#include "core/ready_left.h"
#include "core/user_records.h"
#include "results/item_bridge.h"
#include "shell/voice.h"
#include "table/compass.h"
#include "table/picture_resources.h"
#include "table/seat_draw.h"
#include "table/table_reset.h"
#include "watch/spectator_seats.h"

namespace core {

namespace {

constexpr uint8_t OwnRecordSeat = 15;
constexpr uint8_t UnseatedSeat = 0;
constexpr int SeatDrawDone = 5;  // no later record repeats the draw

bool IsSeatBit(uint8_t seat) { return seat == 1 || seat == 2 || seat == 4 || seat == 8; }

void LoadPicture(Client& c, const QString& id, platform::PictureTarget& target) {
  table::LoadGifResource(c, id.toInt(), QStringLiteral("GIF"), target);
}

void CloseShuffleDisplay(Client& c) {
  auto& m = c.main;
  if (m.TimerShuffle.Enabled() || m.LblShuffle.Visible() || c.shell.ShufflePending) {
    m.TimerShuffle.SetEnabled(false);
    m.LblShuffle.SetVisible(false);
    m.ImgShuffle.SetVisible(false);
    c.shell.ShufflePending = false;
    c.shell.ShuffleShown = false;
  }
  m.WebBrowser2.SetVisible(false);
}

void ShowWealthDisplay(Client& c, bool on) {
  c.main.Imgwealth.SetVisible(on);
  c.main.lbwealth.SetVisible(on);
}

// A record of the own seat by its seat bit: only the room's multiplier is taken.
void UpdateOwnSeat(Client& c) {
  results::ItemSetUserinfo(c, 0);
  c.core.WealthDouble = ReadInt32(c.core.frames.RecvRaw, UserWealthOffset);
  // A zero multiplier leaves Wealth[0] and the caption text as they were and only hides the
  // display. A nonzero one is stored first, so that the minimum is taken with it.
  if (c.core.WealthDouble != 0) {
    c.table.Wealth[0] = c.core.WealthDouble;
    c.main.lbwealth.SetCaption(QString::number(GetMinPositiveWealth(c)));
  }
  ShowWealthDisplay(c, c.core.WealthDouble != 0);
}

void ApplyRoomRules(Client& c, int row) {
  const Frame& raw = c.core.frames.RecvRaw;
  auto& m = c.main;
  // The multiplier is one value for the whole room, so the latest record sets it; a zero does not
  // hide the two captions an earlier record turned on.
  c.core.WealthDouble = ReadInt32(raw, UserWealthOffset);
  m.lbfont.at(0).SetVisible(raw[UserDiceDoubleByte] != 0);
  if (c.core.WealthDouble != 0) {
    m.lbfont.at(1).SetVisible(true);
    m.lbfont.at(2).SetVisible(true);
    c.table.Wealth[row] = c.core.WealthDouble;
  }
  UpdateSeatWealth(c);
}

void FileRecord(Client& c, int row, const QString& account) {
  const Frame& raw = c.core.frames.RecvRaw;
  auto& m = c.main;
  UserInfo& info = c.core.PlayerInfo[row];
  c.table.Players[row].Name = account;
  if (raw[UserReadyByte] == 1) {
    m.OK.at(row).SetVisible(true);
    m.OK.at(row).ZOrder(0);
  }
  // Parsing must come before ShowPlayerCaptions, which reads PlayerInfo, and the ready mark before
  // TableReadyCheck, which looks at the marks.
  ParseUserInfo(info, raw);
  results::ItemSetUserinfo(c, row);
  TableReadyCheck(c);
  ShowPlayerCaptions(c, row);
  // OnUserInfo has already counted an unseated player, so the third such record arrives here with
  // 3; TableInitDone keeps later records from clearing the table again.
  if (c.core.PlayerCount == 3 && !c.core.TableInitDone) {
    table::ClearTable(c);
    table::ResetTableView(c);
    table::ResetGameData(c);
    c.core.TableInitDone = true;
    m.Sysmsg.at(0).Clear();
    m.Sysmsg.at(0).AddItem(QStringLiteral("游戏将在15秒内开始"));
  }
  ApplyRoomRules(c, row);
}

// The row of a player without a seat: the first one whose name caption is free.
int UnseatedRow(Client& c) {
  // With nobody counted, row 1 is taken whatever caption is left there. ShowPlayerCaptions puts
  // brackets in the caption, so even a nameless player holds a row; with all three taken, -1
  // leaves the record unfiled.
  if (c.core.PlayerCount < 1) return 1;
  for (int k = 1; k <= 3; ++k)
    if (c.main.Nid.at(k).Caption().isEmpty()) return k;
  return -1;
}

void SeatDrawCheck(Client& c) {
  auto& t = c.table;
  if (!t.SeatDrawArmed || t.SeatMsgCount != 4) return;
  t.SeatDrawArmed = false;
  t.SeatMsgCount = SeatDrawDone;
  table::ShowSeatDraw(c, BitToIndex(t.Players[0].SeatBit));
  table::ShowCompass(c);
  t.ButtonDown[5] = false;
  t.ButtonDown[6] = false;
  shell::DrawVoices(c);
}

// Watch mode keeps the records until all four are in; true when this one completes them.
bool StoreForWatching(Client& c) {
  for (Frame& slot : c.core.StoredUserBlocks) {
    // Byte 3 holds the command number, which is not zero in a stored record, so zero marks a free
    // slot.
    if (slot[3] != 0) continue;
    slot = c.core.frames.RecvRaw;
    return &slot == &c.core.StoredUserBlocks.back();
  }
  return false;  // a fifth record has no slot: it is not part of this table
}

}  // namespace

void OnSeatName(Client& c) {
  auto& t = c.table;
  c.shell.ShuffleEnabled = false;
  if (!c.core.start.WatchMode) c.main.TimerKeepAlive.SetEnabled(false);
  for (int k = 0; k < 4; ++k) c.main.OK.at(k).SetVisible(false);
  ++t.SeatMsgCount;
  t.SeatDrawArmed = true;
  if (t.SeatMsgCount != 4) return;
  t.SeatMsgCount = 0;
  LoadPicture(c, t.ButtonGifIds[6], c.main.AnNiu.at(2));
  t.ButtonDown[2] = true;

  const QString& own = t.Players[0].Name;
  int ownIndex = -1;
  // An empty own name would match an empty seat name and turn the table to the wrong seat, so it
  // is not searched for.
  for (int i = 3; i >= 0 && !own.isEmpty(); --i) {
    if (c.core.SeatNames[i] == own) {
      ownIndex = i;
      break;
    }
  }
  // The own account not seated: the seats stay as they were.
  for (int k = 0; k < 4 && ownIndex >= 0; ++k) {
    table::Player& p = t.Players[k];
    // Rows run backwards round the table from the own seat: with ownIndex 1, rows 0 to 3 get
    // indexes 1, 0, 3 and 2. Adding 4 keeps the sum from going negative before the mask.
    p.SeatBit = IndexToBit(static_cast<uint8_t>((ownIndex + 4 - k) & 3));
    p.Name = c.core.SeatNames[BitToIndex(p.SeatBit)];
  }
  for (int k = 1; k <= 3; ++k) results::ItemClearUser(c, k);
}

void OnUserInfo(Client& c) {
  results::LoadOnProfile(c);
  auto& info = c.core.frames.info;
  info.Seat &= 0x0F;
  const uint8_t seat = info.Seat;
  // Other seat fields are outside the protocol: such a record is not filed anywhere.
  if (seat != OwnRecordSeat && seat != UnseatedSeat && !IsSeatBit(seat)) return;
  c.core.LeaveOnReady = false;
  if (c.core.start.WatchMode) {
    if (!StoreForWatching(c)) return;
    watch::SetupSpectatorSeats(c);
  }
  CloseShuffleDisplay(c);
  const QString account = SingleByteText(c.core.frames.RecvRaw, UserAccountOffset, UserAccountSize);
  if (c.table.SeatDrawArmed) ++c.table.SeatMsgCount;

  const uint8_t ownBit = c.table.Players[0].SeatBit;
  int row = -1;
  if (seat == OwnRecordSeat) {
    row = 0;
    c.table.ButtonDown[2] = false;
  } else if (seat == UnseatedSeat) {
    row = UnseatedRow(c);
    if (row > 0) {
      c.table.Players[row].Name = account;
      if (++c.core.PlayerCount == 3 && !c.core.GameStarted) {
        c.main.form.SetWindowState(vbNormal);
        MinimizeLobby(c);
      }
    }
  } else if (seat == ownBit) {
    // The row stays -1, so FileRecord is skipped: the own name, captions and ready mark come from
    // the record with seat 15.
    UpdateOwnSeat(c);
  } else {
    row = RelSeatOf(ownBit, seat);
  }
  if (row >= 0) FileRecord(c, row, account);
  SeatDrawCheck(c);
}

int ShowPlayerCaptions(Client& c, int row) {
  auto& m = c.main;
  const UserInfo& info = c.core.PlayerInfo[row];
  const int portrait = PortraitNumber(info.AvatarCode);
  const QString& avatar = c.table.AvatarGifIds[portrait];
  LoadPicture(c, avatar, m.Tou.at(row));
  m.Nid.at(row).SetCaption(QLatin1Char('[') + info.Title + QStringLiteral("] ") + info.NickName);
  // Fixed notation without decimals; the default format would show 1234567 as 1.23457e+06.
  m.Cash.at(row).SetCaption(QString::number(info.Gold, 'f', 0) + QStringLiteral("金币"));
  m.Level.at(row).SetCaption(info.LevelName);
  c.Hero->ID.at(row).SetCaption(info.NickName);
  LoadPicture(c, avatar, c.Hero->Tou.at(row));
  c.core.SheetPlayers[row] = {info.NickName, QString::number(portrait)};
  return portrait;
}

// The seat bit, PlayerCount and Wealth stay as they are. While PlayerCount is above zero, a name
// caption left in place keeps UnseatedRow from giving the row away.
void VacateSeat(Client& c, int k) {
  c.main.OK.at(k).SetVisible(false);
  c.main.Tou.at(k).SetPicture(platform::Picture());
  c.table.Players[k].Name.clear();
  ClearUserRecord(c.core.PlayerInfo[k]);
}

void ClearSeatCaptions(Client& c, int k) {
  c.main.Nid.at(k).SetCaption(QString());
  c.main.Cash.at(k).SetCaption(QString());
  c.main.Level.at(k).SetCaption(QString());
}

void ShowWealthCaption(Client& c, long long value) {
  auto& label = c.main.lbwealth;
  const double sx = c.table.ScaleX;
  const double sy = c.table.ScaleY;
  const bool small = sx < 1;
  label.SetCaption(QString::number(value));
  // Values from 100 up get the smaller font, a little further left and lower. Below full scale a
  // fixed offset is added: 50 at ScaleX 0.5 lands at 56 * 0.5 + 8 = 36.
  if (value < 100) {
    label.SetFontSize(18);
    label.Move(small ? 56 * sx + 8 : 56 * sx, 289 * sy);
  } else {
    label.SetFontSize(13);
    label.Move(small ? 54 * sx + 10 : 54 * sx, 292 * sy);
  }
}

void UpdateSeatWealth(Client& c) {
  if (c.core.WealthDouble != 0) ShowWealthCaption(c, GetMinPositiveWealth(c));
  ShowWealthDisplay(c, c.core.WealthDouble != 0);
}

}  // namespace core
