#include "table/tail_slide.h"

#include "app/client.h"
#include "table/wall_arithmetic.h"

namespace table {

namespace {

constexpr int TailGroup = 12;  // six stacks

void MoveTwoStacks(Client& c, int side, int pos, int dir) {
  auto& image = c.main.MJ_Image.at(pos);
  const double sx = c.table.ScaleX, sy = c.table.ScaleY;
  switch (side) {
    case 0:
      image.SetLeft(image.Left() - 2 * image.Width() * dir);
      break;
    case 1:
      image.Move(image.Left() + 8 * sx * dir, image.Top() - 30 * sy * dir);
      break;
    case 2:
      image.SetLeft(image.Left() + 2 * image.Width() * dir);
      break;
    case 3:
      image.Move(image.Left() + 8 * sx * dir, image.Top() + 30 * sy * dir);
      break;
  }
  // Along the bottom and top walls upper tiles cover the lower tiles of their neighbours.
  if (side == 0 || side == 2) image.ZOrder(pos % 2 == 0 ? 0 : 1);
}

void ToFront(Client& c, int pos) { c.main.MJ_Image.at(WrapPos(pos)).ZOrder(0); }

// The side walls overlap stack over stack; the moved tiles are restacked from the far end.
void RestackSide(Client& c, int side, int count, int lastPos) {
  if (side == 1) {
    for (int i = lastPos; i >= lastPos - count + 2; i -= 2) ToFront(c, i);
    for (int i = lastPos - 1; i >= lastPos - count + 1; i -= 2) ToFront(c, i);
    for (int i = lastPos - count - 1; i >= 34; i -= 2) ToFront(c, i);
  } else if (side == 3) {
    const int tail = c.table.WallTail;
    for (int i = 103; i <= tail + 1; i += 2) ToFront(c, i);
    for (int i = 102; i <= tail; i += 2) ToFront(c, i);
  }
}

}  // namespace

void SlideWallTail(Client& c, int side, int count, int lastPos, int dir) {
  if (side >= 0 && side <= 3) {
    for (int q = lastPos; q > lastPos - count; --q) MoveTwoStacks(c, side, WrapPos(q), dir);
    RestackSide(c, side, count, lastPos);
  }
  c.table.TailShiftPos = WrapPos(c.table.TailShiftPos - count * dir);
}

void NoteDealMessage(Client& c) {
  c.table.TailSlidePending = true;
  c.table.TailSlideDrawCount = 0;
}

void NoteDrawMessage(Client& c) {
  auto& t = c.table;
  if (!t.TailSlidePending || ++t.TailSlideDrawCount < 5) return;
  const int last = WrapPos(t.WallTail + 1);
  t.TailShiftPos = last;
  const int tailWall = WallOf(t.WallTail);
  const int markedWall = WallOf(MarkedPosBehind(t.WallTail));
  if (tailWall == markedWall) {
    SlideWallTail(c, tailWall, TailGroup, last, 1);
  } else {
    // The group runs over the corner: its part on the tail's wall, then the rest at the
    // end of the marked position's wall.
    const int onTailWall = last % PositionsPerWall + 1;
    SlideWallTail(c, tailWall, onTailWall, last, 1);
    SlideWallTail(c, markedWall, TailGroup - onTailWall, (markedWall + 1) * PositionsPerWall - 1,
                  1);
  }
  t.TailSlideDrawCount = 0;
  t.TailSlidePending = false;
}

void SlideAfterKong(Client& c) {
  auto& t = c.table;
  t.TailDrawCount = (t.TailDrawCount + 1) % 4;
  if (t.TailDrawCount != 0) {
    // One more stack joins the group while the head is still more than a tile away.
    if (WrapPos(t.TailShiftPos - t.WallHead) > 1)
      SlideWallTail(c, WallOf(t.TailShiftPos), 2, t.TailShiftPos, 1);
    return;
  }
  // Every fourth kong the last stack that joined goes back, while the tail, compared as a
  // plain number, still lies beyond the group's far end.
  if (t.WallTail - WrapPos(t.TailShiftPos + TailGroup) > 0) {
    const int last = WrapPos(t.TailShiftPos + 2);
    SlideWallTail(c, WallOf(last), 2, last, -1);
  }
}

}  // namespace table
