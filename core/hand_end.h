#pragma once
// The end of a hand: each seat's score (command 9) and settlement record (command 17).
// The client computes no score of its own; it stores what the messages carry and hands it
// to the sheets.

#include <cstdint>

#include "core/frame.h"

struct Client;

namespace core {

// The score of command 9: frame bytes 16 to 23 as a 64-bit two's-complement number, least
// significant first, negated when the sign flag (value 1) is 0.
int64_t DecodeHandScore(const Frame& raw, int16_t signFlag);

void OnHandScore(Client& c);
void OnSettleDetail(Client& c);

}  // namespace core
