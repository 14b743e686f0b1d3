#include "shell/toolbar.h"

#include "app/client.h"
#include "core/leaving.h"
#include "core/ready_left.h"
#include "table/picture_resources.h"

namespace shell {

namespace {

constexpr int ReadyButton = 2;
constexpr int ContinuePicture = 6;

}  // namespace

void AnNiu_Click(Client& c, int index) {
  if (index != ReadyButton) return;
  if (c.core.LeaveOnReady) return core::ReturnToLobby(c);
  if (c.table.ButtonDown[ReadyButton]) return;
  table::LoadGifResource(c, c.table.ButtonGifIds[ContinuePicture].toInt(), QStringLiteral("GIF"),
                         c.main.AnNiu.at(ReadyButton));
  c.main.OK.at(0).SetVisible(true);
  c.table.ButtonDown[ReadyButton] = true;
  c.core.ReadyPressed = true;
  c.core.tasks.ReadyTimerOn = false;
  core::DeclareReady(c);
}

}  // namespace shell
