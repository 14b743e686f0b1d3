/*
 * Keeps the table and the item plug-in in step by calling the plug-in's members by name, with
 * Variants passed by pointer that it may fill. A profile leads to initialisation; after that each
 * tick drains the waiting entries, works on a held sheet and runs the box countdown. At the end of
 * a hand the sheet is marked as owed before InitShowEnd is called, and a later tick shows it
 * directly or goes through the treasure boxes. The flags in c.items tie these steps together, and
 * SheetOwed keeps a sheet from being shown twice when several paths reach it.
 */
#include "results/item_bridge.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/client.h"
#include "core/commands.h"
#include "core/frames.h"
#include "core/general.h"
#include "platform/picture.h"
#include "platform/runtime_error.h"
#include "results/drawn_sheet.h"
#include "results/item_notices.h"
#include "results/settlement_sheet.h"
#include "results/treasure_boxes.h"
#include "shell/chat.h"
#include "shell/hot_keys.h"
#include "shell/player_card.h"

namespace results {

namespace {

using platform::Variant;
using Type = platform::Variant::Type;

// How long a held sheet waits for the plug-in's end-of-hand results: 10 s of item steps.
// The sheet arms the READY countdown and lets a waiting departure through, so a plug-in
// that never finishes must not keep them back much longer than its own display takes.
constexpr int ScoreInfoWaitTicks = 200;
// Box animation frames are shown on the item timer: bounded so that a layout cannot stall
// the end of the hand or spin the timer.
constexpr int MinFrameMs = 10, MaxFrameMs = 1000;
constexpr int MaxBoxFrames = 100;
constexpr int BoxCount = 15;

int16_t ScaleMode(const Client& c) { return c.table.ScaleY != 1.0 ? 2 : 1; }

Variant Call(Client& c, const char* member, std::initializer_list<Variant*> args = {}) {
  return c.items.ItemPlugin->Invoke(member, args);
}

// A member called from a window event or the tick: a failure ends the use of the plug-in
// for the process instead of escaping into the event loop.
template <class F>
void Guarded(Client& c, F&& call) {
  try {
    call();
  } catch (const platform::RuntimeError&) {
    // UnloadItemPlugin catches a failure of InitExit itself, so a plug-in that keeps throwing is
    // still unloaded.
    DropFailedPlugin(c);
  }
}

// A member called as one step of a key handler: a failing call is skipped and the handler
// goes on with its next step; the plug-in stays.
template <class F>
void SkippedOnFailure(F&& call) {
  try {
    call();
  } catch (const platform::RuntimeError&) {
  }
}

platform::Picture PictureOf(const Variant& v) {
  if (v.type() != Type::Picture || v.Data().isEmpty()) return {};
  return platform::Picture(platform::DecodePicture(v.Data()).value_or(QImage()));
}

// The box layout is usable only when every part of it is complete.
bool TakeBoxLayout(ItemState& it, const std::array<Variant, 9>& a) {
  // The parts are stored before they are checked, so a rejected layout still leaves them in
  // ItemState, and InitItemPlugin reads the length of BoxPos either way.
  it.BoxPos = IntsOf(a[0]);
  it.BoxTarget = IntsOf(a[1]);
  it.PrizeDest = IntsOf(a[2]);
  it.NoticeCentre = IntsOf(a[3]);
  it.BoxAnim = IntsOf(a[4]);
  it.BoxPicture = PictureOf(a[5]);
  it.BoxSize = IntsOf(a[6]);
  it.PrizePicture = PictureOf(a[7]);
  it.PrizeSize = IntsOf(a[8]);
  // Positions hold all lefts, then all tops: 15 boxes need 30 numbers, with box 3 at indices 3 and
  // 18. The test must precede the indexing below, which would read past a short vector.
  if (it.BoxPos.size() < 2 * BoxCount || it.BoxTarget.size() < 2 || it.PrizeDest.size() < 8 ||
      it.NoticeCentre.size() < 2 || it.BoxAnim.size() < 2 || it.BoxSize.size() < 2 ||
      it.PrizeSize.size() < 2)
    return false;
  it.BoxAnim[0] = std::clamp(it.BoxAnim[0], MinFrameMs, MaxFrameMs);
  it.BoxAnim[1] = std::clamp(it.BoxAnim[1], 1, MaxBoxFrames);
  for (int* size : {&it.BoxSize[0], &it.BoxSize[1], &it.PrizeSize[0], &it.PrizeSize[1]})
    *size = std::clamp(*size, 0, 1024);
  return true;
}

// An entry's text as the whole number it should hold; nothing when it holds none.
std::optional<int> EntryNumber(const QString& text) {
  bool ok = false;
  const double v = text.trimmed().toDouble(&ok);
  // The limit is tested before the cast, because converting a double outside the range of int is
  // undefined.
  if (!ok || !std::isfinite(v) || std::abs(v) > 32767) return std::nullopt;
  return static_cast<int>(core::RoundHalfEven(v));
}

// Acts on the entry DrainSendBuffer has just stored; type -1 or a failed check does nothing. Types
// 2 to 5 leave the text in place, so it goes into the next GetSendBuff call as the starting value.
void ActOnEntry(Client& c) {
  auto& it = c.items;
  switch (it.ItemEntryType) {
    case 0:
      if (!it.ItemNoticeText.isEmpty()) {
        AddSystemLine(c, it.ItemNoticeText);
        it.ItemNoticeText.clear();
      }
      return;
    case 1:
      if (it.ItemNoticeText.isEmpty() || it.ItemNoticeRect.Count(0) != 4) return;
      ShowItemNoticeEntry(c);
      // Cleared only after the notice is shown, since ShowItemNoticeEntry reads these fields. Left
      // filled, they would show the same notice again for a next entry that sets nothing but its
      // type.
      it.ItemNoticeText.clear();
      it.ItemNoticeRect.SetMissing();
      it.ItemNoticeStyle.SetMissing();
      return;
    case 2:
      // The count must match exactly, since copy_n below reads FrameSize bytes without looking at
      // the length.
      if (it.ItemFrameBytes.type() != Type::Bytes || it.ItemFrameBytes.Count(0) != core::FrameSize)
        return;
      {
        core::Frame frame;
        std::copy_n(it.ItemFrameBytes.Data().constData(), core::FrameSize, frame.begin());
        core::QueueRawFrame(c, frame);
      }
      return;
    case 3:
      // A private reply to that seat, as a click on its portrait starts one.
      if (const auto k = EntryNumber(it.ItemNoticeText); k && *k >= 1 && *k <= 3)
        shell::Tou_Click(c, *k);
      return;
    case 4:
      if (auto k = EntryNumber(it.ItemNoticeText)) shell::Pic1_KeyDown(c, *k, 0);
      return;
    case 5:
      if (const auto k = EntryNumber(it.ItemNoticeText); k && *k >= 0 && *k <= 3)
        shell::Tou_MouseMove(c, *k);
      return;
    default:
      return;
  }
}

// Takes every entry the plug-in has waiting; false when the plug-in went away meanwhile.
bool DrainSendBuffer(Client& c) {
  auto& it = c.items;
  // Without a plug-in there is nothing to drain, but true lets RunItemStep go on to HeldSheetStep,
  // which shows a sheet still owed.
  if (!it.Loaded()) return true;
  const int n = static_cast<int>(std::clamp<int64_t>(Call(c, "CheckSendBuff").Integer(), 0, 32767));
  for (int i = 0; i < n; ++i) {
    // -1 goes in as the type, so an entry whose type the plug-in leaves unset is ignored.
    it.ItemEntryType = -1;
    // Acting on the previous entry may have unloaded the plug-in, so this is tested before each
    // further call.
    if (!it.Loaded()) return false;
    Variant text = Variant::String(it.ItemNoticeText);
    Variant type = Variant::Int16(it.ItemEntryType);
    Call(c, "GetSendBuff",
         {&it.ItemPicture, &text, &it.ItemFrameBytes, &type, &it.ItemNoticeRect,
          &it.ItemNoticeStyle});
    it.ItemNoticeText = text.Text();
    const int64_t kind = type.Integer();
    // The range is checked on the 64-bit value before narrowing: 65536 cast straight to int16_t
    // would become 0 and act as a chat line.
    it.ItemEntryType = static_cast<int16_t>(kind >= 0 && kind <= 5 ? kind : -1);
    ActOnEntry(c);
  }
  return true;
}

void TakeScoreInfo(ItemState& it, const Variant& results, const Variant& gold,
                   const Variant& owners) {
  for (int s = 0; s < 4; ++s) {
    it.ItemResults[s] = results.Count(1) == 0 ? results.StringAt(s) : QString();
    // Gold that is text, two-dimensional or not finite counts as 0, so a NaN cannot get into later
    // sums.
    const double g = gold.type() == Type::StringArray || gold.Count(1) != 0 ? 0 : gold.NumberAt(s);
    it.BoxGold[s] = std::isfinite(g) ? g : 0;
    for (int k = 0; k < 2; ++k) it.BoxOwners[k][s] = owners.StringAt(k, s);
  }
}

// The sheet held back for the plug-in; false when the item step ends here for this tick.
bool HeldSheetStep(Client& c) {
  // Runs once per tick while SettleReady is set. Without a plug-in or a flagged item message the
  // sheet is shown at once; otherwise GetScoreInfo is asked each tick until it answers 1 or the
  // wait runs out.
  auto& it = c.items;
  if (!it.Loaded()) {
    // Each branch clears SettleReady before it shows anything, so a tick that runs while the sheet
    // opens does not enter this step again.
    it.SettleReady = false;
    ShowHeldSheet(c);
    return false;
  }
  if (!it.ItemCmd46Seen) {
    it.SettleReady = false;
    ShowSheetAndGoOn(c);
    return true;
  }
  Variant results = Variant::Array(Type::StringArray, 4);
  Variant gold = Variant::Array(Type::DoubleArray, 4);
  Variant owners = Variant::Array(Type::StringArray, 2, 4);
  const int64_t r = Call(c, "GetScoreInfo", {&results, &gold, &owners}).Integer();
  if (r == 1) {
    TakeScoreInfo(it, results, gold, owners);
    it.ItemCmd46Seen = it.SettleReady = it.BoxOpening = false;
    if (it.ItemPluginState == 2)
      ShowTreasureBoxes(c);
    else
      ShowSheetAndGoOn(c);
  } else if (++it.ScoreInfoTicks >= ScoreInfoWaitTicks) {
    // The 200th answer other than 1 ends the wait, at 50 ms a step. ItemResults and BoxGold then
    // keep the empty texts and zeros HandOverSheet put there.
    it.ItemCmd46Seen = it.SettleReady = false;
    ShowSheetAndGoOn(c);
  }
  return true;
}

}  // namespace

std::vector<int> IntsOf(const Variant& v) {
  std::vector<int> ints;
  if (!v.IsArray() || v.type() == Type::StringArray || v.Count(1) != 0) return ints;
  for (int i = 0; i < v.Count(0); ++i) {
    const double x = v.NumberAt(i);
    // Clamped before the cast, which drops the fraction: 5e9 becomes 1000000 and 2.9 becomes 2. A
    // NaN becomes 0 instead of being left out, so later indices do not shift.
    ints.push_back(std::isfinite(x) ? static_cast<int>(std::clamp(x, -1e6, 1e6)) : 0);
  }
  return ints;
}

void ShowSheetAndGoOn(Client& c) {
  ShowHeldSheet(c);
  // Tested after the sheet, because a sheet that runs FinishItemSheet with ItemEndPending set
  // unloads the plug-in.
  if (!c.items.Loaded()) return;
  Variant over = Variant::Bool(false);
  Call(c, "InitShowNext", {&over});
}

void DropFailedPlugin(Client& c) {
  auto& it = c.items;
  // The unload must come before the state is set to -1: it returns at once unless the state is
  // above 0, and it leaves 0, from which LoadOnProfile would start the plug-in again.
  UnloadItemPlugin(c, 0);
  it.ItemPluginState = -1;
  it.ItemPluginReady = false;
  it.SettleReady = false;
  // Needed when nothing was loaded and the unload returned early; otherwise the sheet is no longer
  // owed and this does nothing.
  ShowHeldSheet(c);
}

// Only state 0 starts the plug-in, so a further profile neither initialises a running one twice
// nor revives one at -1. After a plain unload the state is 0 and the next profile starts it again.
void LoadOnProfile(Client& c) {
  auto& it = c.items;
  if (c.core.frames.RecvRaw[255] != 0 || c.core.start.ItemEnable != 1) {
    it.ItemPluginState = -1;
  } else if (it.ItemPluginState == 0) {
    InitItemPlugin(c);
  }
}

bool InitItemPlugin(Client& c) {
  auto& it = c.items;
  auto& m = c.main;
  try {
    m.Bank.SetVisible(true);
    m.Bank.ZOrder(0);
    // The plug-in's keys F2 to F6 are pressed on whatever control has the focus.
    m.form.SetKeyPreview(true);
    c.sys.random.Seed(static_cast<uint64_t>(c.sys.clock.MonotonicMs()));
    it.SeatLabels.fill(QString());
    // An object kept from an earlier unload is used again without loading the library; the login
    // is then tested by the second check below.
    if (!it.ItemPlugin) {
      if (!c.core.LoggedIn) {
        it.ItemPluginState = -1;
        return false;
      }
      // A library that is missing, or that anyone but its owner could have changed, is
      // never loaded: the table runs without items.
      const auto library =
          platform::ItemPluginLibrary::Load(c.sys.appDir + QLatin1String(ItemPluginFile));
      if (!library) {
        it.ItemPluginState = -1;
        return false;
      }
      it.ItemPlugin = platform::ItemPluginLibrary::Create(library, QLatin1String(ItemPluginClass));
    }
    if (!it.ItemPlugin || !c.core.LoggedIn) {
      it.ItemPluginState = -1;
      return false;
    }
    // Set in advance: if Initdll or GetBaoInfo throws, the handler at the end only returns false
    // and the plug-in stays disabled.
    it.ItemPluginState = -1;
    Variant user = Variant::String(c.core.start.ItemUserName);
    Variant empty = Variant::String(QString());
    Variant dll = Variant::String(QStringLiteral("DLL"));
    Variant window = Variant::Handle(Type::Window, &m.form);
    Variant name = Variant::String(QStringLiteral("newvrp"));
    Variant self = it.ItemPlugin->Self();
    std::array<Variant, 7> omitted;
    Variant scale = Variant::Int16(ScaleMode(c));
    Variant param = Variant::Int16(c.core.start.ItemParam);
    // The fifteen arguments go by position, so the seven default Variants hold the places between
    // self and scale.
    const bool ok =
        Call(c, "Initdll",
             {&user, &empty, &dll, &window, &name, &self, &omitted[0], &omitted[1], &omitted[2],
              &omitted[3], &omitted[4], &omitted[5], &omitted[6], &scale, &param})
            .Integer() != 0;
    // A refusal is milder than an exception: state 0 and a released object let the next profile
    // begin again from the library.
    if (!ok) {
      it.ItemPluginReady = false;
      it.ItemPluginState = 0;
      it.ItemPlugin.reset();
      return false;
    }
    // Each array has its element type but no elements, so one the plug-in leaves unfilled fails
    // the size checks in TakeBoxLayout.
    std::array<Variant, 9> layout{
        Variant::Array(Type::Int32Array, 0), Variant::Array(Type::Int32Array, 0),
        Variant::Array(Type::Int32Array, 0), Variant::Array(Type::Int32Array, 0),
        Variant::Array(Type::Int16Array, 0), Variant::Picture({}),
        Variant::Array(Type::Int32Array, 0), Variant::Picture({}),
        Variant::Array(Type::Int32Array, 0)};
    const bool boxes = Call(c, "GetBaoInfo",
                            {&layout[0], &layout[1], &layout[2], &layout[3], &layout[4], &layout[5],
                             &layout[6], &layout[7], &layout[8]})
                           .Integer() != 0;
    // Boxes need a complete layout; without one the plug-in runs without them.
    const bool usable = TakeBoxLayout(it, layout);
    it.ItemPluginState = boxes && usable ? 2 : 1;
    m.ImgProp.at(0).SetVisible(false);
    m.ImgProp.at(0).SetEnabled(false);
    // Box 0 is handled above. Thirty positions give 14 as the last index; an empty BoxPos gives -1
    // and the loop does not run.
    const int last = std::min(static_cast<int>(it.BoxPos.size()) - 1, BoxCount - 1);
    for (int i = 1; i <= last; ++i) {
      auto& box = m.ImgProp.Exists(i) ? m.ImgProp.at(i) : m.ImgProp.Load(i);
      box.SetVisible(false);
      box.SetEnabled(false);
    }
    // Set last, because RunItemStep and HandOverSheet use the plug-in only when this is true.
    it.ItemPluginReady = true;
    return true;
  } catch (const platform::RuntimeError&) {
    return false;
  }
}

void UnloadItemPlugin(Client& c, int16_t flag) {
  auto& it = c.items;
  if (!it.Loaded()) return;
  try {
    Variant f = Variant::Int16(flag);
    Call(c, "InitExit", {&f});
  } catch (const platform::RuntimeError&) {
    // The plug-in goes either way.
  }
  // The state drops to 0 before the sheet is shown below, so a FinishItemSheet that calls back
  // here stops at the Loaded test and InitExit is not called twice.
  it.ItemPluginState = 0;
  it.ItemPluginReady = false;
  StopItemDisplay(c);
  RemoveItemPictures(c);
  c.main.LbProp.SetCaption(QString());
  c.main.LbProp.SetVisible(false);
  // A sheet still held for the plug-in is shown now: no hand loses its sheet.
  it.SettleReady = false;
  ShowHeldSheet(c);
}

void ResetItemDisplay(Client& c) {
  auto& it = c.items;
  auto& m = c.main;
  if (it.ItemsResetDone) return;
  it.ItemsResetDone = true;
  ++it.DisplayEpoch;
  for (auto& picture : m.ImgProp) {
    if (!picture.Visible() && !picture.Enabled()) continue;
    picture.SetVisible(false);
    picture.SetEnabled(false);
  }
  if (m.LbProp.Visible()) {
    m.LbProp.SetCaption(QString());
    m.LbProp.SetVisible(false);
  }
  if (it.Loaded()) {
    Variant next = Variant::Bool(true);
    Call(c, "InitShowNext", {&next});
  }
  it.ItemResults.fill(QString());
  it.BoxGold.fill(0);
  // A sheet never waits into the next hand.
  it.SettleReady = false;
  ShowHeldSheet(c);
}

void ItemSetUserinfo(Client& c, int row) {
  auto& it = c.items;
  const core::UserInfo& info = c.core.PlayerInfo[row];
  if (!it.ItemPlugin || !(info.Gold > 0)) return;
  const table::Player& p = c.table.Players[row];
  // Row 0 sends its SeatBit even when that is 0; in the other rows 0 counts as not set, and the
  // bit is worked out from the row.
  const uint8_t bit =
      p.SeatBit != 0 || row == 0 ? p.SeatBit : core::IndexToBit(static_cast<uint8_t>(row));
  Variant nick = Variant::String(info.NickName);
  Variant account = Variant::String(p.Name);
  Variant seatBit = Variant::Int16(bit);
  Variant seat = Variant::Int16(static_cast<int16_t>(row));
  Variant credit = Variant::Bool(info.Credit != 0);
  Variant sex = Variant::Int16(info.Sex);
  Variant title = Variant::String(info.Title);
  Variant avatar = Variant::String(info.AvatarCode);
  const bool ok =
      Call(c, "SetUserinfo", {&nick, &account, &seatBit, &seat, &credit, &sex, &title, &avatar})
          .Integer() != 0;
  if (!ok) {
    UnloadItemPlugin(c, 0);
    it.ItemPluginState = -1;
  }
  if (row != 0) {
    // The first argument of rec_state says what changed: 1 the sound, 2 a seat, whose number
    // follows the flag, 3 the connection.
    Variant kind = Variant::Int16(2), flag = Variant::Bool(true);
    Call(c, "rec_state", {&kind, &flag, &seat});
  }
}

void ItemClearUser(Client& c, int row) {
  if (!c.items.Loaded()) return;
  Variant seat = Variant::Int16(static_cast<int16_t>(row));
  Call(c, "ClearUser", {&seat});
}

void ItemLoginState(Client& c, bool connected) {
  if (!c.items.Loaded()) return;
  Variant kind = Variant::Int16(3), flag = Variant::Bool(connected);
  Call(c, "rec_state", {&kind, &flag});
}

void ItemSeatsReset(Client& c) {
  if (!c.items.Loaded() || !c.core.GameStarted || !c.core.HandPlayedSinceLogin) return;
  // Cleared before the calls, so the reset is not repeated after the same hand even when one of
  // them throws.
  c.core.HandPlayedSinceLogin = false;
  for (int16_t k = 1; k <= 3; ++k) {
    Variant kind = Variant::Int16(2), flag = Variant::Bool(false), seat = Variant::Int16(k);
    Call(c, "rec_state", {&kind, &flag, &seat});
    c.main.Tou.at(k).SetVisible(true);
  }
  Variant file = Variant::String(QStringLiteral("newvrp") + QStringLiteral(".xml"));
  Call(c, "Ainit", {&file});
}

void ItemTableEnded(Client& c) {
  // In mode 1 the sheet is still held back, so the unload is put off until FinishItemSheet runs
  // after it.
  if (c.items.ItemSheetMode == 1)
    c.items.ItemEndPending = true;
  else
    UnloadItemPlugin(c, 0);
}

void ItemSoundSwitched(Client& c) {
  if (!c.items.Loaded()) return;
  Guarded(c, [&] {
    Variant kind = Variant::Int16(1), on = Variant::Bool(c.shell.SoundOn);
    Call(c, "rec_state", {&kind, &on});
  });
}

void ItemKeyDown(Client& c, int& keyCode) {
  if (!c.items.Loaded()) return;
  Variant key = Variant::Int16(static_cast<int16_t>(keyCode));
  SkippedOnFailure([&] {
    Call(c, "SetKeyDown", {&key});
    // The caller's 16-bit key variable takes what the plug-in left in it.
    if (key.type() == Type::Bool || key.type() == Type::Int16 || key.type() == Type::Int32 ||
        key.type() == Type::Double)
      keyCode = static_cast<int>(std::clamp<int64_t>(key.Integer(), INT16_MIN, INT16_MAX));
  });
}

void ItemBankState(Client& c, int state, OnFailure onFailure) {
  if (!c.items.Loaded()) return;
  const auto call = [&] {
    Variant s = Variant::Int16(static_cast<int16_t>(state));
    Call(c, "setbankstate", {&s});
  };
  if (onFailure == OnFailure::SkipCall)
    SkippedOnFailure(call);
  else
    Guarded(c, call);
}

void ItemWindowResized(Client& c) {
  if (!c.items.Loaded()) return;
  SkippedOnFailure([&] { Call(c, "FixBuffPos"); });
}

void ItemBeforeLeaving(Client& c) {
  if (!c.items.Loaded()) return;
  Guarded(c, [&] {
    Variant no = Variant::Bool(false);
    Call(c, "UpdataMyProp", {&no});
  });
}

void PassItemFrame(Client& c) {
  if (!c.items.Loaded()) return;
  const auto& raw = c.core.frames.RecvRaw;
  // QByteArray copies the bytes here, so nothing done to this frame reaches RecvRaw.
  Variant frame =
      Variant::Bytes(QByteArray(reinterpret_cast<const char*>(raw.data()), core::FrameSize));
  Call(c, "Rec_MSG", {&frame});
}

void OnItemMessage(Client& c) {
  // HandOverSheet does not clear this flag, so a message that came before the sheet was handed
  // over still makes HeldSheetStep ask for results.
  if (c.core.frames.info.Cmd == core::CmdItemFlagged && c.items.Loaded())
    c.items.ItemCmd46Seen = true;
  PassItemFrame(c);
}

void RunItemStep(Client& c) {
  auto& it = c.items;
  if (!it.ItemPluginReady) return;
  Guarded(c, [&] {
    // False from either of the first two steps ends the tick's work, including the box countdown.
    if (!DrainSendBuffer(c)) return;
    if (it.SettleReady && !HeldSheetStep(c)) return;
    if (it.BoxRoundOn) BoxCountdownStep(c);
  });
}

bool HandOverSheet(Client& c, bool drawnHand) {
  auto& it = c.items;
  if (!it.Loaded() || !it.ItemPluginReady) return false;
  // All of this is in place before InitShowEnd is called, so if that fails, DropFailedPlugin finds
  // the sheet owed and its kind recorded.
  it.SettleReady = true;
  it.SheetOwed = true;
  it.ScoreInfoTicks = 0;
  it.DrawSheetPending = drawnHand;
  it.ItemSheetMode = 1;
  it.BoxGold.fill(0);
  it.ItemResults.fill(QString());
  for (auto& owners : it.BoxOwners) owners.fill(QString());
  Call(c, "InitShowEnd");
  return true;
}

void FinishItemSheet(Client& c) {
  auto& it = c.items;
  // Cleared first, or the unload below would find the sheet still owed and show it a second time.
  it.SheetOwed = false;
  if (it.ItemEndPending) {
    UnloadItemPlugin(c, 0);
    it.ItemSheetMode = 0;
  } else {
    it.ItemSheetMode = 2;
  }
}

namespace {

// The sheet of the hand that ended: the drawn-hand sheet or the settlement.
void ShowHandSheet(Client& c, bool drawnHand) {
  if (drawnHand) {
    ShowDrawSheet(c);
  } else {
    ShowSettlement(c);
  }
}

}  // namespace

void ShowHeldSheet(Client& c) {
  auto& it = c.items;
  if (!it.SheetOwed) return;
  // Cleared before the sheet opens, because the sheet may lead to an unload, which calls this
  // function again.
  it.SheetOwed = false;
  ShowHandSheet(c, it.DrawSheetPending);
}

void Bank_Click(Client& c) { ItemBankState(c, 0); }

}  // namespace results
