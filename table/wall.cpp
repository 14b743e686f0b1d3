#include "table/wall.h"

#include "app/client.h"
#include "core/general.h"
#include "core/lobby_link.h"
#include "platform/runtime_error.h"
#include "shell/sound.h"
#include "table/tile_pictures.h"
#include "table/wall_arithmetic.h"

namespace table {

namespace {

// Every image of a stack takes over the picture of the same layer of its wall's first
// stack, so a wall costs two picture loads.
void ShowLike(Client& c, int pos, int firstOfLayer) {
  auto& image = c.main.MJ_Image.at(pos);
  image.SetPicture(c.main.MJ_Image.at(firstOfLayer).GetPicture());
  image.SetVisible(true);
}

void Build(Client& c) {
  if (c.shell.SoundOn) shell::PlayWaveFile(c, c.shell.SoundFiles[shell::SoundShuffle], false);
  // The first stacks, lower tile first but on the right wall.
  const int firstStack[8] = {1, 0, 35, 34, 69, 68, 102, 103};
  for (int pos : firstStack) core::ShowTilePicture(c, pos, TilePicture(WallOf(pos), LyingBack));
  for (int s = 1; s <= 16; ++s) {
    for (int w = 0; w < 4; ++w) {
      const int upper = PositionsPerWall * w, lower = upper + 1;
      const bool upperFirst = w == 3;
      ShowLike(c, upperFirst ? upper + 2 * s : lower + 2 * s, upperFirst ? upper : lower);
      ShowLike(c, upperFirst ? lower + 2 * s : upper + 2 * s, upperFirst ? lower : upper);
    }
    core::WaitSeconds(c, 0.01);
  }
  core::PostLobbyMessage(c, core::LobbyHandBegins);
  auto& t = c.table;
  t.ReplacementDraws = 0;
  t.TailDrawCount = 0;
  t.MarkedReached = false;
  c.play.ChoiceHover = 0;
  c.play.PendingFlight = {};  // a flight of the last hand has no row to land in
}

}  // namespace

void BuildWalls(Client& c) {
  try {
    Build(c);
  } catch (const platform::RuntimeError&) {
    core::RestoreLobbyAndEnd(c);
  }
}

}  // namespace table
