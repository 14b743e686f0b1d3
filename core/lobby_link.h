#pragma once
// The table's side of the lobby link: messages to the lobby window, found by its caption,
// and the table window's handler of the lobby's messages.

#include <cstdint>

struct Client;

namespace core {

enum LobbyMessage : uint32_t {
  LobbyConnect = 22,
  LobbyLoginAccepted = 771,  // to the lobby; from the lobby: leave when idle
  LobbyLeave = 1024,
  LobbyGameRunning = 1125,  // to the lobby; from the lobby: status query
  LobbyPending = 1126,
  LobbyHandBegins = 1127,
};

// Posts `msg` to the lobby window when there is one.
void PostLobbyMessage(Client& c, uint32_t msg);
// Brings the lobby window back (or minimises it). An empty caption does nothing; a caption
// naming no window ends the process.
void RestoreLobby(Client& c);
void MinimizeLobby(Client& c);
// The table window's handler of window messages: the lobby's four messages are answered
// here and give 0; anything else goes to the window's previous handler.
int32_t LobbyWndProc(Client& c, uint32_t uMsg, int32_t wParam, int32_t lParam);
// Makes the table window reachable for the lobby, with LobbyWndProc as its handler.
void ListenForLobby(Client& c);

// The one failure path of the parser, the dispatcher, start-up and the renderers.
void RestoreLobbyAndEnd(Client& c);

}  // namespace core
