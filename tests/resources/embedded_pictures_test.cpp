/*
 * Checks the embedded pictures from both sides: each catalogue entry must decode as a GIF of its
 * recorded size, ids and types outside the set must give no bytes, and neighbouring pictures of a
 * group must differ.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "platform/resources.h"
#include "resources/catalogue.h"

namespace {

TEST(LoadResData, EveryCataloguePictureIsAGifOfItsSize) {
  for (const resources::Picture& picture : resources::Catalogue) {
    const auto bytes = platform::LoadResData(picture.id, u"GIF");
    ASSERT_TRUE(bytes) << picture.id;
    EXPECT_TRUE(bytes->startsWith("GIF89a")) << picture.id;
    const QImage image = QImage::fromData(*bytes, "GIF");
    ASSERT_FALSE(image.isNull()) << picture.id;
    EXPECT_EQ(image.size(), QSize(picture.width, picture.height)) << picture.id;
  }
}

TEST(LoadResData, NoBytesForIdsOutsideTheCatalogueOrOtherTypes) {
  for (const int id : {0, -1, 100, 121, 122, 138, 181, 399, 400, 606, 65536}) {
    EXPECT_FALSE(platform::LoadResData(id, u"GIF")) << id;
  }
  // Id 201 does load as a GIF below, so here the type alone causes the refusal.
  EXPECT_FALSE(platform::LoadResData(201, u"WAVE"));
  EXPECT_FALSE(platform::LoadResData(201, u""));
  // Resource type names match without regard to case.
  EXPECT_TRUE(platform::LoadResData(201, u"gif"));
}

TEST(LoadResData, PicturesOfOneGroupDiffer) {
  // Guards against a generator that draws one picture for a whole group.
  const auto first = platform::LoadResData(227, u"GIF");  // set 0, one of characters
  const auto second = platform::LoadResData(228, u"GIF");
  ASSERT_TRUE(first && second);
  EXPECT_NE(*first, *second);
  // Compares neighbours only, from 191 with 192 up to 199 with 200.
  for (int id = 191; id < 200; ++id) {
    EXPECT_NE(*platform::LoadResData(id, u"GIF"), *platform::LoadResData(id + 1, u"GIF")) << id;
  }
}

}  // namespace
