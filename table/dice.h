#pragma once
// The dice: the throw of the hand start (two pairs) and of the marker throw (one pair).

#include <array>
#include <cstdint>

struct Client;

namespace table {

// A die as the table uses it: 1 to 6; anything else the server sends counts as 1.
constexpr int16_t DieValue(int v) {
  return v >= 1 && v <= 6 ? static_cast<int16_t>(v) : int16_t{1};
}

// Tumbles the two table dice and shows values 0 and 1, then for `count` >= 2 values 2
// and 3, each pair for 0.6 s with the thread blocked. The values are made dice in place.
void RollDice(Client& c, std::array<int16_t, 4>& values, int count);

}  // namespace table
