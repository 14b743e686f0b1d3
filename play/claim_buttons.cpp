/*
 * Carries a click on a claim button through to the request that answers the server. Press goes
 * straight to the request for pung, win and pass, while chow and kong first search the hand. A
 * search that finds one way sends it; with more, it stores hand entries in ChowOptions or
 * KongOptions and shows them as pictures to click. PlayMode links these steps: above 0 it blocks
 * further presses, and at 3 the pickers ignore clicks and the kong search sends its first find.
 */
#include "play/claim_buttons.h"

#include "app/client.h"
#include "core/general.h"
#include "play/claim_requests.h"
#include "play/tile_faces.h"
#include "play/turn_controls.h"
#include "shell/floating_windows.h"
#include "shell/voice.h"
#include "table/picture_resources.h"
#include "table/tile_pictures.h"

namespace play {

namespace {

enum Button { Chow = 0, Pung = 1, Kong = 2, Win = 3, Pass = 4 };

// OperationGifIds has three entries per button: 3 * i is the idle picture, and OnActionPrompt
// loads 3 * i + 1 for an offer. For kong these are entries 6 and 7.
void LoadIdle(Client& c, int i) {
  auto& button = c.main.Operation.at(i);
  table::LoadGifResource(c, c.table.OperationGifIds[3 * i].toInt(), QStringLiteral("GIF"), button);
  button.SetEnabled(false);
}

void HideButtonsBut(Client& c, int kept) {
  for (int i = 0; i <= 4; ++i)
    if (i != kept) c.main.Operation.at(i).SetVisible(false);
}

void StandingOwnSize(Client& c) {
  const auto size = table::ScaledTileSize(c, StandingHandSize, 0);
  c.table.TileW[0] = size.w;
  c.table.TileH[0] = size.h;
}

void Press(Client& c, int index) {
  auto& p = c.play;
  // PlayMode rises and the marks are cleared before anything is sent, so a second click on the
  // same offer ends here.
  if (!c.core.LoggedIn || p.OfferedActions.at(index) < 2 || p.PlayMode > 0) return;
  p.PlayMode = 2;
  p.OfferedActions.fill(0);
  LoadIdle(c, index);
  if (index < Pass) StopTurnClock(c);
  StandingOwnSize(c);
  p.TimeoutCount = 0;
  const auto& own = c.table.Players[0];
  switch (index) {
    case Chow:
      p.PlayMode = 1;
      p.MayDiscard = false;
      HideButtonsBut(c, Chow);
      shell::PlayVoiceClip(c, 0, QStringLiteral("01.wav"));
      ShowChowOptions(c, EntryAt(c.table.Players[0], NewestOwnEntry(c)).Code);
      break;
    case Pung:
      p.PlayMode = 1;
      p.MayDiscard = false;
      HideButtonsBut(c, -1);
      shell::PlayVoiceClip(c, 0, QStringLiteral("02.wav"));
      SendPung(c, p.LastDiscardTile);
      break;
    case Kong:
      p.PlayMode = 1;
      p.MayDiscard = false;
      HideButtonsBut(c, Kong);
      // Four equal tiles must stand together for the search.
      if (p.ClaimFlags & 0x20) core::SortHand(c, 0, own.ConcealedCount);
      ShowKongOptions(c);
      break;
    case Win:
      p.MayDiscard = false;
      SendWin(c);
      HideButtonsBut(c, -1);
      break;
    default:
      p.PlayMode = 1;
      HideButtonsBut(c, -1);
      // With 14 concealed tiles 12 % 3 is 0: a discard is still due after the pass, so the clock
      // runs on. With 13 the remainder is 2 and the clock stops.
      if ((own.ConcealedCount - 2) % 3 != 0) StopTurnClock(c);
      if (!p.ResponseSent) SendPass(c);
      break;
  }
  for (int i = 0; i <= 4; ++i) LoadIdle(c, i);
}

// Picture k of a picker shows own entry `entry` at 0.8 of the standing size.
void ShowOption(Client& c, platform::Image& option, int entry, double left, double top) {
  const auto& t = c.table;
  const int code = EntryAt(c.table.Players[0], entry).Code;
  if (const auto face = table::FaceOf(code))
    table::LoadGifResource(c, t.TileGifIds[table::TilePicture(table::SetOwnHand, *face)].toInt(),
                           QStringLiteral("GIF"), option);
  option.Move(left, top, 0.8 * t.TileW[0], 0.8 * t.TileH[0]);
  option.SetVisible(true);
  option.ZOrder(0);
  option.SetEnabled(true);
}

// The values are the offer's bits 4 to 6, so one constant both tests ClaimFlags and selects the
// request.
enum KongKind { AddedKong = 0x40, KongOnDiscard = 0x10, ConcealedKong = 0x20 };

void SendKong(Client& c, int kind, int entry) {
  if (kind == AddedKong) return SendAddedKong(c, entry);
  if (kind == KongOnDiscard) return SendKongOnDiscard(c, entry);
  SendConcealedKong(c, entry);
}

}  // namespace

void Operation_Click(Client& c, int index) {
  shell::HideChatWindows(c);
  if (index < 0 || index > 4) return;
  Press(c, index);
}

void ShowChowOptions(Client& c, int tile) {
  auto& p = c.play;
  table::LoadTileSize(c, {{{48, 78}, {35, 66}, {37, 50}, {35, 66}}});
  const auto& own = c.table.Players[0];
  // Code 0x25 is suit 2, rank 5.
  const int suit = (tile / 16) & 15, r = tile & 15;
  // The search ends one short of the run's final entry, so that entry is not offered as one of the
  // two tiles.
  const int cs = own.ConcealedStart, last = cs + own.ConcealedCount - 2;
  // The two tiles are found by their codes: a copy of the marked tile stands first in the
  // hand, out of its suit's rank order. With two of a rank, the later entry is taken.
  std::array<int, 10> entryOfRank;
  entryOfRank.fill(-1);
  for (int k = cs; k <= last; ++k) {
    const int code = EntryAt(c.table.Players[0], k).Code;
    const int rank = code & 15;
    if (((code / 16) & 15) == suit && rank >= 1 && rank <= 9) entryOfRank[rank] = k;
  }
  auto holds = [&](int rank) { return rank >= 1 && rank <= 9 && entryOfRank[rank] >= 0; };
  auto entryOf = [&](int rank) { return entryOfRank[rank]; };
  int n = 0;
  // The first option fills places 0 and 1, the second 2 and 3. Chi is numbered the same way, which
  // lets Chi_Click find the option as index / 2.
  auto add = [&](int a, int b) {
    p.ChowOptions[2 * n] = entryOf(a);
    p.ChowOptions[2 * n + 1] = entryOf(b);
    ++n;
  };
  if (r == 3 && holds(1) && holds(2)) add(1, 2);
  if (r == 7 && holds(8) && holds(9)) add(8, 9);
  if (r > 1 && r < 9 && holds(r - 1) && holds(r + 1)) add(r - 1, r + 1);
  if (n == 1) {
    c.main.Operation.at(0).SetVisible(false);
    return SendChow(c, p.ChowOptions[0], p.ChowOptions[1]);
  }
  const auto& chow = c.main.Operation.at(0);
  const auto& pung = c.main.Operation.at(1);
  // Odd k is the right-hand tile of its pair and each option sits a row above the last: k = 3
  // lands 0.8 tile widths right and one row up.
  for (int k = 0; k < 2 * n; ++k) {
    const double h = 0.8 * c.table.TileH[0];
    ShowOption(c, c.main.Chi.at(k), p.ChowOptions[k],
               pung.Left() + 0.8 * c.table.TileW[0] * (k % 2), chow.Top() - h * (k / 2));
  }
  RestartClockForPicker(c);
}

void Chi_Click(Client& c, int index) {
  auto& p = c.play;
  if (p.PlayMode == 3 || index < 0 || index > 5 || !c.main.Chi.at(index).Visible()) return;
  const int j = index / 2;
  // Moves the chosen pair to the front: a click on Chi(3) gives j = 1, so places 2 and 3 are
  // copied to 0 and 1.
  p.ChowOptions[0] = p.ChowOptions[2 * j];
  p.ChowOptions[1] = p.ChowOptions[2 * j + 1];
  StopTurnClock(c);
  SendChow(c, p.ChowOptions[0], p.ChowOptions[1]);
  for (auto& option : c.main.Chi) {
    option.SetEnabled(false);
    option.SetVisible(false);
  }
  c.main.Operation.at(0).SetVisible(false);
}

void ShowKongOptions(Client& c) {
  auto& p = c.play;
  auto& own = c.table.Players[0];
  const int cs = own.ConcealedStart, end = cs + own.ConcealedCount;
  int n = 0, firstKind = 0;
  auto add = [&](int entry, int kind) {
    if (n >= 5) return;  // the picker has five places
    // One kind is enough, because only the first option is sent from here; Gang_Click works out
    // the kind of a clicked one again from the hand.
    if (n == 0) firstKind = kind;
    p.KongOptions[n] = entry;
    ++n;
  };
  auto code = [&](int k) { return EntryAt(own, k).Code; };
  if (p.ClaimFlags & AddedKong)
    for (int m = 1; m <= own.TileCount - 5; m += 3) {
      // State 3 is what SendPung writes, so only a pung can grow into an added kong. Melds start
      // three entries apart from entry 1, and CopyToMeld puts the next at TileCount - 2, which
      // makes TileCount - 5 the last start to look at: a TileCount of 6 checks entry 1 alone.
      if (EntryAt(own, m).State != 3) continue;
      for (int k = cs; k < end; ++k)
        if (code(k) == code(m)) {
          add(k, AddedKong);
          break;
        }
    }
  // Comparing the two ends of a group is enough only while equal tiles stand together. The bound
  // keeps j + 2 inside the run, and the search stops at the first match because there is one
  // discard to claim.
  if (p.ClaimFlags & KongOnDiscard)
    for (int j = cs; j <= end - 3; ++j)
      if (code(j) == code(j + 2) && code(j) == p.LastDiscardTile) {
        add(j, KongOnDiscard);
        break;
      }
  // There is no break here, since a hand may hold several sets of four.
  if (p.ClaimFlags & ConcealedKong)
    for (int j = cs; j <= end - 4; ++j)
      if (code(j) == code(j + 3)) add(j, ConcealedKong);

  if (p.PlayMode == 3) {
    if (n > 0) SendKong(c, firstKind, p.KongOptions[0]);
    return;
  }
  if (n == 1) {
    // One kong found: it goes out once, as the kind it was found as.
    c.main.Operation.at(2).SetVisible(false);
    SendKong(c, firstKind, p.KongOptions[0]);
    shell::PlayVoiceClip(
        c, 0, firstKind == ConcealedKong ? QStringLiteral("04.wav") : QStringLiteral("03.wav"));
    return;
  }
  for (int i : {0, 1, 3, 4}) c.main.Operation.at(i).SetVisible(false);
  const auto& chow = c.main.Operation.at(0);
  for (int k = 0; k < n; ++k)
    ShowOption(c, c.main.Gang.at(k), p.KongOptions[k], c.main.Operation.at(3).Left(),
               chow.Top() - 0.8 * c.table.TileH[0] * k);
  RestartClockForPicker(c);
}

void Gang_Click(Client& c, int index) {
  auto& p = c.play;
  if (p.PlayMode == 3 || index < 0 || index > 4 || !c.main.Gang.at(index).Visible()) return;
  for (auto& option : c.main.Gang) {
    option.SetEnabled(false);
    option.SetVisible(false);
  }
  HideButtonsBut(c, -1);
  StopTurnClock(c);
  auto& own = c.table.Players[0];
  const int k = p.KongOptions[index];
  const int end = own.ConcealedStart + own.ConcealedCount;
  auto code = [&](int e) { return EntryAt(own, e).Code; };
  auto voice = [&] { shell::PlayVoiceClip(c, 0, QStringLiteral("03.wav")); };
  auto choose = [&](int kind) {
    p.KongOptions[0] = k;
    SendKong(c, kind, k);
  };
  if (p.ClaimFlags & AddedKong) {
    // The kong is announced before its kind is known, whatever is sent after.
    voice();
    // Single means that the next entry differs or, at the end of the run, that the one before
    // does. Otherwise the tests for four and three equal tiles decide.
    const bool single =
        (k + 1 < end && code(k + 1) != code(k)) || (k == end - 1 && code(k - 1) != code(k));
    if (single) return choose(AddedKong);
  }
  // Four is tested before three, because a set of four also passes the three-tile test and could
  // go out as a kong on the discard.
  if (k + 3 < end && (p.ClaimFlags & ConcealedKong) && code(k + 3) == code(k)) {
    voice();
    return choose(ConcealedKong);
  }
  if (k + 2 < end && (p.ClaimFlags & KongOnDiscard) && code(k + 2) == code(k)) {
    voice();
    return choose(KongOnDiscard);
  }
}

}  // namespace play
