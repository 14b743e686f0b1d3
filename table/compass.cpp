#include "table/compass.h"

#include "app/client.h"
#include "core/general.h"
#include "table/picture_resources.h"

namespace table {

void ShowCompass(Client& c) {
  auto& own = c.table.Players[0];
  if (own.SeatBit == 0) own.SeatBit = 1;
  // A seat bit beyond the four seats has no compass: the compass keeps its picture.
  const int seat = core::BitToIndex(own.SeatBit);
  if (seat < static_cast<int>(c.table.CompassGifIds.size()))
    LoadGifResource(c, c.table.CompassGifIds[seat].toInt(), u"GIF", c.main.ZhiNan);
  c.main.ZhiNan.SetVisible(true);
}

}  // namespace table
