#pragma once
// One parsed server frame (info and RecvRaw) to the handler of its command.

struct Client;

namespace core {

void DispatchServerMessage(Client& c);

}  // namespace core
