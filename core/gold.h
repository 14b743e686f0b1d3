#pragma once
// Gold changes of the own seat (command 91) and of another seat by account (92).

struct Client;

namespace core {

void OnMyGoldChange(Client& c);
void OnOtherGoldChange(Client& c);

}  // namespace core
