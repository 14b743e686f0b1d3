/*
 * ParseRecvRaw takes a received command from one byte of the frame, so only numbers up to 255 can
 * reach the dispatcher's switch.
 */
#pragma once
// Command numbers of the game protocol and the claim operation bits.

#include <cstdint>

namespace core {

enum Cmd : int16_t {
  CmdDealFour = 1,
  CmdDiscard = 2,
  CmdSeatName = 3,
  CmdHandStart = 4,
  CmdDrawTile = 5,
  CmdActionPrompt = 6,
  CmdClaim = 7,
  CmdHandScore = 9,
  CmdMarkerDice = 14,
  CmdRevealHand = 15,
  CmdTableStatus = 16,
  CmdSettleDetail = 17,
  CmdLogin = 18,
  CmdChat = 19,
  CmdUserInfo = 20,
  CmdPlayerLeft = 21,
  CmdTableClosed = 22,
  CmdPlayerReady = 23,
  CmdKeepAlive = 24,
  CmdStakeChoice = 26,
  CmdReconnect = 28,
  CmdReconnectResult = 29,
  CmdSeatSnapshot = 40,
  CmdHandSetup = 41,
  CmdItemA = 44,
  CmdItemB = 45,
  CmdItemFlagged = 46,
  CmdMyGoldChange = 91,
  CmdOtherGoldChange = 92,
};

// Each value is a single bit, so several operations fit in one mask: 12 holds chow and pung.
enum ClaimOp : int16_t {
  OpPass = 1,
  OpChow = 4,
  OpPung = 8,
  OpKong = 16,
  OpConcealedKong = 32,
  OpAddedKong = 64,
  OpWin = 128,
};

// Both flags lie above bit 12, clear of a number below 0x2000.
constexpr int MeldTileFlag = 0x2000;
constexpr int DiscardTileFlag = 0x4000;

}  // namespace core
