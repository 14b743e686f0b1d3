#pragma once
// Moving frames between the socket and the two rings: bytes in, one frame out for the
// dispatcher, frames queued for the scheduler to send.

#include <QByteArrayView>

#include "core/frame.h"

struct Client;

namespace core {

void ResetRings(Client& c);
// The socket's data event: received bytes go to the receive ring, as many as it can hold (or
// every byte to the proxy ring while the SOCKS5 negotiation runs).
void Winsock1_DataArrival(Client& c, int bytesTotal);
// Takes from the socket as many received bytes as the receive ring has room for; the rest
// waits in the socket. The socket raises no new event for bytes it already holds, so the
// RECEIVE task calls this whenever it has made room.
void TakeReceivedBytes(Client& c);
// What the data event does with the bytes it took from the socket.
void StoreReceivedBytes(Client& c, QByteArrayView data);
// Takes the frame at the ring's read index into RecvRaw and info; shows chat lines.
void ParseNextMessage(Client& c);
// Fills info from the frame in RecvRaw; shows chat lines.
void ParseRecvRaw(Client& c);
// Builds a frame from `msg` and queues it. A negative value is left in `msg` with its sign
// bit cleared, as the frame carries it.
void SendToServer(Client& c, MsgInfo& msg);
// Queues a ready frame, stamping the echo bytes into the caller's copy first.
void QueueRawFrame(Client& c, Frame& frame);

// Drops the bytes of a frame not yet complete at the end of a lost connection: the end of the
// receive ring, or of what the closed socket still holds behind it.
void DropPartialFrame(Client& c);
// Whole frames waiting in the receive ring.
bool FrameWaiting(const Client& c);

}  // namespace core
