#pragma once
// Small helpers every part of the client calls: seat and suit bits, waits, text helpers,
// tile names and pictures.

#include <QString>
#include <cstdint>

struct Client;
namespace platform {
class ListBox;
}

namespace core {

// The number of the highest set bit; 0 for 0 and 1.
uint8_t BitToIndex(uint8_t mask);
// 2 to the power n, n from 0 to 7.
uint8_t IndexToBit(uint8_t n);

// The relative seat of a seat bit as seen from `ownSeatBit`: 0 own, 1 left, 2 top, 3 right.
int RelSeatOf(uint8_t ownSeatBit, uint8_t seatBit);

// The language's rounding of a number to an integer: halves go to the even neighbour.
int64_t RoundHalfEven(double v);
// A layout value as a 16-bit field keeps it: the nearest integer, halves to the even one.
inline int16_t ToLayoutField(double v) { return static_cast<int16_t>(RoundHalfEven(v)); }

// s right-aligned in a field of n characters (blanks in front); longer texts unchanged.
QString PadRight(const QString& s, int n);
// The score sheet's name of a tile: "红中", "3条", "9筒", ... or "" for no tile.
QString GetTileName(int number, int suit);

// Blocks the thread for `seconds`, rounded to whole milliseconds; nothing is handled.
void SleepSeconds(Client& c, double seconds);
// Waits `seconds` while handling events (timers, sockets, window messages, clicks).
void WaitSeconds(Client& c, double seconds);

// Appends `text` to `list` as lines of about `width` display columns; continuation lines
// begin with a blank and a double-byte character is never split.
void AddWrappedText(platform::ListBox& list, const QString& text, int width);

bool IsTileInHand(const Client& c, int image);
int FindTileInHand(const Client& c, int image);
void ShowTilePicture(Client& c, int image, int picture);
void SortHand(Client& c, int rel, int count);
int64_t GetMinPositiveWealth(const Client& c);

}  // namespace core
