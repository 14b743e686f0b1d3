/*
 * Forwards the shell's plug-in calls to the results bridge; the key code stays a reference, so a
 * changed code can reach the caller.
 */
#include "shell/item_plugin_calls.h"

#include "results/item_bridge.h"

namespace shell {

void ItemPlugin_SetKeyDown(Client& c, int& keyCode) { results::ItemKeyDown(c, keyCode); }
void ItemPlugin_SetBankState(Client& c) { results::ItemBankState(c, 2); }
void ItemPlugin_SetBankStateFromKey(Client& c) {
  results::ItemBankState(c, 2, results::OnFailure::SkipCall);
}
void ItemPlugin_FixBuffPos(Client& c) { results::ItemWindowResized(c); }

}  // namespace shell
