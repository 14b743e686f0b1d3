#pragma once
// The own seat's decision state and the clocks and balloons of its turn.

#include <array>
#include <cstdint>

namespace play {

// A discard from inside another seat's hand: that seat's newest image waits to fly into
// the gap the discard left.
struct FlightRequest {
  int16_t Seat = 0;         // relative seat of the discarder
  int16_t ImageIndex = -1;  // the image that flies
  int16_t Slot = -1;        // the gap within the concealed run; -1 none
  bool Armed = false;
};

// Path of one flight, in pixels of the table surface.
struct FlightPath {
  double Lift = 0;    // height above the start line: Top = StartY - Lift
  double Travel = 0;  // distance from the start: Left = StartX + Travel
  int16_t SpanX = 0;
  int16_t ArcHeight = 0;
  float Curve = 0;
  int16_t StartX = 0, StartY = 0;
  int16_t EndX = 0, EndY = 0;
};

struct State {
  // 0 the prompt is open; 1 chow, pung, kong or pass pressed; 2 answered by a discard or a
  // win; 3 the clock ran out and the client answers on its own.
  int PlayMode = 0;
  bool MyTurn = false;
  bool ResponseSent = false;
  bool MayDiscard = false;
  // Seconds of the clock shown in Number, shared by the turn and the ready countdown.
  int Countdown = 0;
  int ActionTime = 8;
  // The turn time the login reply gave; hide mode hands it back when it ends.
  int LoginActionTime = 8;
  int TimeoutCount = 0;
  int TimeoutLimit = 0;
  // Stake balloons of relative seats 1 to 3 and the three-way stake choice.
  std::array<bool, 4> BubbleOn{};
  std::array<int, 4> BubbleTicks{};
  int ChoiceRound = 0;
  int ChoiceTicks = 0;
  // 0, or 1 + the stake button showing its hover picture.
  int ChoiceHover = 0;
  // A kong was made: the coming draw is its replacement and lays no discard.
  bool ReplacementPending = false;
  // The pattern word of the last win, most significant byte first.
  std::array<uint8_t, 4> WinPatternBytes{};

  // The offer of the current prompt and the choices made on it.
  std::array<int, 5> OfferedActions{};  // 2 = Operation(i) offered
  int ClaimFlags = 0;                   // kong kinds of the last kong offer
  std::array<int, 6> ChowOptions{};     // pairs of own entries; the chosen pair in 0 and 1
  std::array<int, 10> KongOptions{};    // own entries; the chosen one in 0

  // The last discard: what a claim refers to.
  int LastDiscardTile = 0;
  int LastDiscardRel = 0;
  bool BubbleNext = false;       // the discard being shown carries the run mark
  bool FlightRequested = false;  // the discard being shown came from inside the hand
  FlightRequest PendingFlight;
  std::array<FlightPath, 4> FlightPaths{};
};

}  // namespace play
