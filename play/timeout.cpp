#include "play/timeout.h"

#include "app/client.h"
#include "play/claim_requests.h"
#include "play/own_discard.h"
#include "play/tile_faces.h"
#include "play/turn_controls.h"

namespace play {

void ActOnTimeout(Client& c) {
  HideClaimButtons(c);
  HideOptionPictures(c);
  if (!c.play.ResponseSent) SendPass(c);
  auto& own = c.table.Players[0];
  if ((own.ConcealedCount - 2) % 3 != 0) return;
  c.play.MayDiscard = false;
  // The clock chose for the player: the newest tile goes, the row stays as it is.
  DiscardOwnEntry(c, NewestOwnEntry(c));
  --own.ConcealedCount;
}

}  // namespace play
