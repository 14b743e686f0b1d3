#pragma once
// The drawing of each kind of picture of the catalogue.

#include <QImage>

#include "resources/catalogue.h"

namespace generator {

// The picture for one catalogue entry, at the entry's size.
QImage DrawPicture(const resources::Picture& picture);

QImage DrawTile(int tilePicIndex, int width, int height);
QImage DrawDie(const resources::Picture& picture);
QImage DrawAvatar(int portrait, int width, int height);
QImage DrawButtonPicture(const resources::Picture& picture);
QImage DrawCompass(int seatIndex, int width, int height);
QImage DrawClaimWord(int word, int width, int height);
QImage DrawStakeBalloon(int balloon, int width, int height);
QImage DrawEmblem(int emblem, int width, int height);
QImage DrawLantern(int lantern, int width, int height);

}  // namespace generator
