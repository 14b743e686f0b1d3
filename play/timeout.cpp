#include "play/timeout.h"

#include "app/client.h"
#include "core/commands.h"
#include "core/frames.h"

namespace play {

void ActOnTimeout(Client& c) {
  for (int i = 0; i <= 4; ++i) c.main.Operation.at(i).SetVisible(false);
  for (auto& option : c.main.Gang) option.SetVisible(false);
  for (auto& option : c.main.Chi) option.SetVisible(false);
  if (!c.play.ResponseSent) {
    core::MsgInfo pass;
    pass.Cmd = core::CmdClaim;
    pass.value[0] = core::OpPass;
    core::SendToServer(c, pass);
    c.play.ResponseSent = true;
  }
}

}  // namespace play
