#pragma once
// The variables of the item module: the plug-in and its state, the last outgoing entry
// taken from it, the end-of-hand sheet it holds back, its box layout, the treasure-box
// round and the notice timing.

#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "platform/item_plugin.h"
#include "platform/picture.h"

namespace results {

struct ItemState {
  // 0 not loaded, -1 disabled for the rest of the process, 1 loaded, 2 loaded with boxes.
  int16_t ItemPluginState = 0;
  bool Loaded() const { return ItemPluginState > 0; }
  // Kept after an unload, released only when its initialisation fails.
  std::unique_ptr<platform::ItemPluginObject> ItemPlugin;
  bool ItemPluginReady = false;

  // The last outgoing entry taken from the plug-in.
  platform::Variant ItemPicture;
  QString ItemNoticeText;
  platform::Variant ItemFrameBytes;
  int16_t ItemEntryType = -1;
  platform::Variant ItemNoticeRect;
  platform::Variant ItemNoticeStyle;

  // The end of the hand and its sheet.
  bool SettleReady = false;
  bool ItemCmd46Seen = false;
  int16_t ItemSheetMode = 0;  // 1 held back, 2 shown, 0 otherwise
  bool ItemEndPending = false;
  bool DrawSheetPending = false;
  bool ItemsResetDone = false;
  // The hand's sheet is held by the item module and not shown yet: shown exactly once,
  // also when the plug-in goes away first.
  bool SheetOwed = false;
  // Item steps spent asking for the score information of the held sheet.
  int ScoreInfoTicks = 0;
  std::array<QString, 4> ItemResults;
  std::array<double, 4> BoxGold{};
  std::array<std::array<QString, 4>, 2> BoxOwners;  // (0, s) label, (1, s) "|"-separated items

  // The box layout the plug-in gave, checked; BoxesUsable when every part is complete.
  std::vector<int> BoxPos;        // lefts 0-14, tops 15-29
  std::vector<int> BoxTarget;     // x, y
  std::vector<int> PrizeDest;     // lefts 0-3, tops 4-7 by relative seat
  std::vector<int> NoticeCentre;  // x, y
  std::vector<int> BoxAnim;       // frame interval (ms), frame count
  std::vector<int> BoxSize;       // width, height
  std::vector<int> PrizeSize;
  platform::Picture BoxPicture;
  platform::Picture PrizePicture;

  // The treasure-box round.
  std::array<int, 4> BoxChoice{-1, -1, -1, -1};
  bool BoxRoundOn = false;
  int BoxTicks = 0;
  int BoxSeconds = 0;
  bool BoxOpening = false;
  bool BoxAnimOn = false;
  int BoxFrame = 0;
  int BoxFrameCount = 0;
  std::array<QString, 4> SeatLabels;
  std::array<double, 4> GoldStep{};
  std::array<double, 4> GoldShown{};
  int LabelWidth = 0;
  int GoldDigits = 0;
  // Counts every stop of the item display, so that a flight that waited can tell the
  // table was reset under it.
  int DisplayEpoch = 0;

  // Notice timing.
  bool NoticeMode = false;
  int NoticeCount = 0;
  int NoticeRepeats = 0;
};

}  // namespace results
