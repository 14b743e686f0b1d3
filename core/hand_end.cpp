#include "core/hand_end.h"

#include "app/client.h"
#include "core/gbk.h"
#include "core/general.h"
#include "platform/runtime_error.h"
#include "results/drawn_sheet.h"
#include "results/item_bridge.h"
#include "results/settlement_sheet.h"
#include "results/sheet_players.h"

namespace core {

namespace {

constexpr int ScoreFirst = 16;  // eight bytes, least significant first
constexpr int CapByte = 25;
constexpr int DrawnByte = 26;
constexpr int StakeFirst = 27;  // four bytes, most significant first
constexpr int RowsFirstByte = 16;
constexpr int RowCount = 67;  // rows 2 to 68
constexpr int NoteFirst = 235;
constexpr int NoteEnd = 256;

// The message's seat as a relative seat, which the record's seat field then holds.
int MessageSeat(Client& c) {
  MsgInfo& info = c.core.frames.info;
  const int s = RelSeatOf(c.table.Players[0].SeatBit, info.Seat & 0xF);
  info.Seat = static_cast<uint8_t>(s);
  return s;
}

int32_t ReadBaseStake(const Frame& raw) {
  // The stake is a 32-bit signed number; a top byte of 128 or more does not fit.
  if (raw[StakeFirst] >= 0x80) throw platform::RuntimeError(6, QStringLiteral("Overflow"));
  int32_t stake = raw[StakeFirst];
  for (int i = StakeFirst + 1; i < StakeFirst + 4; ++i) stake = stake * 256 + raw[i];
  return stake;
}

// The note: single bytes as characters (a zero byte a NUL), a lead byte of 0x80 or more
// with the byte after it as one GBK character; blanks around it go, NULs stay.
QString DecodeNote(const Frame& raw) {
  QString note;
  for (int p = NoteFirst; p < NoteEnd;) {
    if (raw[p] < 0x80) {
      note += QChar(raw[p]);
      ++p;
    } else {
      const char pair[2] = {static_cast<char>(raw[p]), static_cast<char>(raw[p + 1])};
      note += FromGbk(QByteArrayView(pair, 2));
      p += 2;
    }
  }
  qsizetype first = 0;
  qsizetype last = note.size();
  while (first < last && note[first] == u' ') ++first;
  while (last > first && note[last - 1] == u' ') --last;
  return note.sliced(first, last - first);
}

// A drawn hand without the plug-in writes its sheet at the first of its messages; the
// server may send one per seat, and the others leave the sheet as it stands.
bool DrawnSheetShown(const Client& c) { return c.results.SheetRowHandNo == c.core.HandNo; }

void OnDrawnHand(Client& c) {
  results::ShowDrawnSheetPlayers(c);
  // With the item plug-in the sheet follows its end-of-hand display.
  if (results::HandOverSheet(c, true)) {
    c.core.tasks.DeferCmd21 = false;
    return;
  }
  results::WriteDrawnHandSheet(c);
}

}  // namespace

int64_t DecodeHandScore(const Frame& raw, int16_t signFlag) {
  uint64_t bits = 0;
  for (int i = ScoreFirst + 7; i >= ScoreFirst; --i) bits = (bits << 8) | raw[i];
  // Negation in unsigned arithmetic: the one score without a positive twin stays itself.
  if (signFlag == 0) bits = 0 - bits;
  return static_cast<int64_t>(bits);
}

void OnHandScore(Client& c) {
  auto& t = c.core.tasks;
  const Frame& raw = c.core.frames.RecvRaw;
  t.HoldItemA = t.HoldItemB = true;
  t.HeldItemA.fill(0);
  t.HeldItemB.fill(0);
  t.DeferCmd21 = true;
  c.core.HandInProgress = false;
  c.core.GameRunning = false;
  const int s = MessageSeat(c);
  c.core.settle.BaseStake = ReadBaseStake(raw);
  const bool drawn = raw[DrawnByte] == 1;
  if (drawn && DrawnSheetShown(c) && !c.items.Loaded()) {
    t.DeferCmd21 = false;
  } else {
    for (auto& list : c.Score->State) list.Clear();
    if (drawn) {
      OnDrawnHand(c);
    } else {
      c.table.Players[s].HandScore = DecodeHandScore(raw, c.core.frames.info.value[1]);
    }
  }
  if (c.core.WealthDouble != 0) c.core.settle.SeatWealthDouble[s] = raw[CapByte];
}

void OnSettleDetail(Client& c) {
  SettlementRecord& settle = c.core.settle;
  const MsgInfo& info = c.core.frames.info;
  const Frame& raw = c.core.frames.RecvRaw;
  const int s = MessageSeat(c);
  settle.BaseStake = info.value[0] * 256 + info.value[1];
  auto& rows = settle.SettleInts[s];
  rows[1] = info.value[3];
  ++settle.SettleMsgCount;
  for (int i = 0; i < RowCount; ++i) rows[i + 2] = raw[RowsFirstByte + i];
  settle.SettleNote = DecodeNote(raw);
  if (settle.SettleMsgCount < 4) return;
  settle.SettleMsgCount = 0;
  if (!results::HandOverSheet(c, false)) results::ShowSettlement(c);
}

}  // namespace core
