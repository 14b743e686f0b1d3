/*
 * Arms the own seat to answer an offer. The buttons named by the low byte of value[0] are enabled
 * and marked 2 in OfferedActions, which Press checks before it accepts a click, and then the
 * countdown starts. Old marks are cleared first, so a new prompt replaces the last one.
 */
#include "play/action_prompt.h"

#include "app/client.h"
#include "play/discard_flight.h"
#include "play/turn_controls.h"
#include "table/picture_resources.h"

namespace play {

namespace {

constexpr int SecondsOffset = 100;
constexpr int DefaultSeconds = 8;
constexpr int NoButton = -1;

// The claim button of each bit of the offer: pass, (none), chow, pung, three kong kinds, win.
constexpr int ButtonOfBit[8] = {4, NoButton, 0, 1, 2, 2, 2, 3};

void PlaceClock(Client& c) {
  auto& m = c.main;
  m.Time_Img.Move(m.Imgwealth.Left(), m.Imgwealth.Top() + 200 * c.table.ScaleY);
  m.Number.Move(m.Time_Img.Left() + 48 * c.table.ScaleX, m.Time_Img.Top() + 5 * c.table.ScaleY);
}

}  // namespace

void OnActionPrompt(Client& c) {
  const auto& f = c.core.frames;
  // The prompt is the watched player's to answer, never the spectator's.
  if (c.core.start.WatchMode) return;
  if ((f.info.Seat & 15) != (c.table.Players[0].SeatBit & 15)) return;
  auto& p = c.play;
  p.ResponseSent = false;
  p.PlayMode = 0;
  p.OfferedActions.fill(0);
  // A mask of 0x0D, bits 0, 2 and 3, enables pass (4), chow (0) and pung (1).
  const int mask = f.info.value[0] & 0xFF;
  for (int bit = 0; bit < 8; ++bit) {
    const int i = ButtonOfBit[bit];
    if ((mask & (1 << bit)) == 0 || i == NoButton) continue;
    auto& button = c.main.Operation.at(i);
    button.SetEnabled(true);
    table::LoadGifResource(c, c.table.OperationGifIds[3 * i + 1].toInt(), QStringLiteral("GIF"),
                           button);
    p.OfferedActions[i] = 2;
    // Bits 4 to 6 share button 2, so the kong kinds survive only in these flags.
    if (i == 2) p.ClaimFlags = f.info.value[0];
  }
  for (int i = 0; i <= 4; ++i) {
    c.main.Operation.at(i).SetVisible(true);
    c.main.Operation.at(i).ZOrder(0);
  }
  if ((c.table.Players[0].ConcealedCount - 2) % 3 == 0) p.MayDiscard = true;
  const int seconds = f.RecvRaw[SecondsOffset];
  // A sent value of 2 or less becomes 8 seconds; 15 stays 15.
  p.Countdown = c.shell.HiddenAutoPlay ? 1 : seconds <= 2 ? DefaultSeconds : seconds;
  p.MyTurn = true;
  PlaceClock(c);
  ShowTurnClock(c, p.Countdown);
  c.core.tasks.TurnTimerOn = true;
  CommitPendingFlight(c);
}

}  // namespace play
