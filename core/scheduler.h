#pragma once
// The 50 ms tick that runs every periodic task of the client, and the keep-alive.

struct Client;

namespace core {

constexpr int TickMs = 50;
constexpr int KeepAliveMs = 5000;

void TimerBong_Timer(Client& c);
// The socket has connected: the login frame or the proxy greeting that waited goes out.
void Winsock1_Connect(Client& c);
// Writes the login frame on the socket and starts watching the connection.
void SendLoginFrame(Client& c);
void TimerKeepAlive_Timer(Client& c);

// Shows `seconds` in the clock's Number: red at 5 or below, green above.
void ShowClockSeconds(Client& c, int seconds);
// Hides the clock face and its number.
void HideClock(Client& c);

}  // namespace core
