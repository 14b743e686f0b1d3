#include "table/marked_tile.h"

#include "app/client.h"
#include "core/general.h"
#include "core/lobby_link.h"
#include "platform/runtime_error.h"
#include "table/tile_pictures.h"
#include "table/tile_sizes.h"
#include "table/wall_arithmetic.h"

namespace table {

namespace {

// How far an upper tile stands above its stack's lower tile, by wall, in design pixels.
constexpr double StackRise[4] = {22, 20, 16, 20};

void Show(Client& c, int pos) {
  auto& t = c.table;
  const int side = WallOf(t.WallTail);
  const auto& tail = c.main.MJ_Image.at(t.WallTail);
  auto& image = c.main.MJ_Image.at(pos);
  const TileSize size = ScaledTileSize(c, WallTileSize, side);
  image.Move(tail.Left(), tail.Top() - StackRise[side] * t.ScaleY, size.w, size.h);
  // Without a marked tile from the hand set-up there is no face to show: the wall's back.
  const int face = FaceOf(t.MarkedTile).value_or(LyingBack);
  core::ShowTilePicture(c, pos, TilePicture(side, face));
  image.ZOrder(0);
  image.SetVisible(true);
}

}  // namespace

void ShowMarkedTile(Client& c, int pos) {
  try {
    Show(c, pos);
  } catch (const platform::RuntimeError&) {
    core::RestoreLobbyAndEnd(c);
  }
}

}  // namespace table
