#include "shell/item_plugin_calls.h"

namespace shell {

void ItemPlugin_SetKeyDown(Client&, int) {}
void ItemPlugin_SetBankState(Client&) {}
void ItemPlugin_FixBuffPos(Client&) {}

}  // namespace shell
