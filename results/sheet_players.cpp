/*
 * Fills the Score window's four portraits and names from the sheet's players. A drawn hand takes
 * the same path and then has its name colours reset.
 */
#include "results/sheet_players.h"

#include "app/client.h"
#include "results/score_windows.h"
#include "table/picture_resources.h"

namespace results {

void LoadSheetPortrait(Client& c, platform::Image& image, const QString& picIndex) {
  bool ok = false;
  const int n = picIndex.trimmed().toInt(&ok);
  const auto& ids = c.table.AvatarGifIds;
  // Empty text fails the conversion, so it returns here like a negative number or one past the
  // list, before ids is indexed.
  if (!ok || n < 0 || n >= static_cast<int>(ids.size())) return;
  table::LoadGifResource(c, ids[n].toInt(), QStringLiteral("GIF"), image);
}

void ShowSheetPlayers(Client& c) {
  for (int s = 0; s < 4; ++s) {
    const core::SheetPlayer& player = c.core.SheetPlayers[s];
    LoadSheetPortrait(c, c.Score->Tou.at(s), player.PicIndex);
    c.Score->ID.at(s).SetCaption(player.Name);
  }
}

void ShowDrawnSheetPlayers(Client& c) {
  ShowSheetPlayers(c);
  // Nobody won: no name keeps the colours of an earlier hand's win.
  for (auto& name : c.Score->ID) name.SetForeColor(SheetNameColour);
}

}  // namespace results
