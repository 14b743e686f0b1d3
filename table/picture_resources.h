#pragma once
// The resource-id tables through which the client names its pictures, and the one routine
// that turns a resource id into a control's picture.

#include <QStringView>

#include "platform/picture.h"

struct Client;

namespace table {

// Fills the twelve resource-id tables of c.table. Reads c.table.ScaleX: on a small screen
// the toolbar takes its small picture set.
void BuildResourceIdTables(Client& c);

// Sets target's picture to resource `id` of type `resType` and returns true; on any
// failure returns false and target keeps its picture.
bool LoadGifResource(Client& c, int id, QStringView resType, platform::PictureTarget& target);

}  // namespace table
