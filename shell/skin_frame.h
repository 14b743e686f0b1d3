#pragma once
// The drawn window frame around the table when the screen is larger than the table.

struct Client;

namespace shell {

void DrawSkinFrame(Client& c);

}  // namespace shell
