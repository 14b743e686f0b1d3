#include "core/frames.h"

#include <QTextStream>

#include "app/client.h"
#include "core/chat_line.h"
#include "core/commands.h"
#include "core/gbk.h"
#include "core/general.h"
#include "core/lobby_link.h"
#include "core/socks5.h"

namespace core {

namespace {

// A chat frame's text runs from byte 16 to byte 215.
constexpr int ChatTextBytes = 200;

void AppendToSendRing(Client& c, const Frame& frame) {
  auto& ring = c.core.frames.SendRing;
  // A spectator only watches: whatever would speak for the watched player (a discard, a
  // claim, a ready, a chat line, an item frame) stays here; the keep-alive goes out.
  if (c.core.start.WatchMode && ((frame[2] << 8) | frame[3]) != CmdKeepAlive) return;
  // A full ring refuses the frame rather than overwrite frames not yet sent.
  if (ring.Waiting() + FrameSize >= RingSize) {
    QTextStream(stderr) << "dunmere-table: send queue full, a frame of command " << frame[3]
                        << " was dropped\n";
    return;
  }
  for (const uint8_t byte : frame) {
    ring.bytes[ring.write] = byte;
    ring.write = (ring.write + 1) % RingSize;
  }
  c.core.tasks.SendOn = true;
  c.core.tasks.SendTicks = 0;
}

template <int Size>
bool StoreByte(Ring<Size>& ring, uint8_t byte) {
  ring.bytes[ring.write] = byte;
  ring.write = (ring.write + 1) % Size;
  return ring.write != ring.read;  // false: the ring is full
}

}  // namespace

void ResetRings(Client& c) {
  c.core.frames.RecvRing.Reset();
  c.core.frames.SendRing.Reset();
  c.main.Winsock1.KeepUnread(0);  // an earlier connection's bytes still in the socket go too
}

void DropPartialFrame(Client& c) {
  // The closed connection's bytes run on from the ring into what its socket still holds:
  // the cut frame is at the end of both together.
  auto& ring = c.core.frames.RecvRing;
  const qint64 behind = c.main.Winsock1.BytesAvailable();
  const qint64 cut = (ring.Waiting() + behind) % FrameSize;
  if (cut <= behind) return c.main.Winsock1.KeepUnread(behind - cut);
  c.main.Winsock1.KeepUnread(0);
  ring.write = (ring.write + RingSize - static_cast<int>(cut - behind)) % RingSize;
}

bool FrameWaiting(const Client& c) { return c.core.frames.RecvRing.Waiting() >= FrameSize; }

void Winsock1_DataArrival(Client& c, int /*bytesTotal*/) {
  if (!c.core.frames.ProxyTunnelUp) return StoreReceivedBytes(c, c.main.Winsock1.GetData());
  TakeReceivedBytes(c);
}

void TakeReceivedBytes(Client& c) {
  auto& f = c.core.frames;
  if (!f.ProxyTunnelUp) return;
  // One byte stays free: a ring whose write index reaches its read index is full.
  const int room = RingSize - 1 - f.RecvRing.Waiting();
  if (room < 1 || c.main.Winsock1.BytesAvailable() < 1) return;
  StoreReceivedBytes(c, c.main.Winsock1.GetData(room));
}

void StoreReceivedBytes(Client& c, QByteArrayView data) {
  auto& f = c.core.frames;
  if (f.ProxyTunnelUp) {
    for (const char byte : data) {
      if (!StoreByte(f.RecvRing, static_cast<uint8_t>(byte))) return RestoreLobbyAndEnd(c);
    }
    // A count already running goes on: restarting it at every arrival would hold a steady
    // stream back until the ring overflowed.
    auto& t = c.core.tasks;
    if (!t.RecvOn) {
      t.RecvOn = true;
      t.RecvTicks = 0;
    }
    return;
  }
  for (const char byte : data) {
    if (!StoreByte(f.ProxyRing, static_cast<uint8_t>(byte))) return RestoreLobbyAndEnd(c);
  }
  HandleProxyReply(c);
}

void ParseNextMessage(Client& c) {
  auto& f = c.core.frames;
  const int start = f.RecvRing.read;
  // The read index moves in whole frames over a ring of whole frames: no wrap inside.
  std::copy_n(f.RecvRing.bytes.begin() + start, FrameSize, f.RecvRaw.begin());
  ParseRecvRaw(c);
  f.RecvRing.read = (start + FrameSize) % RingSize;
}

void ParseRecvRaw(Client& c) {
  auto& f = c.core.frames;
  const Frame& raw = f.RecvRaw;
  f.info.Cmd = raw[3];
  f.info.A = raw[5];
  f.info.Seat = raw[6] & 0x0F;
  f.info.B = raw[7];
  for (int k = 0; k < 4; ++k) {
    const uint8_t hi = raw[8 + 2 * k];
    const uint8_t lo = raw[9 + 2 * k];
    f.info.value[k] = f.info.Cmd == CmdSettleDetail ? static_cast<int16_t>((hi << 8) | lo) : lo;
  }
  if (f.info.Cmd == CmdSeatName) {
    QString& name = c.core.SeatNames[BitToIndex(f.info.Seat) & 3];
    for (int i = 16; i < 32 && raw[i] != 0; ++i) name += QChar(raw[i]);
  } else if (f.info.Cmd == CmdChat) {
    ShowChatFrame(c);
  }
}

void SendToServer(Client& c, MsgInfo& msg) {
  Frame frame{};
  frame[2] = static_cast<uint8_t>((msg.Cmd >> 8) & 0xFF);
  frame[3] = static_cast<uint8_t>(msg.Cmd & 0xFF);
  frame[5] = msg.A;
  frame[6] = msg.Seat;
  frame[7] = msg.B;
  for (int k = 0; k < 4; ++k) {
    int16_t& v = msg.value[k];
    uint8_t hi = 0;
    if (v < 0) {
      v = static_cast<int16_t>(v & 0x7FFF);
      hi = 0x80;
    }
    frame[8 + 2 * k] = static_cast<uint8_t>(hi | (v >> 8));
    frame[9 + 2 * k] = static_cast<uint8_t>(v & 0xFF);
  }
  auto& f = c.core.frames;
  if (msg.Cmd == CmdChat) {
    if (f.ChatOut.isEmpty()) return;
    // At most 100 characters and never past the 200-byte text field, so the text can
    // never reach the item mark at 236-239 whatever it holds.
    WriteGbkField(frame.data() + PayloadOffset, ChatTextBytes, QStringView(f.ChatOut).left(100));
    f.ChatOut.clear();
  }
  frame[EchoOffset] = f.EchoBytes[0];
  frame[EchoOffset + 1] = f.EchoBytes[1];
  AppendToSendRing(c, frame);
}

void QueueRawFrame(Client& c, Frame& frame) {
  frame[EchoOffset] = c.core.frames.EchoBytes[0];
  frame[EchoOffset + 1] = c.core.frames.EchoBytes[1];
  AppendToSendRing(c, frame);
}

}  // namespace core
