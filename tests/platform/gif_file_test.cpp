#include "platform/gif_file.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <vector>

#include "platform/picture.h"
#include "platform/resources.h"
#include "resources/catalogue.h"

namespace {

using platform::DecodeGif;

// A GIF written with giflib: a screen of `screen` pixels and one frame of four colours at
// `frame`, each pixel's index its x + y (mod 4); index 3 is transparent when `transparent`.
QByteArray WriteGif(QSize screen, QRect frame, bool transparent) {
  QByteArray out;
  int error = 0;
  GifFileType* gif = EGifOpen(
      &out,
      [](GifFileType* g, const GifByteType* bytes, int n) {
        static_cast<QByteArray*>(g->UserData)->append(reinterpret_cast<const char*>(bytes), n);
        return n;
      },
      &error);
  const GifColorType colours[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {9, 9, 9}};
  ColorMapObject* map = GifMakeMapObject(4, colours);
  EGifSetGifVersion(gif, true);
  EGifPutScreenDesc(gif, screen.width(), screen.height(), 2, 0, map);
  if (transparent) {
    GraphicsControlBlock control{};
    control.TransparentColor = 3;
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, sizeof extension, extension);
  }
  EGifPutImageDesc(gif, frame.x(), frame.y(), frame.width(), frame.height(), false, nullptr);
  for (int y = 0; y < frame.height(); ++y) {
    std::vector<GifPixelType> row(frame.width());
    for (int x = 0; x < frame.width(); ++x) row[x] = static_cast<GifPixelType>((x + y) % 4);
    EGifPutLine(gif, row.data(), frame.width());
  }
  EGifCloseFile(gif, &error);
  GifFreeMapObject(map);
  return out;
}

// Qt's own decoder is the yardstick: the same pixels, transparent ones alike whatever
// colour they carry.
TEST(GifFile, EveryTablePictureDecodesAsQtDecodesIt) {
  for (const resources::Picture& picture : resources::Catalogue) {
    const QByteArray bytes = *platform::LoadResData(picture.id, u"GIF");
    const std::optional<QImage> ours = DecodeGif(bytes);
    ASSERT_TRUE(ours) << picture.id;
    EXPECT_EQ(platform::GifSize(bytes), ours->size()) << picture.id;
    const QImage theirs = QImage::fromData(bytes, "GIF").convertToFormat(QImage::Format_ARGB32);
    const QImage mine = ours->convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(mine.size(), theirs.size()) << picture.id;
    for (int y = 0; y < mine.height(); ++y)
      for (int x = 0; x < mine.width(); ++x) {
        const QRgb a = mine.pixel(x, y), b = theirs.pixel(x, y);
        if (qAlpha(a) == 0 && qAlpha(b) == 0) continue;
        ASSERT_EQ(a, b) << picture.id << " at " << x << "," << y;
      }
  }
}

TEST(GifFile, AFrameIsClippedToItsScreenAndTransparencyKept) {
  const std::optional<QImage> image = DecodeGif(WriteGif({4, 3}, {2, 1, 4, 4}, true));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->size(), QSize(4, 3));
  EXPECT_EQ(image->format(), QImage::Format_ARGB32);
  EXPECT_EQ(qAlpha(image->pixel(0, 0)), 0);  // outside the frame
  EXPECT_EQ(image->pixel(2, 1), qRgb(255, 0, 0));
  EXPECT_EQ(image->pixel(3, 1), qRgb(0, 255, 0));
  EXPECT_EQ(image->pixel(3, 2), qRgb(0, 0, 255));
  // An opaque picture shows the screen's background colour (index 0, red) where its image
  // does not reach.
  const std::optional<QImage> opaque = DecodeGif(WriteGif({5, 4}, {0, 0, 4, 4}, false));
  ASSERT_TRUE(opaque);
  EXPECT_EQ(opaque->format(), QImage::Format_RGB32);
  EXPECT_EQ(opaque->pixel(3, 0), qRgb(9, 9, 9));
  EXPECT_EQ(opaque->pixel(4, 3), qRgb(255, 0, 0));
}

// Only the first image counts: a file cut off after it still shows, and what follows it is
// never decoded, however large it claims to be.
TEST(GifFile, TheFirstImageIsAllThatIsRead) {
  QByteArray gif = WriteGif({8, 8}, {0, 0, 8, 8}, false);
  ASSERT_EQ(gif.back(), ';');
  gif.chop(1);  // no trailer
  const std::optional<QImage> cut = DecodeGif(gif);
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->pixel(1, 0), qRgb(0, 255, 0));
  // A second image of 60000 x 60000 whose data never comes.
  gif.append("\x2c\0\0\0\0\x60\xea\x60\xea\0", 10);
  EXPECT_TRUE(DecodeGif(gif));
}

TEST(GifFile, RefusesWhatIsNoWholeGifOfASensibleSize) {
  const QByteArray good = WriteGif({16, 16}, {0, 0, 16, 16}, true);
  ASSERT_TRUE(DecodeGif(good));
  for (qsizetype n = 0; n < good.size() - 1; ++n) EXPECT_FALSE(DecodeGif(good.left(n))) << n;
  EXPECT_FALSE(DecodeGif(QByteArray("\x89PNG\r\n\x1a\n", 8)));
  QByteArray huge = good;
  huge[6] = huge[7] = huge[8] = huge[9] = '\xff';  // a 65535 x 65535 screen
  EXPECT_FALSE(DecodeGif(huge));
  // A first image of 60000 x 60000 on a small screen is refused before its data is read.
  EXPECT_FALSE(
      DecodeGif(QByteArray("GIF89a\x10\0\x10\0\x80\0\0"
                           "\0\0\0\xff\xff\xff"
                           "\x2c\0\0\0\0\x60\xea\x60\xea\0\x02\x02\x44\x01\0;",
                           35)));
}

// A picture file is read when it is loaded and decoded when first shown; pixel data that
// turns out cut off then shows nothing, at the size the header gave.
TEST(GifFile, ALoadedPictureKeepsItsFileAndIsDecodedWhenShown) {
  const QByteArray gif = WriteGif({6, 5}, {0, 0, 6, 5}, false);
  QTemporaryDir folder;
  auto load = [&folder](const QByteArray& bytes) {
    const QString path = folder.filePath(QStringLiteral("p.gif"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    std::optional<platform::Picture> picture = platform::LoadPicture(path);
    QFile::remove(path);  // as a picture load does at once
    return picture;
  };
  const std::optional<platform::Picture> whole = load(gif);
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->Size(), QSize(6, 5));
  EXPECT_EQ(whole->Image(), *DecodeGif(gif));

  const qsizetype header = 13 + 3 * 4 + 10;  // screen, colour map, image descriptor
  const std::optional<platform::Picture> cut = load(gif.left(header + 2));
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->Size(), QSize(6, 5));
  EXPECT_EQ(qAlpha(cut->Image().pixel(0, 0)), 0);
  EXPECT_FALSE(load(gif.left(header - 1)));
  EXPECT_FALSE(load("GIF89a"));
}

}  // namespace
