#include "watch/seat_snapshot.h"

#include <algorithm>
#include <vector>

#include "app/client.h"
#include "core/general.h"
#include "play/meld_results.h"
#include "play/tile_faces.h"
#include "table/hand_sort.h"
#include "table/tile_pictures.h"
#include "table/tile_sizes.h"
#include "table/wall_arithmetic.h"
#include "watch/discard_rows.h"
#include "watch/side_stacking.h"
#include "watch/spectator_seats.h"

namespace watch {

namespace {

using table::Player;

constexpr int PairsOffset = 16;
constexpr int PairCount = 24;
constexpr int MeldKind = 0x20;
constexpr int HandKind = 0x10;
constexpr int RedDragon = 0x15;
constexpr int SpecialSlots = 4;  // per kind and seat

// The wall image the next restored tile takes.
int NextImage(const Client& c) { return table::WrapPos(c.table.WallHead + c.watch.RestoreTaken); }

struct Lists {
  std::vector<int16_t> melds;
  std::vector<int16_t> hand;
};

Lists SplitPairs(const core::Frame& raw) {
  Lists l;
  for (int i = 0; i < PairCount; ++i) {
    const int kind = raw[PairsOffset + 2 * i] & 0xF0;
    const auto code = static_cast<int16_t>(raw[PairsOffset + 2 * i + 1]);
    if (kind == MeldKind) l.melds.push_back(code);
    if (kind == HandKind) l.hand.push_back(code);
  }
  return l;
}

void ShowFace(Client& c, int image, int set, int code, int fallback) {
  const std::optional<int> face = table::FaceOf(code);
  core::ShowTilePicture(c, image, table::TilePicture(set, face.value_or(fallback)));
}

// Red dragons and the wild tile are laid aside beside the hand; true when `code` was.
bool LayAside(Client& c, int rel, int code) {
  auto& t = c.table;
  Player& p = t.Players[rel];
  const bool red = code == RedDragon;
  if (!red && code != t.WildTile) return false;
  const int k = red ? p.RedKongCount : p.WildKongCount;
  if (k < 0 || k >= SpecialSlots) return false;  // no slot left: shown among the melds
  const int image = NextImage(c);
  auto& img = c.main.MJ_Image.at(image);
  const int w = t.TileW[rel], h = t.TileH[rel];
  t.SpecialKongImages[rel][(red ? 0 : SpecialSlots) + k] = static_cast<int16_t>(image);
  if (red) {
    ++p.RedKongCount;
    img.Move(rel == 3 ? p.HandX - 10 : p.HandX, p.HandY - 18 * k, w, h);
    ShowFace(c, image, rel, RedDragon, table::LyingBack);
    img.ZOrder(rel == 1 ? 1 : 0);
    if (rel == 1 && p.RedKongCount > 1) img.ZOrder(0);
  } else {
    ++p.WildKongCount;
    switch (rel) {
      case 0:
        img.Move(p.HandX + w - 2, p.HandY - 18 * k, w, h);
        break;
      case 1:
        img.Move(p.HandX - 5, p.HandY + h - 17 - 18 * k, w, h);
        break;
      case 2:
        img.Move(p.HandX - w, p.HandY - 18 * k, w, h);
        break;
      default:
        img.Move(p.HandX - 15, p.HandY - (h - 17) - 18 * k, w, h);
        break;
    }
    ShowFace(c, image, rel, code, table::LyingBack);
    img.ZOrder(rel == 1 ? 1 : 0);
  }
  ++c.watch.RestoreTaken;
  return true;
}

void LayMelds(Client& c, int rel, std::vector<int16_t>& melds) {
  auto& t = c.table;
  Player& p = t.Players[rel];
  for (size_t i = 0; i < melds.size();) {
    if (LayAside(c, rel, melds[i]))
      melds.erase(melds.begin() + static_cast<long>(i));
    else
      ++i;
  }
  table::SortTileCodes(melds);
  const int m = static_cast<int>(melds.size());
  const int t0 = p.TileCount;
  // A tile of three or four equal codes belongs to a pung or a kong.
  auto inPung = [&](int i) { return std::count(melds.begin(), melds.end(), melds[i]) >= 3; };

  const int w = t.TileW[rel], h = t.TileH[rel];
  for (int i = 0; i < m; ++i) {
    const int e = p.TileCount;
    const bool fourth = i >= 3 && melds[i] == melds[i - 3];
    // Each meld takes the entries TileCount - 2 to TileCount, as the melds the seat claims
    // later do, so that those go on after these and an added kong finds its pung.
    const int entry = e - 2;
    // A meld tile past the record's entries has no place: the rest of the melds are left out.
    if (!fourth && !play::EntriesFit(entry, entry)) break;
    const int image = NextImage(c);
    auto& img = c.main.MJ_Image.at(image);
    switch (rel) {
      case 0:
        img.Move(p.HandX + (e - 2) * (w - 2), p.HandY, w, h);
        break;
      case 1:
        img.Move(p.HandX - 5 * e + 10, p.HandY + (e - 2) * (h - 17), w, h);
        break;
      case 2:
        img.Move(p.HandX - (e - 2) * w, p.HandY, w, h);
        break;
      default:
        img.Move(p.HandX - 5 * e, p.HandY - (e - 2) * (h - 17), w, h);
        break;
    }
    ShowFace(c, image, rel, melds[i], table::LyingBack);
    if (rel == 0 || rel == 1) img.ZOrder(0);
    if (rel == 3) img.ZOrder(1);
    if (fourth) {
      // The kong's fourth tile lies on its second, the image two wall places back.
      const auto& second = c.main.MJ_Image.at(table::WrapPos(image - 2));
      img.Move(second.Left(), second.Top() - 17);
      img.ZOrder(0);
    } else {
      p.Tiles[entry].ImageIndex = static_cast<int16_t>(image);
      p.Tiles[entry].Code = melds[i];
      if (inPung(i)) p.Tiles[entry].State = 3;
      ++p.TileCount;
    }
    ++c.watch.RestoreTaken;
  }
  // The concealed run begins after the entries the melds took; a kong's fourth tile took
  // none.
  p.ConcealedStart = static_cast<int16_t>(p.ConcealedStart + (p.TileCount - t0));
}

void LayHand(Client& c, int rel, const std::vector<int16_t>& hand) {
  auto& t = c.table;
  Player& p = t.Players[rel];
  table::LoadTileSize(c, play::StandingHandSize);
  const int w = t.TileW[rel], h = t.TileH[rel];
  // A seated player's own hand is his to see; a spectator sees backs everywhere.
  const bool ownFaces = rel == 0 && !c.core.start.WatchMode;
  for (const int16_t code : hand) {
    const int e = p.ConcealedStart + p.ConcealedCount;
    if (!play::EntriesFit(e, e)) break;  // more tiles than the record holds
    ++p.ConcealedCount;
    const int image = NextImage(c);
    p.Tiles[e].ImageIndex = static_cast<int16_t>(image);
    p.Tiles[e].Code = code;
    auto& img = c.main.MJ_Image.at(image);
    switch (rel) {
      case 0:
        img.Move(p.HandX + e * w, p.HandY, w, h);
        break;
      case 1:
        img.Move(p.HandX - 5 * e, p.HandY + e * w / 2.0, w, h);
        img.ZOrder(0);
        break;
      case 2:
        img.Move(p.HandX - e * w, p.HandY, w, h);
        break;
      default:
        img.Move(p.HandX - 5 * (e + 1), p.HandY - (e + 1) * w / 2.0, w, h);
        img.ZOrder(1);
        break;
    }
    if (ownFaces)
      ShowFace(c, image, table::SetOwnHand, code, table::StandingBack);
    else
      core::ShowTilePicture(c, image, table::TilePicture(rel, table::StandingBack));
    ++c.watch.RestoreTaken;
  }
}

void CompleteSnapshot(Client& c) {
  auto& t = c.table;
  auto& w = c.watch;
  t.SeatMsgCount = 0;
  const bool tailStackWhole = (135 - w.TailTaken) % 2 == 0;
  t.WallTail = table::WrapPos(t.WallTail + w.TailTaken + (tailStackWhole ? 1 : 3));
  const int first = table::WrapPos(t.WallHead + w.WallTaken);
  for (int pos = first, n = 0; n < table::WallPositions; pos = table::WrapPos(pos + 1), ++n) {
    core::ShowTilePicture(c, pos, table::TilePicture(table::WallOf(pos), table::LyingBack));
    if (pos == t.WallTail) break;
  }
  if (tailStackWhole) {
    const int under = table::WrapPos(t.WallTail + 1);
    core::ShowTilePicture(c, under, table::TilePicture(table::WallOf(under), table::LyingBack));
  } else {
    c.main.MJ_Image.at(table::WrapPos(t.WallTail - 1)).SetVisible(false);
  }
  ++w.RestoreTaken;  // one wall place lies between the hands and the discards
  RestoreDiscards(c);
  t.WallHead = first;
  w.SnapshotDone = true;
}

}  // namespace

void ApplySeatSnapshot(Client& c) {
  auto& t = c.table;
  auto& w = c.watch;
  const auto& f = c.core.frames;
  const int rel = play::RelSeat(c, f.info.Seat);
  w.DiscardCounts[rel] = f.info.B;
  if (++t.SeatMsgCount == 1) {
    w.WallTaken = f.info.value[1];
    w.TailTaken = f.info.value[3];
    // A snapshot lays its tiles from the draw position of its own hand, whatever an
    // earlier snapshot of this process used or the wall's cursors have moved since.
    w.RestoreTaken = 0;
    MarkDealerAndWall(c);
  }
  w.WallTaken = std::max<int>(w.WallTaken, f.info.value[1]);
  w.TailTaken = std::min<int>(w.TailTaken, f.info.value[3]);

  Lists lists = SplitPairs(f.RecvRaw);
  table::LoadTileSize(c, WatchMeldSize);
  LayMelds(c, rel, lists.melds);
  LayHand(c, rel, lists.hand);
  RestackSideRow(c, rel, false, true);
  if (t.SeatMsgCount == 4) CompleteSnapshot(c);
}

void RestoreDiscards(Client& c) {
  auto& t = c.table;
  auto& w = c.watch;
  table::LoadTileSize(c, table::WallTileSize);
  int lastRel = -1;
  int seatsLaid = 0;
  for (int rel = 0; rel < 4; ++rel) {
    bool laid = false;
    for (int n = 0; n < w.DiscardCounts[rel]; ++n) {
      // The wall that is left starts at WallHead + WallTaken: its first image stays there.
      if (w.RestoreTaken >= w.WallTaken) break;
      const int image = NextImage(c);
      ++w.RestoreTaken;
      t.LastDiscardImage = image;
      core::ShowTilePicture(c, image, table::TilePicture(rel, table::LyingBack));
      LayOnDiscardRow(c, rel, image);
      lastRel = rel;
      laid = true;
    }
    seatsLaid += laid ? 1 : 0;
  }
  // The rows are laid seat by seat, not in the order the tiles were discarded: only a
  // single seat's row tells whose discard came last.
  w.LastDiscardKnown = seatsLaid == 1;
  if (w.LastDiscardKnown) c.play.LastDiscardRel = lastRel;
}

}  // namespace watch
