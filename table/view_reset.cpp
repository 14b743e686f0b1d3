// The view of a fresh hand: every picture of a running hand off the table, the walls laid
// out face down and hidden, the seats' anchors and tile codes reset.

#include "app/client.h"
#include "core/general.h"
#include "shell/floating_windows.h"
#include "table/table_reset.h"
#include "table/wall_layout.h"

namespace table {

namespace {

struct Anchor {
  double handX, handY, discardX, discardY;
};
// By relative seat, in design pixels.
constexpr Anchor SeatAnchors[4] = {
    {19, 564, 358, 438}, {163, 192, 287, 238}, {842, 122, 635, 238}, {942, 560, 758, 438}};

void HideHandPictures(Client& c) {
  auto& m = c.main;
  for (auto& tile : m.MJ_Image) tile.SetVisible(false);
  m.Time_Img.SetVisible(false);
  m.Number.SetVisible(false);
  for (int i = 0; i <= 4; ++i) m.Operation.at(i).SetVisible(false);
  m.ZhiNan.SetVisible(false);
  m.Host.SetVisible(false);
  m.Zhuang.SetVisible(false);
  for (int i = 0; i <= 2; ++i) m.Speak.at(i).SetVisible(false);
  m.Words.SetVisible(false);
}

void PlaceClaimBubbles(Client& c) {
  auto& m = c.main;
  const auto& top = m.Tou.at(2);
  m.Speak.at(0).Move(8 * c.table.ScaleX, 280 * c.table.ScaleY);
  m.Speak.at(1).Move(top.Left(), top.Top() + top.Height());
  m.Speak.at(2).Move(936 * c.table.ScaleX, 280 * c.table.ScaleY);
}

int16_t Scaled(double design, double scale) { return core::ToLayoutField(design * scale); }

void ResetSeatAnchors(Client& c) {
  const double sx = c.table.ScaleX, sy = c.table.ScaleY;
  for (int r = 0; r < 4; ++r) {
    Player& p = c.table.Players[r];
    const Anchor& a = SeatAnchors[r];
    p.HandX = Scaled(a.handX, sx);
    p.HandY = Scaled(a.handY, sy);
    p.DiscardX = p.DiscardRowX = Scaled(a.discardX, sx);
    p.DiscardY = p.DiscardRowY = Scaled(a.discardY, sy);
    for (TileSlot& slot : p.Tiles) slot.Code = 0;
  }
}

void ResetMultiplierCaptions(Client& c) {
  auto& m = c.main;
  m.lblDifen.SetCaption(QStringLiteral("1"));
  m.lblDifen.SetVisible(false);
  m.imgsezi.at(0).SetVisible(false);
  m.imgsezi.at(1).SetVisible(false);
  m.imgBeishu.SetVisible(false);
  for (int i = 0; i <= 2; ++i) m.lbfont.at(i).SetVisible(false);
  // A wealth multiplier in force for the table stays as the table status left it.
  if (c.core.WealthDouble == 0) {
    m.lbwealth.SetCaption(QStringLiteral("1"));
    m.lbwealth.SetVisible(false);
    m.Imgwealth.SetVisible(false);
  }
}

}  // namespace

void ResetTableView(Client& c) {
  auto& m = c.main;
  HideHandPictures(c);
  PlaceClaimBubbles(c);
  for (auto& option : m.Chi) option.SetVisible(false);
  for (auto& option : m.Gang) option.SetVisible(false);
  shell::HideChatWindows(c);
  LayOutWalls(c);
  ResetSeatAnchors(c);
  ResetMultiplierCaptions(c);
  m.Bank.SetVisible(true);
  m.Bank.ZOrder(0);
  auto& items = c.items;
  items.ItemEndPending = false;
  items.ItemSheetMode = 0;
  items.DrawSheetPending = false;
  items.ItemsResetDone = false;
}

}  // namespace table
