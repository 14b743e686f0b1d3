/*
 * Animates a throw whose result the caller already has: random numbers choose only the tumbling
 * frames. RollDice makes the values valid before ThrowPair, which uses each value less one as a
 * picture index.
 */
#include "table/dice.h"

#include "app/client.h"
#include "core/general.h"
#include "shell/sound.h"

namespace table {

namespace {

constexpr int FirstTumbleFrame = 6;  // SZ_Image 0-5 are the faces, 6-15 the tumbling frames

void ShowFrame(Client& c, int die, int store) {
  c.main.Sai_Image.at(die).SetPicture(c.main.SZ_Image.at(store).GetPicture());
}

void ThrowPair(Client& c, int16_t first, int16_t second) {
  auto& rnd = c.sys.random;
  // Gives 20 to 24, and the inclusive loop shows one frame more, 21 to 25.
  const int frames = static_cast<int>(rnd.Rnd() * 5) + 20;
  for (int k = 0; k <= frames; ++k) {
    ShowFrame(c, 0, static_cast<int>(rnd.Rnd() * 10) + FirstTumbleFrame);
    ShowFrame(c, 1, static_cast<int>(rnd.Rnd() * 10) + FirstTumbleFrame);
    core::WaitSeconds(c, 0.002);
  }
  ShowFrame(c, 0, first - 1);
  ShowFrame(c, 1, second - 1);
  core::SleepSeconds(c, 0.6);
}

}  // namespace

void RollDice(Client& c, std::array<int16_t, 4>& values, int count) {
  if (c.shell.SoundOn) shell::PlayWaveFile(c, c.shell.SoundFiles[shell::SoundDice], false);
  // Done for all four entries even when one pair is thrown; OnHandStart's BreakWall relies on the
  // corrected values.
  for (auto& v : values) v = DieValue(v);
  auto& dice = c.main.Sai_Image;
  dice.at(0).Move(400 * c.table.ScaleX, 344 * c.table.ScaleY);
  dice.at(1).Move(560 * c.table.ScaleX, 344 * c.table.ScaleY);
  dice.at(0).SetVisible(true);
  dice.at(1).SetVisible(true);
  ThrowPair(c, values[0], values[1]);
  if (count >= 2) ThrowPair(c, values[2], values[3]);
  dice.at(0).SetVisible(false);
  dice.at(1).SetVisible(false);
}

}  // namespace table
