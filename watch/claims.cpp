/*
 * Shows a claim on a watched table: first the bubble, word and voice, then the tiles moving into
 * the meld. WatchApplyClaim is the way in and picks a helper by the kind of claim. A seat's Tiles
 * array holds its melds and, from ConcealedStart, its concealed row; a new meld fills entries
 * TileCount - 2 to TileCount, after which TileCount grows by 3. The helpers keep these entries and
 * counts in step with the images they move, because the next claim starts from both.
 */
#include "watch/claims.h"

#include "app/client.h"
#include "core/commands.h"
#include "core/general.h"
#include "play/claim_results.h"
#include "play/meld_results.h"
#include "play/tile_faces.h"
#include "play/win_results.h"
#include "shell/sound.h"
#include "shell/voice.h"
#include "table/picture_resources.h"
#include "table/tile_pictures.h"
#include "table/tile_sizes.h"
#include "watch/deal_draw.h"
#include "watch/pace.h"
#include "watch/side_stacking.h"

namespace watch {

namespace {

using table::Player;

constexpr int RedDragon = 0x15;
constexpr double BubbleSeconds = 2.0;

struct ClaimWord {
  int picture;  // entry of ClaimWordGifIds, -1 none
  const char* voice;
};

// t2 matters only for an added kong. The red dragon is tested before the wild tile, in the same
// order as in ApplyAddedKong, so word and stack agree even if one tile is both.
ClaimWord WordOf(Client& c, int op, int t2) {
  switch (op) {
    case core::OpChow:
      return {0, nullptr};
    case core::OpPung:
      return {1, "02.wav"};
    case core::OpKong:
      return {2, "03.wav"};
    case core::OpConcealedKong:
      return {3, "06.wav"};
    case core::OpAddedKong:
      if (t2 == RedDragon) return {4, "04.wav"};
      if (t2 == c.table.WildTile) return {5, "05.wav"};
      return {6, "03.wav"};
    case core::OpWin:
      return {7, "09.wav"};
    default:
      return {-1, nullptr};
  }
}

// Needs rel from 1 to 3, since Speak is indexed by rel - 1. It hides the bubble again after the
// pause, so the caller moves the tiles only once the announcement is over.
void Announce(Client& c, int op, int rel, int t2) {
  auto& m = c.main;
  platform::Image& bubble = m.Speak.at(rel - 1);
  const ClaimWord word = WordOf(c, op, t2);
  if (op > core::OpPass && word.picture >= 0) {
    play::PlaceClaimBubble(c, rel, bubble);
    m.Words.Move(bubble.Left() + 0.17 * bubble.Width(), bubble.Top() + 0.24 * bubble.Height());
    bubble.SetVisible(true);
    m.Words.SetVisible(true);
    // The bubble is raised before the words, or it would cover them.
    bubble.ZOrder(0);
    m.Words.ZOrder(0);
    table::LoadGifResource(c, c.table.ClaimWordGifIds[word.picture].toInt(), QStringLiteral("GIF"),
                           m.Words);
  }
  if (c.shell.SoundOn) {
    // A claim without a clip still ends the sound that was playing.
    shell::PlayWaveFile(
        c, word.voice ? shell::VoiceClipPath(c, rel, QString::fromLatin1(word.voice)) : QString(),
        false);
    shell::SetWaveVolume(c, 3000);
  }
  PauseUnlessBehind(c, BubbleSeconds);
  bubble.SetVisible(false);
  m.Words.SetVisible(false);
}

// The claimed discard leaves its discarder's row: the cursor goes back to its place.
// Nothing is taken when the view cannot tell whose row holds the last discard.
int TakeClaimedDiscard(Client& c) {
  auto& w = c.watch;
  // The flag makes this work once per discard: a second call returns -1 and leaves the cursor and
  // the right seat's count alone.
  if (!w.LastDiscardKnown) return -1;
  w.LastDiscardKnown = false;  // a tile leaves its row once
  const int d = c.play.LastDiscardRel & 3;
  Player& discarder = c.table.Players[d];
  discarder.DiscardX = w.LastDiscardX;
  discarder.DiscardY = w.LastDiscardY;
  if (d == 3 && c.table.RightDiscardCount > 0) --c.table.RightDiscardCount;
  return c.table.LastDiscardImage;
}

void Place(Client& c, int image, double x, double y, int rel) {
  if (platform::Image* img = play::TileImage(c, image))
    img->Move(x, y, c.table.TileW[rel], c.table.TileH[rel]);
}

void ZOrder(Client& c, int image, int position) {
  if (platform::Image* img = play::TileImage(c, image)) img->ZOrder(position);
}

void ShowFaceOf(Client& c, int image, int rel, int code) {
  if (play::TileImage(c, image)) play::ShowTileFace(c, image, rel, code);
}

void ShowBack(Client& c, int image, int rel) {
  if (play::TileImage(c, image))
    core::ShowTilePicture(c, image, table::TilePicture(rel, table::LyingBack));
}

// Meld entry k at its place in front of seat `rel`, meld size.
void LayMeldEntry(Client& c, int rel, int k, bool toFront) {
  // k is the entry's index in Tiles and also its distance from HandX or HandY in tile steps. Seat
  // 0's row runs right, seat 1's down, seat 2's left and seat 3's up. With w 40 and ScaleX 1,
  // entry 3 of seat 0 lies 3 * 38 = 114 right of HandX. Side rows also shift 5 left per entry and
  // overlap by 17, so their stacking order shows.
  const Player& p = c.table.Players[rel];
  const double sx = c.table.ScaleX, sy = c.table.ScaleY;
  const int w = c.table.TileW[rel], h = c.table.TileH[rel];
  const int image = p.Tiles[k].ImageIndex;
  switch (rel) {
    case 0:
      Place(c, image, p.HandX + k * (w - 2 * sx), p.HandY, rel);
      if (toFront) ZOrder(c, image, 0);
      break;
    case 1:
      Place(c, image, p.HandX - 5 * k * sx, p.HandY + k * (h - 17 * sy), rel);
      ZOrder(c, image, 0);
      break;
    case 2:
      Place(c, image, p.HandX - k * w, p.HandY, rel);
      break;
    default:
      Place(c, image, p.HandX - 5 * k * sx - 10 * sx, p.HandY - k * (h - 17 * sy), rel);
      ZOrder(c, image, 1);
      break;
  }
}

// A hand tile of entry `slot` moves to its place in the row, at the dealt hand size.
void PlaceHandTile(Client& c, int rel, int slot) {
  platform::Image* img = play::EntryImage(c, rel, slot);
  if (!img) return;
  // The meld size was loaded before the claim was applied, so the hand's width is worked out here
  // instead of read from TileW.
  const table::TileSize hand = table::ScaledTileSize(c, play::StandingHandSize, rel);
  const HandPlace at = WatchHandPlace(c, rel, slot, hand.w);
  img->Move(at.x, at.y);
}

void ApplyChowOrPung(Client& c, int rel, int op, const std::array<int, 3>& t) {
  Player& p = c.table.Players[rel];
  const int tc = p.TileCount, cs = p.ConcealedStart, cc = p.ConcealedCount;
  // Three concealed tiles are needed: two join the meld and the third moves to the end of the row.
  // That is why the check reaches cs + cc, one entry past the row.
  if (cc < 3 || !play::EntriesFit(tc - 2, tc) || !play::EntriesFit(cs, cs + cc)) return;
  const int discard = TakeClaimedDiscard(c);
  p.Tiles[tc - 2] = p.Tiles[cs];
  p.Tiles[tc - 1] = p.Tiles[cs + 1];
  p.Tiles[tc].ImageIndex = static_cast<int16_t>(discard);
  if (op == core::OpPung)
    for (int k = 0; k < 3; ++k) {
      // FindPung looks for this state and code when a fourth tile is added later; a chow leaves
      // both unset here.
      p.Tiles[tc - 2 + k].State = 3;
      p.Tiles[tc - 2 + k].Code = static_cast<int16_t>(t[k]);
    }
  // The row must start 3 entries later to keep its distance from the melds, but only 2 tiles left
  // it. Moving the third to the end closes the gap: 13 tiles from cs become 11 from cs + 3, ending
  // at cs + cc.
  p.Tiles[cs + cc] = p.Tiles[cs + 2];
  p.ConcealedCount = static_cast<int16_t>(cc - 2);
  p.ConcealedStart = static_cast<int16_t>(cs + 3);
  for (int k = 0; k < 3; ++k) {
    LayMeldEntry(c, rel, tc - 2 + k, true);
    ShowFaceOf(c, p.Tiles[tc - 2 + k].ImageIndex, rel, t[k]);
  }
  p.TileCount = static_cast<int16_t>(tc + 3);
  // This is the entry cs + cc filled above, the only concealed tile whose place changed.
  if (rel != 0) PlaceHandTile(c, rel, p.ConcealedStart + p.ConcealedCount - 1);
}

void ApplyKong(Client& c, int rel, int op, const std::array<int, 3>& t) {
  auto& tv = c.table;
  Player& p = tv.Players[rel];
  const int tc = p.TileCount, cs = p.ConcealedStart, cc = p.ConcealedCount;
  const bool concealed = op == core::OpConcealedKong;
  if (cc < (concealed ? 4 : 3) || !play::EntriesFit(tc - 2, tc) ||
      !play::EntriesFit(cs, cs + cc - 1))
    return;
  tv.DrawFromHead = false;
  int fourth = -1;
  if (concealed) {
    // A concealed kong takes its fourth tile from the end of the row, the others from the discard.
    // The first three come from the front of the row either way.
    fourth = p.Tiles[cs + cc - 1].ImageIndex;
    tv.LastDiscardImage = fourth;
  } else {
    fourth = TakeClaimedDiscard(c);
  }
  p.Tiles[tc] = p.Tiles[cs];
  p.Tiles[tc - 1] = p.Tiles[cs + 1];
  p.Tiles[tc - 2] = p.Tiles[cs + 2];
  ZOrder(c, fourth, 0);
  p.ConcealedCount = static_cast<int16_t>(cc - 3);
  p.ConcealedStart = static_cast<int16_t>(cs + 3);
  for (int k = 0; k < 3; ++k) {
    const int entry = tc - 2 + k;
    LayMeldEntry(c, rel, entry, false);
    if (concealed)
      ShowBack(c, p.Tiles[entry].ImageIndex, rel);
    else
      ShowFaceOf(c, p.Tiles[entry].ImageIndex, rel, rel == 0 ? t[2] : t[k]);
  }
  const double sy = tv.ScaleY;
  if (platform::Image* top = play::TileImage(c, fourth)) {
    const platform::Image* middle = play::EntryImage(c, rel, tc - 1);
    top->Move(top->Left(), top->Top(), tv.TileW[rel], tv.TileH[rel]);
    // The fourth tile lies on the meld's middle one, raised by 18 scaled pixels. Seats 0, 1 and 3
    // read the middle image's position, so the three tiles must be laid first; seat 2 computes the
    // same x as LayMeldEntry does for entry tc - 1.
    if (rel == 0 && middle) top->Move(middle->Left(), p.HandY - 18 * sy);
    if ((rel == 1 || rel == 3) && middle) {
      top->Move(middle->Left(), middle->Top() - 18 * sy);
      top->ZOrder(0);
    }
    if (rel == 2) top->Move(p.HandX - (tc - 1) * tv.TileW[2], p.HandY - 18 * sy);
    // Of a concealed kong only seat 0's top tile shows its face; for the other seats all four lie
    // face down.
    if (concealed && rel != 0)
      ShowBack(c, fourth, rel);
    else
      ShowFaceOf(c, fourth, rel, t[2]);
  }
  p.TileCount = static_cast<int16_t>(tc + 3);
  // The fourth tile left the end of the row, so the start stays and only the count drops: 13 tiles
  // become 9 in all.
  if (concealed) --p.ConcealedCount;
}

// The left seat's and the right seat's special kongs record their images; the top seat's
// are never restacked.
void RecordSpecialKong(Client& c, int rel, int slot, int image) {
  if (rel != 2 && slot >= 0 && slot < 8)
    c.table.SpecialKongImages[rel][slot] = static_cast<int16_t>(image);
}

// The pung of `code` among the seat's melds, searched at their second entries.
int FindPung(const Player& p, int code) {
  // k steps over the first entries of the melds, and TileCount - 5 is that of the newest: a pung
  // laid at 2 to 4 raises TileCount from 4 to 7, and 7 - 5 = 2.
  for (int k = 2; k <= p.TileCount - 5 && k < 18; k += 3)
    if (p.Tiles[k].State == 3 && p.Tiles[k].Code == code) return k;
  return -1;
}

void ApplyAddedKong(Client& c, int rel, const std::array<int, 3>& t) {
  auto& tv = c.table;
  Player& p = tv.Players[rel];
  const int tc = p.TileCount, cs = p.ConcealedStart, cc = p.ConcealedCount;
  if (cc < 1 || !play::EntriesFit(tc - 2, tc - 2) || !play::EntriesFit(cs + cc - 1, cs + cc - 1))
    return;
  tv.DrawFromHead = false;
  // The last concealed tile is copied to the entry where the next meld will begin. TileCount stays
  // as it is, so that meld overwrites the copy; the image itself remains on the table.
  p.Tiles[tc - 2] = p.Tiles[cs + cc - 1];
  const int image = p.Tiles[tc - 2].ImageIndex;
  platform::Image* img = play::TileImage(c, image);
  if (img) {
    img->ZOrder(0);
    img->Move(img->Left(), img->Top(), tv.TileW[rel], tv.TileH[rel]);
  }
  --p.ConcealedCount;
  const int code = t[2];
  if (code == RedDragon && p.RedKongCount == 0) p.Tiles[0] = p.Tiles[tc - 2];
  if (!img) return;
  const double sx = tv.ScaleX, sy = tv.ScaleY;
  const int w = tv.TileW[rel], h = tv.TileH[rel];
  if (code == RedDragon) {
    const int n = p.RedKongCount;
    // Red dragons pile up at place 0 of the row and wild tiles at place 1, each 18 scaled pixels
    // above the one before: with n = 2 the third red dragon lies 36 up.
    img->Move(rel == 3 ? p.HandX - 10 * sx : p.HandX, p.HandY - 18 * n * sy);
    if (rel == 1) img->ZOrder(1);
    if (rel == 3) img->ZOrder(0);
    RecordSpecialKong(c, rel, n, image);
    ++p.RedKongCount;
  } else if (code == tv.WildTile) {
    const int m = p.WildKongCount;
    switch (rel) {
      case 0:
        img->Move(p.HandX + tv.TileW[0] - 2, p.HandY - 18 * m * sy);
        break;
      case 1:
        img->Move(p.HandX - 5 * sx, p.HandY + (h - 17 * sy) - 18 * m * sy);
        img->ZOrder(1);
        break;
      case 2:
        img->Move(p.HandX - w, p.HandY - 18 * m * sy);
        break;
      default:
        img->Move(p.HandX - 15 * sx, p.HandY - (h - 17) - 18 * m * sy);
        img->ZOrder(0);
        break;
    }
    // Wild kongs are recorded from slot 4 on, red dragon ones from slot 0.
    RecordSpecialKong(c, rel, 4 + m, image);
    ++p.WildKongCount;
  } else {
    const int k = FindPung(p, code);
    if (k < 0) return;  // no pung of it: the tile keeps its place and picture
    // The pung's middle entry, on which the added tile is laid: a pung starting at entry 5 gives
    // 6.
    const int j = k + 1;
    switch (rel) {
      case 0:
        img->Move(p.HandX + j * (w - 2 * sx), p.HandY - 18 * sy);
        break;
      case 1:
        img->Move(p.HandX - 5 * j * sx, p.HandY + j * (h - 17 * sy) - 17 * sy);
        break;
      case 2:
        img->Move(p.HandX - j * w, p.HandY - 18 * sy);
        break;
      default: {
        const platform::Image* under = play::EntryImage(c, rel, j);
        img->Move(under ? under->Left() : img->Left(), p.HandY - j * (h - 17 * sy) - 17 * sy);
        break;
      }
    }
  }
  ShowFaceOf(c, image, rel, code);
}

}  // namespace

void WatchApplyClaim(Client& c, int op, uint8_t seatBit, const std::array<int, 3>& tiles) {
  table::LoadTileSize(c, WatchMeldSize);
  const int rel = play::RelSeat(c, seatBit);
  // Seat 0's claims, and those applied before SnapshotDone is set, go through without bubble,
  // sound or pause.
  if (rel != 0 && c.watch.SnapshotDone) Announce(c, op, rel, tiles[2]);
  switch (op) {
    case core::OpChow:
    case core::OpPung:
      ApplyChowOrPung(c, rel, op, tiles);
      break;
    case core::OpKong:
    case core::OpConcealedKong:
      ApplyKong(c, rel, op, tiles);
      break;
    case core::OpAddedKong:
      ApplyAddedKong(c, rel, tiles);
      break;
    case core::OpWin:
      play::MarkFirstWinner(c, rel);
      break;
    default:
      break;
  }
  // Runs after every kind of claim, even when a helper returned early or a win moved no tile. It
  // must come last, as it works on the row the helpers have just changed.
  RestackSideRow(c, rel, true, op == core::OpAddedKong);
}

}  // namespace watch
