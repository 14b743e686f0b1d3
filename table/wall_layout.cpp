#include "table/wall_layout.h"

#include "app/client.h"
#include "table/tile_sizes.h"
#include "table/wall_arithmetic.h"

namespace table {

namespace {

// Per wall, in design pixels: the first stack's upper tile, how far each lower tile lies
// below its upper tile, and the step from one stack's upper tile to the next one's; a
// step along the wall of +-1 tile width is given as `widths`.
struct WallShape {
  double left, top;
  double lowerDrop;
  int widths;
  double stepLeft, stepTop;
};
constexpr WallShape Walls[4] = {
    {809, 476, 22, -1, 0, 0},   // bottom: leftwards
    {164, 476, 20, 0, 4, -15},  // left: upwards
    {236, 192, 16, 1, 0, 0},    // top: rightwards
    {748, 192, 20, 0, 4, 15},   // right: downwards
};

class WallPlacer {
 public:
  explicit WallPlacer(Client& c) : c_(c), sx_(c.table.ScaleX), sy_(c.table.ScaleY) {}

  platform::Image& Tile(int pos) const { return c_.main.MJ_Image.at(pos); }

  void PlaceFirstStack(int w) {
    const WallShape& shape = Walls[w];
    Tile(PositionsPerWall * w).Move(shape.left * sx_, shape.top * sy_);
    PlaceLower(w, 0);
  }

  void PlaceStack(int w, int s) {
    const WallShape& shape = Walls[w];
    const auto& previous = Tile(PositionsPerWall * w + 2 * s - 2);
    Tile(PositionsPerWall * w + 2 * s)
        .Move(previous.Left() + shape.widths * previous.Width() + shape.stepLeft * sx_,
              previous.Top() + shape.stepTop * sy_);
    PlaceLower(w, s);
  }

 private:
  void PlaceLower(int w, int s) {
    const auto& upper = Tile(PositionsPerWall * w + 2 * s);
    Tile(PositionsPerWall * w + 2 * s + 1)
        .Move(upper.Left(), upper.Top() + Walls[w].lowerDrop * sy_);
  }

  Client& c_;
  double sx_, sy_;
};

void Front(WallPlacer& walls, int pos) { walls.Tile(pos).ZOrder(0); }
void Back(WallPlacer& walls, int pos) { walls.Tile(pos).ZOrder(1); }

}  // namespace

void LayOutWalls(Client& c) {
  LoadTileSize(c, WallTileSize);
  for (int pos = 0; pos < WallPositions; ++pos) {
    const int w = WallOf(pos);
    auto& tile = c.main.MJ_Image.at(pos);
    tile.SetWidth(c.table.TileW[w]);
    tile.SetHeight(c.table.TileH[w]);
  }
  WallPlacer walls(c);
  for (int w = 0; w < 4; ++w) {
    walls.PlaceFirstStack(w);
    if (w == 3) Front(walls, 102);
  }
  // Nearer stacks cover farther ones: the drawing order follows how the walls overlap.
  for (int s = 1; s <= 16; ++s) {
    walls.PlaceStack(0, s);
    Front(walls, 2 * s);
    Back(walls, 2 * s + 1);
    walls.PlaceStack(1, s);
    walls.PlaceStack(2, s);
    Front(walls, 68 + 2 * s);
    Back(walls, 69 + 2 * s);
    walls.PlaceStack(3, s);
    Front(walls, 103 + 2 * s);
    Front(walls, 102 + 2 * s);
  }
  Front(walls, 0);
  Front(walls, 2);
  for (int s = 1; s <= 16; ++s) {
    Front(walls, 67 - 2 * s);
    Front(walls, 66 - 2 * s);
  }
  Back(walls, 69);
  Back(walls, 71);
}

}  // namespace table
