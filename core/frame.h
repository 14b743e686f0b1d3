#pragma once
// The 272-byte frame of the game protocol, the message record and the two rings.

#include <QString>
#include <array>
#include <cstdint>

namespace core {

constexpr int FrameSize = 272;
using Frame = std::array<uint8_t, FrameSize>;

// Echo bytes sit at 260-261 of every frame; the reconnect request carries the user id at 268.
constexpr int EchoOffset = 260;
constexpr int UserIdOffset = 268;
constexpr int PayloadOffset = 16;

// The message record: the header of a received frame, or what a sender wants sent.
struct MsgInfo {
  int16_t Cmd = 0;
  uint8_t A = 0;
  uint8_t Seat = 0;
  uint8_t B = 0;
  std::array<int16_t, 4> value{};
};

// A byte ring holding whole frames. Its size is a multiple of the frame size, so a frame
// read at a frame-aligned index never runs across the end.
template <int Size>
struct Ring {
  std::array<uint8_t, Size> bytes{};
  int read = 0;
  int write = 0;

  int Waiting() const { return (write + Size - read) % Size; }
  void Reset() { read = write = 0; }
};

constexpr int RingSize = 128 * FrameSize;  // 34816
constexpr int ProxyRingSize = 1024;

struct FrameState {
  Frame RecvRaw{};
  MsgInfo info;
  std::array<uint8_t, 2> EchoBytes{};
  Ring<RingSize> RecvRing;
  Ring<RingSize> SendRing;
  Ring<ProxyRingSize> ProxyRing;
  bool ProxyTunnelUp = true;
  QString ChatOut;
};

}  // namespace core
