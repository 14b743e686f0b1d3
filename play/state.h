#pragma once
// The own seat's decision state and the clocks and balloons of its turn.

#include <array>
#include <cstdint>

namespace play {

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
  int TimeoutCount = 0;
  int TimeoutLimit = 0;
  // Stake balloons of relative seats 1 to 3 and the three-way stake choice.
  std::array<bool, 4> BubbleOn{};
  std::array<int, 4> BubbleTicks{};
  int ChoiceRound = 0;
  int ChoiceTicks = 0;
  // 0, or 1 + the stake button showing its hover picture.
  int ChoiceHover = 0;
  // The own entries of the chosen chow (0 and 1) and kong (0), as the requests leave them.
  std::array<int, 6> ChowOptions{};
  std::array<int, 10> KongOptions{};
  // A kong was made: the coming draw is its replacement and lays no discard.
  bool ReplacementPending = false;
  // The pattern word of the last win, most significant byte first.
  std::array<uint8_t, 4> WinPatternBytes{};
};

}  // namespace play
