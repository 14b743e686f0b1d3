/*
 * Borrows the first four wall images as a row centred in Pic1, turns a random one to the given
 * seat's wind, then hides them all, pausing the thread between the steps.
 */
#include "table/seat_draw.h"

#include "app/client.h"
#include "core/general.h"
#include "shell/sound.h"
#include "table/tile_pictures.h"

namespace table {

void ShowSeatDraw(Client& c, int seat) {
  if (c.shell.SoundOn) shell::PlayWaveFile(c, c.shell.SoundFiles[shell::SoundDraw], false);
  const int w = c.table.TileW[0], h = c.table.TileH[0];
  const double x0 = c.main.Pic1.Width() / 2 - 2 * w;
  const double y0 = static_cast<double>(core::RoundHalfEven(c.main.Pic1.Height() / 2 - h));
  for (int i = 0; i < 4; ++i) {
    c.main.MJ_Image.at(i).Move(x0 + i * w, y0, w, h);
    core::ShowTilePicture(c, i, TilePicture(SetBottom, StandingBack));
  }
  core::SleepSeconds(c, 0.5);
  // The winds of the own hand's set run East, South, West, North; seat index 0 is South.
  const int drawn = static_cast<int>(c.sys.random.Rnd() * 4);
  // Adding 1 and masking with 3 wraps the seat onto the wind order: seat 0 gives face 1, seat 3
  // gives face 0.
  core::ShowTilePicture(c, drawn, TilePicture(SetOwnHand, (seat + 1) & 3));
  core::SleepSeconds(c, 0.5);
  for (int i = 0; i < 4; ++i) c.main.MJ_Image.at(i).SetVisible(false);
}

}  // namespace table
