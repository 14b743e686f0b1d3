/*
 * Asks the server for the own discard and at once lays the tile in the middle, without waiting for
 * a reply. The hand's entries and counts are left alone; LastDiscardImage and LastDiscardRel are
 * set for LayLastDiscard to use later.
 */
#include "play/own_discard.h"

#include "app/client.h"
#include "core/commands.h"
#include "core/frames.h"
#include "play/discard_display.h"
#include "play/tile_faces.h"
#include "table/tile_pictures.h"

namespace play {

void DiscardOwnEntry(Client& c, int entry) {
  auto& t = c.table;
  const table::TileSlot slot = EntryAt(t.Players[0], entry);
  core::MsgInfo msg;
  msg.Cmd = core::CmdDiscard;
  msg.Seat = t.Players[0].SeatBit;
  msg.value[1] = entry == NewestOwnEntry(c) ? 0 : 1;
  // Only the low 12 bits of the code are sent: 0x3015 becomes 0x015 before the flag is added.
  msg.value[3] = static_cast<int16_t>((slot.Code & 0xFFF) | core::DiscardTileFlag);
  core::SendToServer(c, msg);
  t.LastDiscardImage = slot.ImageIndex;
  c.play.LastDiscardRel = 0;
  const auto size = table::ScaledTileSize(c, table::WallTileSize, 0);
  t.TileW[0] = size.w;
  t.TileH[0] = size.h;
  ShowTileFace(c, slot.ImageIndex, table::SetBottom, slot.Code);
  CentreOnTable(c, slot.ImageIndex, size.w, size.h, size.w, size.h);
  c.main.MJ_Image.at(slot.ImageIndex).ZOrder(1);
}

}  // namespace play
