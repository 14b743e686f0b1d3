#pragma once
// The middle block of a won hand's sheet: every seat's stake lines, the winner's hand
// patterns with their fixed factors, the marks of the discarder and of a self-drawn win,
// and the name colours (the winner red, the others green).

#include <cstdint>

struct Client;

namespace results {

// The pattern word of relative seat `s`: settlement rows 2 to 5, most significant first.
int64_t SeatPatternWord(const Client& c, int s);
void AddPatternLines(Client& c);

}  // namespace results
