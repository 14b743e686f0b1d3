/*
 * Routes each catalogue entry to the function that draws its kind, passing either the entry's
 * index and size or the entire entry.
 */
#include "resources/generator/art.h"

namespace generator {

QImage DrawPicture(const resources::Picture& picture) {
  using resources::PictureKind;
  const int w = picture.width;
  const int h = picture.height;
  switch (picture.kind) {
    case PictureKind::Tile:
      return DrawTile(picture.index, w, h);
    case PictureKind::DieFace:
    case PictureKind::RollingDie:
    case PictureKind::SmallDie:
      // Three kinds share this function, so it receives the entire entry and can tell them apart.
      return DrawDie(picture);
    case PictureKind::Avatar:
      return DrawAvatar(picture.index, w, h);
    case PictureKind::Compass:
      return DrawCompass(picture.index, w, h);
    case PictureKind::ClaimWord:
      return DrawClaimWord(picture.index, w, h);
    case PictureKind::StakeBalloon:
      return DrawStakeBalloon(picture.index, w, h);
    case PictureKind::Emblem:
      return DrawEmblem(picture.index, w, h);
    case PictureKind::Lantern:
      return DrawLantern(picture.index, w, h);
    case PictureKind::ToolbarButton:
    case PictureKind::SmallToolbarButton:
    case PictureKind::DialogButton:
    case PictureKind::DialogSwitch:
    case PictureKind::ClaimButton:
    case PictureKind::SpareButton:
    case PictureKind::StakeButton:
    case PictureKind::PhraseButton:
    case PictureKind::StoreButton:
      return DrawButtonPicture(picture);
  }
  // The switch has no default, which lets a compiler warn about a kind without a case; a value
  // that matches none ends here as a null image.
  return {};
}

}  // namespace generator
