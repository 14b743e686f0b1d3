/*
 * Turns mouse events on the tiles and the bare table into raised tiles, discards and passes.
 * Moving over an own tile raises it by Rise pixels, and its Top is the only record of that, so the
 * code recognises a raised tile by comparing Top with HandY. A press on a tile goes through
 * Discard, which settles an open prompt before the tile leaves and then closes the row. Moving
 * over the bare table undoes the hover effects of tiles, toolbar and stake buttons.
 */
#include "play/table_input.h"

#include "app/client.h"
#include "core/general.h"
#include "play/claim_buttons.h"
#include "play/claim_requests.h"
#include "play/own_discard.h"
#include "play/stake_choice.h"
#include "play/tile_faces.h"
#include "play/turn_controls.h"
#include "results/score_windows.h"
#include "shell/floating_windows.h"
#include "shell/hover.h"
#include "shell/player_card.h"
#include "shell/skin_frame.h"
#include "table/picture_resources.h"

namespace play {

namespace {

constexpr int Rise = 10;
constexpr int RightButton = 2;

bool RowLive(const Client& c) { return c.table.ButtonDown[2] && !c.core.start.WatchMode; }

void RestoreToolbar(Client& c) {
  auto& t = c.table;
  for (int i = 0; i <= 8; ++i) {
    if (!t.ButtonHover[i]) continue;
    t.ButtonHover[i] = false;
    // Maps a button to its normal picture: 0 and 1 give 0 and 2, button 2 has two normal pictures,
    // 4 and 6, and 3 to 8 give 8 to 18.
    const int normal = i < 2    ? 2 * i
                       : i == 2 ? (c.core.HandNo < 1 && c.shell.HoverReset ? 4 : 6)
                                : 2 * i + 2;
    table::LoadGifResource(c, t.ButtonGifIds[normal].toInt(), QStringLiteral("GIF"),
                           c.main.AnNiu.at(i));
  }
}

void Discard(Client& c, int index) {
  auto& p = c.play;
  auto& t = c.table;
  auto& own = t.Players[0];
  p.TimeoutCount = 0;
  p.PlayMode = 2;
  p.MayDiscard = false;
  StopTurnClock(c);
  // A prompt still unanswered is passed first, so the pass goes out ahead of the discard.
  if (!p.ResponseSent) SendPass(c);
  HideClaimButtons(c);
  const int slot = core::FindTileInHand(c, index);
  // The tile is sent out only from a hand of 3n + 2 tiles, such as 14, where (14 - 2) % 3 = 0.
  if ((own.ConcealedCount - 2) % 3 == 0) DiscardOwnEntry(c, slot);
  const auto size = table::ScaledTileSize(c, StandingHandSize, 0);
  t.TileW[0] = size.w;
  t.TileH[0] = size.h;
  // Close the row over the gap the tile left.
  const int last = own.ConcealedStart + own.ConcealedCount - 2;
  // ConcealedCount still includes the discarded tile here. With start 0, count 14 and slot 5,
  // entries 5 to 12 take over 6 to 13, and the sort below then covers the 13 that remain.
  for (int j = slot; j <= last; ++j) {
    EntryAt(own, j) = EntryAt(own, j + 1);
    c.main.MJ_Image.at(EntryAt(own, j).ImageIndex).Move(size.w * j + own.HandX, own.HandY);
  }
  core::SortHand(c, 0, own.ConcealedCount - 1);
  --own.ConcealedCount;
}

// The own playable tile under the pointer rises; the one raised before drops back.
void RaiseUnderPointer(Client& c, int index) {
  const auto& own = c.table.Players[0];
  auto& image = c.main.MJ_Image.at(index);
  // A tile higher than the raised position does not stand in the own row, so it gets the plain
  // pointer.
  if (image.Top() < own.HandY - Rise || !RowLive(c) || !core::IsTileInHand(c, index)) {
    image.SetMousePointer(platform::vbDefault);
    return;
  }
  image.SetMousePointer(platform::vbCustom);
  if (image.Top() != own.HandY) return;
  for (int k = own.ConcealedStart; k < own.ConcealedStart + own.ConcealedCount; ++k) {
    auto& other = c.main.MJ_Image.at(own.Tiles.at(k).ImageIndex);
    if (other.Top() == own.HandY - Rise) other.SetTop(own.HandY);
  }
  image.SetTop(own.HandY - Rise);
}

// A raised tile stays up while the pointer is on it or just below it.
void LowerRaisedTile(Client& c, double x, double y) {
  if (!RowLive(c)) return;
  auto& own = c.table.Players[0];
  // Keeps the run within the eighteen entries, as EntryAt throws beyond 17: start 4 with count 15
  // is cut to 14.
  if (own.ConcealedStart + own.ConcealedCount - 1 > 17)
    own.ConcealedCount = static_cast<int16_t>(18 - own.ConcealedStart);
  for (int k = own.ConcealedStart; k < own.ConcealedStart + own.ConcealedCount; ++k) {
    auto& image = c.main.MJ_Image.at(EntryAt(own, k).ImageIndex);
    if (image.Top() != own.HandY - Rise) continue;
    // The added Rise covers the strip the tile left when it rose; without it, a pointer at the
    // tile's lower edge would make it drop at once.
    const bool over = image.Left() < x && x < image.Left() + image.Width() && image.Top() < y &&
                      y < image.Top() + image.Height() + Rise;
    if (over) continue;
    image.SetTop(own.HandY);
    return;
  }
}

}  // namespace

void MJ_Image_MouseMove(Client& c, int index) {
  RaiseUnderPointer(c, index);
  RestoreChoiceHover(c);
}

void MJ_Image_MouseDown(Client& c, int index) {
  shell::HideChatWindows(c);
  const auto& p = c.play;
  // In PlayMode 3 the client is already answering by itself, so a click must not discard as well.
  if (p.PlayMode == 3 || !c.core.LoggedIn || !core::IsTileInHand(c, index) || !p.MayDiscard) return;
  Discard(c, index);
}

void Pic1_MouseMove(Client& c, double x, double y) {
  RestoreToolbar(c);
  shell::RestoreTitleButtons(c);
  shell::RestoreBank(c);
  shell::HidePlayerCard(c);
  LowerRaisedTile(c, x, y);
  RestoreChoiceHover(c);
}

void Pic1_MouseDown(Client& c, int button) {
  results::HideResultWindows(c);
  shell::HideChatWindows(c);
  // Entry 4 of the offer must be open and unanswered; the right click then acts as a press of that
  // button.
  if (button == RightButton && c.play.OfferedActions[4] == 2 && !c.play.ResponseSent)
    Operation_Click(c, 4);
}

}  // namespace play
