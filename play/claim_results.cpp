/*
 * Shows at the table what a seat's claim did. OnClaim unpacks the message and hands it to the
 * watch code in watch mode; otherwise ApplyClaim turns the seat bit into a seat relative to the
 * own one, which is 0, announces the claim and passes it to the result function for its kind. The
 * side seats are stacked again last, once that function is done.
 */
#include "play/claim_results.h"

#include "app/client.h"
#include "core/commands.h"
#include "core/general.h"
#include "play/kong_results.h"
#include "play/meld_results.h"
#include "play/win_results.h"
#include "shell/voice.h"
#include "table/picture_resources.h"
#include "table/tail_slide.h"
#include "table/tile_sizes.h"
#include "watch/claims.h"

namespace play {

namespace {

constexpr int PatternOffset = 16;

struct ClaimWord {
  int op;
  int picture;  // entry of ClaimWordGifIds
  const char* voice;
};
// Red-dragon and wild-tile kongs arrive as added kongs and are announced as those.
constexpr ClaimWord ClaimWords[] = {
    {core::OpChow, 0, "01.wav"},      {core::OpPung, 1, "02.wav"},
    {core::OpKong, 2, "03.wav"},      {core::OpConcealedKong, 3, "04.wav"},
    {core::OpAddedKong, 6, "03.wav"}, {core::OpWin, 7, nullptr},
};

// Gives null for an op without a word, such as a pass, so callers have to test the result.
const ClaimWord* WordOf(int op) {
  for (const ClaimWord& w : ClaimWords)
    if (w.op == op) return &w;
  return nullptr;
}

bool IsKong(int op) {
  return op == core::OpKong || op == core::OpConcealedKong || op == core::OpAddedKong;
}

// Another seat's claim: its bubble with the claim word, its voice, and the bubble timer.
void Announce(Client& c, int op, int rel) {
  auto& m = c.main;
  platform::Image& bubble = m.Speak.at(rel - 1);
  const ClaimWord* word = WordOf(op);
  // The bubble only shows once its word is in it.
  const bool shown = op > 1 && word &&
                     table::LoadGifResource(c, c.table.ClaimWordGifIds[word->picture].toInt(),
                                            QStringLiteral("GIF"), m.Words);
  if (shown) {
    PlaceClaimBubble(c, rel, bubble);
    // Measured from the bubble, which must therefore be placed first: a bubble 100 wide puts the
    // word 17 from its left edge.
    m.Words.Move(bubble.Left() + 0.17 * bubble.Width(), bubble.Top() + 0.24 * bubble.Height());
    bubble.SetVisible(true);
    m.Words.SetVisible(true);
    bubble.ZOrder(0);
    // Raised after the bubble, or the bubble would cover the word.
    m.Words.ZOrder(0);
  } else if (op > 1) {
    m.Words.SetVisible(false);  // no word is left floating over a hidden bubble
  }
  if (word && word->voice) shell::PlayVoiceClip(c, rel, QString::fromLatin1(word->voice));
  if (op == core::OpWin) PlayPatternVoices(c, rel);

  auto& t = c.core.tasks;
  t.WordBubbleOn = true;
  // Counting again from 0 keeps ticks of an earlier bubble from shortening this one.
  t.WordBubbleTicks = 0;
  t.WordBubbleSeat = rel - 1;
  for (int i = 1; i <= 3; ++i)
    if (i != rel) m.Speak.at(i - 1).SetVisible(false);
}

// The side seats' standing tiles overlap: the left seat's lie in front, the right's behind.
void StackConcealedRun(Client& c, int rel) {
  if (rel != 1 && rel != 3) return;
  const table::Player& p = c.table.Players[rel];
  // Each picture goes to the very front or the very back in turn, so later entries cover earlier
  // ones on the left and lie beneath them on the right.
  for (int i = p.ConcealedStart; i < p.ConcealedStart + p.ConcealedCount; ++i)
    if (platform::Image* img = EntryImage(c, rel, i)) img->ZOrder(rel == 1 ? 0 : 1);
}

}  // namespace

void PlaceClaimBubble(Client& c, int rel, platform::Image& bubble) {
  const double sx = c.table.ScaleX, sy = c.table.ScaleY;
  const platform::Image& top = c.main.Tou.at(2);
  if (rel == 1) bubble.Move(8 * sx, 280 * sy);
  if (rel == 2) bubble.Move(top.Left(), top.Top() + top.Height());
  if (rel == 3) bubble.Move(936 * sx, 280 * sy);
}

void OnClaim(Client& c) {
  const core::MsgInfo& info = c.core.frames.info;
  const std::array<int, 3> tiles{info.value[1], info.value[2], info.value[3]};
  if (c.core.start.WatchMode) return watch::WatchApplyClaim(c, info.value[0], info.Seat, tiles);
  // The pattern bytes come from the raw frame, not from info.value, and are saved before
  // ApplyClaim starts on the win.
  if (info.value[0] == core::OpWin)
    for (int k = 0; k < 4; ++k)
      c.play.WinPatternBytes[k] = static_cast<uint8_t>(c.core.frames.RecvRaw[PatternOffset + k]);
  ApplyClaim(c, info.value[0], info.Seat, tiles);
}

void ApplyClaim(Client& c, int op, uint8_t seatBit, const std::array<int, 3>& tiles) {
  table::LoadTileSize(c, table::MeldTileSize);
  const int rel = core::RelSeatOf(c.table.Players[0].SeatBit, seatBit);
  const ClaimTiles t = MakeClaimTiles(tiles);
  if (IsKong(op)) table::SlideAfterKong(c);

  // The own chow, pung and kong are voiced at the click in claim_buttons.cpp, so here the own seat
  // gets only the pattern voices of a win.
  if (rel != 0)
    Announce(c, op, rel);
  else if (op == core::OpWin)
    PlayPatternVoices(c, 0);

  switch (op) {
    case core::OpChow:
      ApplyChowResult(c, rel, t);
      break;
    case core::OpPung:
      ApplyPungResult(c, rel, t);
      break;
    case core::OpKong:
    case core::OpConcealedKong:
      ApplyKongResult(c, rel, op, t);
      break;
    case core::OpAddedKong:
      ApplyAddedKongResult(c, rel, t);
      break;
    case core::OpWin:
      ApplyWinResult(c, rel);
      break;
    default:
      break;
  }
  StackConcealedRun(c, rel);
  // Has to follow StackConcealedRun, which has just raised the left seat's concealed run to the
  // front.
  if (rel == 1 && op == core::OpAddedKong) StackLeftSpecialKongs(c);
}

}  // namespace play
