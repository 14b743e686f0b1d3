/*
 * Rebuilds a side seat's overlap purely through the order of ZOrder calls: the concealed run goes
 * first, in entry order, and the special kongs follow so that they end on top.
 */
#include "watch/side_stacking.h"

#include <algorithm>

#include "app/client.h"
#include "play/kong_results.h"
#include "play/meld_results.h"

namespace watch {

void RestackSideRow(Client& c, int rel, bool reshow, bool specialKongs) {
  if (rel != 1 && rel != 3) return;
  const table::Player& p = c.table.Players[rel];
  const int first = std::max<int>(p.ConcealedStart, 0);
  // The run is cut at entry 18: a start of 16 with 4 tiles restacks only 16 and 17.
  const int last = std::min<int>(p.ConcealedStart + p.ConcealedCount, 18);
  if (reshow)
    for (int k = first; k < last; ++k)
      if (platform::Image* img = play::EntryImage(c, rel, k)) img->SetVisible(false);
  for (int k = first; k < last; ++k)
    if (platform::Image* img = play::EntryImage(c, rel, k)) {
      if (reshow) img->SetVisible(true);
      img->ZOrder(rel == 1 ? 0 : 1);
    }
  if (!specialKongs) return;
  if (rel == 1) return play::StackLeftSpecialKongs(c);
  const auto& images = c.table.SpecialKongImages[3];
  const auto front = [&](int image) {
    if (platform::Image* img = play::TileImage(c, image)) img->ZOrder(0);
  };
  // Wild kongs come forward first, so the red ones, raised last, lie over them.
  for (int k = 0; k < std::clamp<int>(p.WildKongCount, 0, 4); ++k) front(images[4 + k]);
  for (int k = 0; k < std::clamp<int>(p.RedKongCount, 0, 4); ++k) front(images[k]);
}

}  // namespace watch
