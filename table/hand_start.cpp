/*
 * Handles three messages around the start of a hand, each read from core.frames.info. OnHandSetup
 * clears the table and records dealer, wild tile and marked tile; OnHandStart builds the walls,
 * rolls two pairs and breaks the wall; OnMarkerDice rolls one pair and places the marked tile.
 * OnMarkerDice counts from the WallTail that OnHandStart sets, so it depends on that having run.
 */
#include "table/hand_start.h"

#include "app/client.h"
#include "core/frames.h"
#include "core/general.h"
#include "core/lobby_link.h"
#include "platform/dialogs.h"
#include "shell/exit_dialogs.h"
#include "table/dice.h"
#include "table/picture_resources.h"
#include "table/table_reset.h"
#include "table/wall.h"
#include "table/wall_arithmetic.h"

namespace table {

namespace {

constexpr int DiceDoubleOffset = 18;

void LoadPicture(Client& c, const QString& id, platform::PictureTarget& target) {
  LoadGifResource(c, id.toInt(), u"GIF", target);
}

// Item frames held back for the hand go out now, stamped with the own seat, unless they
// are still held.
void ReleaseHeldItemFrames(Client& c) {
  auto& t = c.core.tasks;
  for (auto [frame, held] :
       {std::pair{&t.HeldItemA, t.HoldItemA}, std::pair{&t.HeldItemB, t.HoldItemB}}) {
    // A zero in byte 3 marks an empty slot. It is zeroed again after queueing, so a frame goes out
    // once.
    if ((*frame)[3] == 0 || held) continue;
    (*frame)[6] = c.table.Players[0].SeatBit;
    core::QueueRawFrame(c, *frame);
    (*frame)[3] = 0;
  }
}

void ResetTable(Client& c) {
  ClearTable(c);
  ResetTableView(c);
  ResetGameData(c);
  c.core.TableInitDone = true;
}

// The dealer's record, or nullptr when no seat holds that seat bit.
Player* DealerOf(Client& c, uint8_t seatBit, int& rel) {
  if (seatBit == 0) return nullptr;  // no player sits at a seat bit of 0
  // The loop counts in the caller's variable, so rel is the dealer's relative seat on success and
  // means nothing when nullptr comes back.
  for (rel = 0; rel < 4; ++rel)
    if (c.table.Players[rel].SeatBit == seatBit) return &c.table.Players[rel];
  return nullptr;
}

void ShowDiceDouble(Client& c) {
  auto& m = c.main;
  const auto& dice = c.table.Dice;
  if (c.table.DiceDouble != 0) {
    for (int i = 0; i <= 2; ++i) m.lbfont.at(i).SetVisible(false);
    // The second pair makes the double: 3 and 5 show the caption 8 and the small pictures at
    // entries 2 and 4. The less-one index needs dice of 1 to 6, which RollDice has ensured by
    // then.
    m.lblDifen.SetCaption(QString::number(dice[2] + dice[3]));
    m.lblDifen.SetVisible(true);
    m.imgBeishu.SetVisible(true);
    for (int i = 0; i <= 1; ++i) {
      LoadPicture(c, c.table.SmallDiceGifIds[dice[2 + i] - 1], m.imgsezi.at(i));
      m.imgsezi.at(i).SetVisible(true);
    }
    return;
  }
  m.lblDifen.SetVisible(false);
  m.imgBeishu.SetVisible(false);
  m.imgsezi.at(0).SetVisible(false);
  m.imgsezi.at(1).SetVisible(false);
  for (int i = 0; i <= 2; ++i) {
    m.lbfont.at(i).SetVisible(false);
    m.lbfont.at(i).ZOrder(0);
  }
}

void ShowWealthDouble(Client& c) {
  auto& m = c.main;
  const bool inForce = c.core.WealthDouble != 0;
  // Copied only while the double is in force; otherwise the earlier WealthCaption stays.
  if (inForce) c.table.WealthCaption = m.lbwealth.Caption();
  m.Imgwealth.SetVisible(inForce);
  m.lbwealth.SetVisible(inForce);
}

void ResetClaimButtons(Client& c) {
  for (int i = 0; i <= 4; ++i) {
    auto& button = c.main.Operation.at(i);
    button.SetVisible(false);
    button.SetEnabled(false);
    // Each button owns three consecutive entries, and this takes the first: 0, 3, 6, 9 and 12.
    LoadPicture(c, c.table.OperationGifIds[3 * i], button);
  }
}

}  // namespace

void OnHandStart(Client& c) {
  auto& core = c.core;
  auto& t = c.table;
  // Runs before HoldItemA is cleared below, so a frame held by that flag stays in its slot here.
  ReleaseHeldItemFrames(c);
  core.tasks.HoldItemA = false;
  core.tasks.DeferCmd21 = false;
  core.GameStarted = true;
  core.HandPlayedSinceLogin = true;
  c.shell.ShuffleEnabled = false;
  if (c.frmExit.Shown()) shell::UnloadExitDialog(c);
  core.LeaveOnReady = false;
  c.frmReconnect.ReconnectAttempts = 0;
  c.frmReconnect.ReconnectCountdown = 0;
  if (core.start.WatchMode) ResetTable(c);
  core.tasks.BlinkOn = true;
  core.tasks.BlinkTicks = 0;
  core.GameRunning = true;
  for (int i = 0; i <= 3; ++i) c.main.OK.at(i).SetVisible(false);
  core.HandInProgress = true;
  ++core.HandNo;
  ResetTableView(c);
  BuildWalls(c);
  // The process can have ended by the time the walls are built; nothing more is touched then.
  if (c.sys.process.Ended()) return;

  const auto& info = core.frames.info;
  int rel = 0;
  Player* dealer = DealerOf(c, info.Seat, rel);
  if (!dealer) {
    c.sys.dialogs.MsgBox(QStringLiteral("有玩家退出，游戏结束！"), c.settings.AppTitle);
    return core::RestoreLobbyAndEnd(c);
  }
  dealer->IsDealer = true;
  for (int i = 0; i < 4; ++i) t.Dice[i] = info.value[i];
  RollDice(c, t.Dice, 2);
  // Has to follow RollDice, which turns invalid server values into 1 in t.Dice itself.
  const WallBreak start = BreakWall(rel, t.Dice);
  t.WallHead = start.head;
  t.WallTail = start.tail;

  t.DiceDouble = core.frames.RecvRaw[DiceDoubleOffset];
  ShowDiceDouble(c);
  ShowWealthDouble(c);
  c.main.ZhiNan.SetVisible(true);
  c.main.Host.SetVisible(true);
  c.main.Zhuang.SetVisible(true);
  c.main.Zhuang.ZOrder(0);
  ResetClaimButtons(c);
}

void OnMarkerDice(Client& c) {
  auto& t = c.table;
  t.Dice[0] = c.core.frames.info.value[0];
  t.Dice[1] = c.core.frames.info.value[1];
  t.MarkedPos = MarkedPosBehind(t.WallTail);
  // Only the first pair is new; entries 2 and 3 keep the values from the hand start.
  RollDice(c, t.Dice, 1);
}

void OnHandSetup(Client& c) {
  auto& t = c.table;
  auto& info = c.core.frames.info;
  for (int i = 0; i <= 2; ++i) t.ButtonDown[i] = true;
  ResetTable(c);
  // Keeps the four seat bits, so 0x12 becomes 0x02. It is written back because the wind caption
  // and DealerMask below read it.
  info.Seat &= 0x0F;
  for (int i = 0; i <= 2; ++i) {
    auto& button = c.main.AnNiu.at(i);
    button.SetEnabled(false);
    LoadPicture(c, t.ButtonGifIds[2 * i + 1], button);
  }
  // The caption is the single character at the dealer's seat index: 0 gives 南, 3 gives 东.
  const QString winds = QStringLiteral("南西北东南西北");
  c.main.Zhuang.SetCaption(winds.mid(core::BitToIndex(info.Seat), 1));
  c.main.Host.SetVisible(true);
  c.main.Zhuang.SetVisible(true);
  c.main.Zhuang.ZOrder(0);
  t.DealerMask = info.Seat;
  t.WildTile = info.value[2];
  // Zero means that no tile is marked; SortConcealedRun then leads with the unknown tiles.
  t.MarkedTile = info.value[3];
  t.SetupDice = {DieValue(info.value[0]), DieValue(info.value[1])};
}

}  // namespace table
