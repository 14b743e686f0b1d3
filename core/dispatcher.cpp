/*
 * Hands one parsed frame to the handler of its command. The frame has to be parsed first, because
 * routing reads the command from info while the echo bytes come straight from RecvRaw.
 * DispatchServerMessage saves those bytes, calls CommitFlightBeforeMessage and then Route, which
 * runs a single handler. A run-time error in either of these two calls restores the lobby and ends
 * the program.
 */
#include "core/dispatcher.h"

#include "app/client.h"
#include "core/commands.h"
#include "core/gold.h"
#include "core/hand_end.h"
#include "core/lobby_link.h"
#include "core/login_result.h"
#include "core/ready_left.h"
#include "core/seats.h"
#include "core/table_closed.h"
#include "core/table_status.h"
#include "platform/runtime_error.h"
#include "play/action_prompt.h"
#include "play/claim_results.h"
#include "play/deal_draw.h"
#include "play/discard_display.h"
#include "play/discard_flight.h"
#include "play/reveal_hand.h"
#include "play/stake_choice.h"
#include "results/item_bridge.h"
#include "table/hand_start.h"
#include "watch/seat_snapshot.h"

namespace core {

namespace {

// CmdKeepAlive and CmdReconnect have no case here, so a received frame with either number also
// takes the default branch.
void Route(Client& c) {
  switch (c.core.frames.info.Cmd) {
    case CmdLogin:
      return OnLoginResult(c);
    case CmdReconnectResult:
      return OnReconnectResult(c);
    case CmdMyGoldChange:
      return OnMyGoldChange(c);
    case CmdOtherGoldChange:
      return OnOtherGoldChange(c);
    case CmdChat:  // the parser has shown the line already
      return;
    case CmdSeatName:
      return OnSeatName(c);
    case CmdTableStatus:
      return OnTableStatus(c);
    case CmdUserInfo:
      return OnUserInfo(c);
    case CmdPlayerLeft:
      return OnPlayerLeft(c);
    case CmdTableClosed:
      return OnTableClosed(c);
    case CmdPlayerReady:
      return OnPlayerReady(c);
    case CmdHandStart:
      return table::OnHandStart(c);
    case CmdMarkerDice:
      return table::OnMarkerDice(c);
    case CmdHandSetup:
      return table::OnHandSetup(c);
    case CmdClaim:
      return play::OnClaim(c);
    case CmdRevealHand:
      return play::OnRevealHand(c);
    case CmdStakeChoice:
      return play::OnStakeChoice(c);
    case CmdDealFour:
      return play::OnDealFour(c);
    case CmdDiscard:
      return play::OnDiscard(c);
    case CmdDrawTile:
      return play::OnDrawTile(c);
    case CmdActionPrompt:
      return play::OnActionPrompt(c);
    case CmdHandScore:
      return OnHandScore(c);
    case CmdSettleDetail:
      return OnSettleDetail(c);
    case CmdSeatSnapshot:
      return watch::ApplySeatSnapshot(c);
    default:
      // Item messages: 44, 45, 46 and every unassigned number.
      return results::OnItemMessage(c);
  }
}

}  // namespace

void DispatchServerMessage(Client& c) {
  auto& f = c.core.frames;
  // SendToServer and QueueRawFrame stamp this pair into the frames they queue, so it is saved
  // before Route for a handler's reply to carry it. A reconnect result leaves the earlier pair in
  // place.
  if (f.RecvRaw[3] != CmdReconnectResult) {
    f.EchoBytes[0] = f.RecvRaw[EchoOffset];
    f.EchoBytes[1] = f.RecvRaw[EchoOffset + 1];
  }
  try {
    // Runs inside the same try as Route: if it raises a run-time error, the handler is skipped.
    play::CommitFlightBeforeMessage(c);
    Route(c);
  } catch (const platform::RuntimeError&) {
    RestoreLobbyAndEnd(c);
  }
}

}  // namespace core
