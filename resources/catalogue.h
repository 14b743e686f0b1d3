#pragma once
// The program's picture catalogue: every GIF resource id, its size in pixels and what it
// shows. The picture generator draws from this table and the resource lookup answers from
// it, so an id exists exactly when it is listed here.

#include <array>
#include <cstddef>
#include <iterator>
#include <optional>

namespace resources {

enum class PictureKind {
  ToolbarButton,       // index: the ButtonGifIds entry (0..19); even normal, odd hover
  SmallToolbarButton,  // the small-screen set of entries 2..19
  Emblem,              // three spare pictures, index 0..2
  Compass,             // index: the own seat index whose wind is at the bottom
  DialogButton,        // index 0..3: OK, OK hover, Cancel, Cancel hover
  DialogSwitch,        // index 4..7: switch off, switch on, Mandarin, dialect
  ClaimButton,         // index: the OperationGifIds entry; button index / 3, state index % 3
  SpareButton,         // index 15..17: the three states of the spare wide button
  DieFace,             // index 0..5: pips 1..6
  RollingDie,          // index 6..15: tumbling frames
  ClaimWord,           // index: the ClaimWordGifIds entry
  Avatar,              // index: the portrait number 0..19
  Tile,                // index: the TilePicIndex, 36 x picture set + face
  StakeBalloon,        // index: the BetBalloonGifIds entry
  Lantern,             // three spare tall pictures, index 0..2
  StakeButton,         // index: the BetButtonGifIds entry; even normal, odd hover
  PhraseButton,        // index 0..3: phrase 1, its hover, phrase 2, its hover
  StoreButton,         // index 0..1: normal, hover
  SmallDie,            // index 0..5: pips 1..6
};

struct Picture {
  int id;
  int width;
  int height;
  PictureKind kind;
  int index;
};

inline constexpr std::size_t PictureCount = 332;

inline constexpr int TileSets = 5;
inline constexpr int FacesPerSet = 36;
inline constexpr int StandingBackFace = 7;
inline constexpr int LyingBackFace = 8;

// Face, standing-back and lying-back sizes of each tile picture set:
// 0 bottom, 1 left, 2 top (upside down), 3 right, 4 the own standing hand.
struct TileSetSizes {
  int faceWidth, faceHeight;
  int standingWidth, standingHeight;
  int lyingWidth, lyingHeight;
};
inline constexpr std::array<TileSetSizes, TileSets> SetSizes{{
    {50, 58, 50, 77, 38, 56},
    {59, 46, 33, 66, 50, 44},
    {34, 37, 34, 50, 33, 37},
    {59, 46, 34, 66, 50, 44},
    {50, 77, 50, 77, 38, 56},
}};

namespace catalogue_detail {

struct Group {
  int firstId;
  int count;
  int width;
  int height;
  PictureKind kind;
  int firstIndex;
};

// In ascending id order. Tiles take their sizes from SetSizes; the groups whose
// members differ in size take them from the tables below.
inline constexpr Group Groups[] = {
    {101, 2, 48, 30, PictureKind::ToolbarButton, 0},
    {103, 18, 55, 31, PictureKind::ToolbarButton, 2},
    {123, 3, 82, 80, PictureKind::Emblem, 0},
    {126, 4, 77, 77, PictureKind::Compass, 0},
    {130, 4, 70, 29, PictureKind::DialogButton, 0},
    {134, 4, 64, 26, PictureKind::DialogSwitch, 4},
    {141, 15, 50, 71, PictureKind::ClaimButton, 0},
    {156, 3, 70, 28, PictureKind::SpareButton, 15},
    {161, 6, 50, 56, PictureKind::DieFace, 0},
    {167, 10, 0, 0, PictureKind::RollingDie, 6},
    {183, 8, 0, 0, PictureKind::ClaimWord, 0},
    {191, 10, 85, 90, PictureKind::Avatar, 0},
    {201, 180, 0, 0, PictureKind::Tile, 0},
    {381, 18, 43, 24, PictureKind::SmallToolbarButton, 2},
    {401, 10, 85, 90, PictureKind::Avatar, 10},
    {420, 12, 215, 141, PictureKind::StakeBalloon, 0},
    {440, 3, 93, 116, PictureKind::Lantern, 0},
    {450, 10, 66, 38, PictureKind::StakeButton, 0},
    {500, 4, 57, 13, PictureKind::PhraseButton, 0},
    {550, 2, 55, 31, PictureKind::StoreButton, 0},
    {600, 6, 24, 24, PictureKind::SmallDie, 0},
};

struct Size {
  int width, height;
};
// Tumbling frames grow and shrink as the die turns.
inline constexpr Size RollingDieSizes[10] = {{45, 55}, {49, 55}, {53, 56}, {57, 56}, {58, 56},
                                             {55, 56}, {51, 55}, {47, 55}, {52, 56}, {56, 56}};
// One-character words are tall, longer words wide and low.
inline constexpr Size ClaimWordSizes[8] = {{43, 32}, {43, 32}, {43, 32}, {64, 30},
                                           {84, 27}, {84, 27}, {64, 30}, {43, 32}};
// Two portraits of the first row are a little larger.
inline constexpr int LargeAvatarIds[2] = {199, 200};
inline constexpr Size LargeAvatarSize = {87, 92};

constexpr Size TileSize(int tilePicIndex) {
  const TileSetSizes& set = SetSizes[tilePicIndex / FacesPerSet];
  switch (tilePicIndex % FacesPerSet) {
    case StandingBackFace:
      return {set.standingWidth, set.standingHeight};
    case LyingBackFace:
      return {set.lyingWidth, set.lyingHeight};
    default:
      return {set.faceWidth, set.faceHeight};
  }
}

constexpr Size MemberSize(const Group& group, int member) {
  const int id = group.firstId + member;
  switch (group.kind) {
    case PictureKind::RollingDie:
      return RollingDieSizes[member];
    case PictureKind::ClaimWord:
      return ClaimWordSizes[member];
    case PictureKind::Tile:
      return TileSize(group.firstIndex + member);
    case PictureKind::Avatar:
      for (const int large : LargeAvatarIds) {
        if (id == large) return LargeAvatarSize;
      }
      return {group.width, group.height};
    default:
      return {group.width, group.height};
  }
}

constexpr std::size_t MemberCount() {
  std::size_t count = 0;
  for (const Group& group : Groups) count += static_cast<std::size_t>(group.count);
  return count;
}
static_assert(MemberCount() == PictureCount);

constexpr bool GroupsAscend() {
  for (std::size_t i = 1; i < std::size(Groups); ++i) {
    if (Groups[i].firstId < Groups[i - 1].firstId + Groups[i - 1].count) return false;
  }
  return true;
}
static_assert(GroupsAscend(), "the lookup searches Catalogue by id");

constexpr std::array<Picture, PictureCount> Build() {
  std::array<Picture, PictureCount> pictures{};
  std::size_t next = 0;
  for (const Group& group : Groups) {
    for (int member = 0; member < group.count; ++member) {
      const Size size = MemberSize(group, member);
      pictures[next++] = {group.firstId + member, size.width, size.height, group.kind,
                          group.firstIndex + member};
    }
  }
  return pictures;
}

}  // namespace catalogue_detail

// Every picture, in ascending id order.
inline constexpr std::array<Picture, PictureCount> Catalogue = catalogue_detail::Build();

// The position of `id` in Catalogue, or nullopt when the catalogue has no such picture.
constexpr std::optional<std::size_t> CatalogueIndex(int id) {
  std::size_t low = 0;
  std::size_t high = Catalogue.size();
  while (low < high) {
    const std::size_t middle = (low + high) / 2;
    if (Catalogue[middle].id < id) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  if (low < Catalogue.size() && Catalogue[low].id == id) return low;
  return std::nullopt;
}

}  // namespace resources
