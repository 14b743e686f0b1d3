/*
 * Turns a reported discard into sound and picture. OnDiscard reads the frame's flags and passes
 * the seat and tile to the spectator view or to ShowDiscard, which announces the tile and then
 * centres an image for it. BubbleNext carries the run mark between the two. A flight is only armed
 * here; CommitPendingFlight later moves the newest tile and shortens the hand.
 */
#include "play/discard_display.h"

#include "app/client.h"
#include "core/general.h"
#include "platform/runtime_error.h"
#include "play/tile_faces.h"
#include "shell/sound.h"
#include "shell/voice.h"
#include "table/picture_resources.h"
#include "table/tile_sizes.h"
#include "watch/discard_rows.h"

namespace play {

namespace {

constexpr int RunBubbleMark = 3;
constexpr int BalloonTicks = 40;

void ShowRunBalloon(Client& c, int rel) {
  c.play.BubbleOn[rel] = true;
  c.play.BubbleTicks[rel] = BalloonTicks;
  // Seat 1 uses Speak 3 and picture id 9; seat 0 never gets here.
  auto& balloon = c.main.Speak.at(rel + 2);
  table::LoadGifResource(c, c.table.BetBalloonGifIds[rel + 8].toInt(), QStringLiteral("GIF"),
                         balloon);
  balloon.SetVisible(true);
  balloon.ZOrder(0);
}

// The balloon and the voice are decoration: a failure here must not cost the discard.
void AnnounceDiscard(Client& c, int rel, int tile, bool runMark) {
  if (!c.shell.SoundOn) return;
  try {
    if (runMark && rel != 0) ShowRunBalloon(c, rel);
    shell::PlayDiscardVoice(c, rel, tile);
  } catch (const platform::RuntimeError&) {
  }
}

}  // namespace

void CentreOnTable(Client& c, int image, double w, double h, double centredW, double centredH) {
  const auto& table = c.main.Pic1;
  c.main.MJ_Image.at(image).Move((table.Width() - centredW) / 2, (table.Height() - centredH) / 2, w,
                                 h);
}

void ShowDiscard(Client& c, uint8_t seatBit, int tile) {
  auto& t = c.table;
  c.play.LastDiscardTile = tile;
  const int rel = RelSeat(c, seatBit);
  // The mark belongs to this discard alone, whether or not its balloon can be shown.
  const bool runMark = c.play.BubbleNext;
  c.play.BubbleNext = false;
  AnnounceDiscard(c, rel, tile, runMark);
  c.play.LastDiscardRel = rel;
  if (rel == 0) return;  // the own tile went to the middle when it was clicked

  table::LoadTileSize(c, table::WallTileSize);
  const double w = t.TileW[rel], h = t.TileH[rel];
  table::Player& p = t.Players[rel];
  const int cs = p.ConcealedStart, cc = p.ConcealedCount;
  // An empty hand must stop here, since cs + cc - 1 would name the entry before the run.
  if (cc < 1) throw platform::SubscriptOutOfRange();
  const int newest = EntryAt(p, cs + cc - 1).ImageIndex;
  const bool flight = c.play.FlightRequested && t.FlightEnabled;
  double centredW = w, centredH = h;
  if (flight) {
    auto& path = c.play.FlightPaths[rel];
    const auto& from = c.main.MJ_Image.at(newest);
    path.StartX = core::ToLayoutField(from.Left());
    path.StartY = core::ToLayoutField(from.Top());
    // With cc 13 and Rnd 0.5, k is 6. The factor cc - 1 keeps the newest tile, at offset 12, out
    // of the draw.
    const int k =
        static_cast<int>(static_cast<float>(c.sys.random.Rnd()) * static_cast<float>(cc - 1));
    t.LastDiscardImage = EntryAt(p, cs + k).ImageIndex;
    c.play.PendingFlight = {static_cast<int16_t>(rel), static_cast<int16_t>(newest),
                            static_cast<int16_t>(k), true};
    const auto& gap = c.main.MJ_Image.at(t.LastDiscardImage);
    path.EndX = core::ToLayoutField(gap.Left());
    path.EndY = core::ToLayoutField(gap.Top());
    // Centring as a wider tile shifts the image left by half the extra: at w 40 it lies 4 further
    // left, still drawn 40 wide.
    if (rel == 2) centredW = 1.2 * w;
  } else {
    t.LastDiscardImage = newest;
    if (rel == 1) {
      centredW = 1.1 * w;
      centredH = 1.1 * h;
    }
  }
  ShowTileFace(c, t.LastDiscardImage, rel, tile);
  CentreOnTable(c, t.LastDiscardImage, w, h, centredW, centredH);
  c.main.MJ_Image.at(t.LastDiscardImage).ZOrder(rel == 3 ? 1 : 0);
  // In a flight the newest tile stays in the hand until CommitPendingFlight lowers the count;
  // lowering it here too would lose a tile.
  if (!flight) --p.ConcealedCount;
}

void OnDiscard(Client& c) {
  if (c.shell.SoundOn) {
    shell::PlayWaveFile(c, c.shell.SoundFiles[shell::SoundDiscard], false);
    shell::SetWaveVolume(c, 3000);
  }
  auto& f = c.core.frames;
  // The mask is written back to the frame, so the spectator path and ShowDiscard both get the bare
  // seat bit.
  f.info.Seat &= 15;
  c.play.FlightRequested = f.RecvRaw[11] == 1;
  if (c.core.start.WatchMode) return watch::WatchShowDiscard(c, f.info.Seat, f.info.value[3]);
  if (f.RecvRaw[9] == RunBubbleMark) {
    c.play.BubbleNext = true;
    f.RecvRaw[9] = 0;
  }
  ShowDiscard(c, f.info.Seat, f.info.value[3]);
}

}  // namespace play
