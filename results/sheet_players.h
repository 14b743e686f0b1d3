#pragma once
// The players' portraits and names at the top of the settlement sheet.

#include <QString>

struct Client;
namespace platform {
class Image;
}

namespace results {

// Loads portrait number `picIndex` (0 to 19, as text) into `image`. An empty or unknown
// number leaves the portrait as it is: in watch mode only the watched seat has one.
void LoadSheetPortrait(Client& c, platform::Image& image, const QString& picIndex);
// The Score window's portraits and names from the sheet's players.
void ShowSheetPlayers(Client& c);
// The same for a drawn hand's sheet, whose names show in their own colour.
void ShowDrawnSheetPlayers(Client& c);

}  // namespace results
