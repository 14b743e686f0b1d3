#pragma once
// The own seat's decision state and the clocks and balloons of its turn.

#include <array>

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
};

}  // namespace play
