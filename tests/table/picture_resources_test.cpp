/*
 * Checks the picture identifiers that the table keeps for its controls, and the loading of one
 * picture from the built-in resources into an image. A fresh client is built for each test, with
 * one temporary folder as its program folder and TMPDIR pointing at another. The identifier tests
 * set both scales first and build the tables after, because the build depends on the scale in
 * force. The loading tests look at the returned flag and at the picture the image then holds, and
 * several also list the folders to see that no working file stays behind.
 */
#include "table/picture_resources.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "app/client.h"
#include "platform/dialogs.h"
#include "platform/resources.h"
#include "platform/screen.h"
#include "resources/catalogue.h"
#include "tests/resources/client_stand_ins.h"

namespace {

using testing_stand_ins::ImageStandIn;
using testing_stand_ins::SilentSound;

// Points the user's temporary folder somewhere of the test's choosing while it lives.
class TempPathOverride {
 public:
  // The old value is read in the initializer list, before the body replaces it. Overrides can
  // therefore nest: an inner one puts back the path of the outer one when it goes.
  explicit TempPathOverride(const QString& path) : saved_(qgetenv("TMPDIR")) {
    qputenv("TMPDIR", QFile::encodeName(path));
  }
  ~TempPathOverride() { qputenv("TMPDIR", saved_); }

 private:
  QByteArray saved_;
};

class PictureResources : public ::testing::Test {
 protected:
  explicit PictureResources()
      : c({clock, random, process, dialogs, screen, sound, folder.path()}) {}

  // Hidden and System widen the listing to dot files and broken links, so that a leftover of
  // either kind still shows up. An empty folder gives an empty list.
  QStringList FilesIn(const QString& path) const {
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                QDir::NoDotAndDotDot);
  }
  // The name the next load tries first: tick count and the next random number.
  QString NextName() const {
    // Drawing from a copy leaves the fixture's generator where it was, so the next load draws this
    // same number.
    platform::Random copy = random;
    return QString::number(clock.GetTickCount()) + QString::number(copy.Rnd()) + ".gif";
  }

  QTemporaryDir folder;
  QTemporaryDir userTemp;
  // Must follow userTemp, whose path it takes. Both temporary folders are thus created under the
  // earlier TMPDIR, and that value is back before they are removed.
  TempPathOverride tempPath{userTemp.path()};
  platform::TestClock clock;
  platform::Random random{1};
  platform::RecordingProcess process;
  platform::RecordingDialogs dialogs;
  platform::FixedScreen screen{1024, 768};
  SilentSound sound;
  Client c;
};

TEST_F(PictureResources, TablesNameTheirPicturesAtBothScales) {
  struct Case {
    double scale;
    std::function<QString(const table::State&)> entry;
    const char* expected;
  };
  // The cases sit where a run of numbers starts, ends or jumps. At the small scale buttons 0 and 1
  // keep 101 and 102 while button 2 jumps to 381; at full scale it is 103. Avatars go from 200 at
  // index 9 to 401 at index 10. Tile entry 36 * 4 + 7 = 151 gives 201 + 151 = 352.
  const Case cases[] = {
      {0.78125, [](auto& t) { return t.ButtonGifIds[0]; }, "101"},
      {0.78125, [](auto& t) { return t.ButtonGifIds[1]; }, "102"},
      {0.78125, [](auto& t) { return t.ButtonGifIds[2]; }, "381"},
      {0.78125, [](auto& t) { return t.ButtonGifIds[19]; }, "398"},
      {1.0, [](auto& t) { return t.ButtonGifIds[2]; }, "103"},
      {1.0, [](auto& t) { return t.ButtonGifIds[19]; }, "120"},
      {1.0, [](auto& t) { return t.AvatarGifIds[9]; }, "200"},
      {1.0, [](auto& t) { return t.AvatarGifIds[10]; }, "401"},
      {1.0, [](auto& t) { return t.AvatarGifIds[19]; }, "410"},
      {1.0, [](auto& t) { return t.TileGifIds[0]; }, "201"},
      {1.0, [](auto& t) { return t.TileGifIds[179]; }, "380"},
      {1.0, [](auto& t) { return t.TileGifIds[36 * 4 + 7]; }, "352"},
      {1.0, [](auto& t) { return t.MiscGifIds[2]; }, "125"},
      {1.0, [](auto& t) { return t.OperationGifIds[17]; }, "158"},
      {1.0, [](auto& t) { return t.DiceGifIds[15]; }, "176"},
      {1.0, [](auto& t) { return t.ClaimWordGifIds[7]; }, "190"},
      {1.0, [](auto& t) { return t.DialogButtonGifIds[7]; }, "137"},
      {1.0, [](auto& t) { return t.CompassGifIds[3]; }, "129"},
      {1.0, [](auto& t) { return t.BetButtonGifIds[9]; }, "459"},
      {1.0, [](auto& t) { return t.BetBalloonGifIds[11]; }, "431"},
      {1.0, [](auto& t) { return t.SmallDiceGifIds[5]; }, "605"},
  };
  for (const Case& test : cases) {
    c.table.ScaleX = c.table.ScaleY = test.scale;
    table::BuildResourceIdTables(c);
    EXPECT_EQ(test.entry(c.table), test.expected) << test.scale << " " << test.expected;
  }
}

TEST_F(PictureResources, EveryEntryOfEveryTableIsAPictureAtBothScales) {
  for (const double scale : {1.0, 0.78125}) {
    c.table.ScaleX = c.table.ScaleY = scale;
    table::BuildResourceIdTables(c);
    const table::State& t = c.table;
    // Generic because the tables differ in length.
    auto check = [scale](const auto& entries) {
      for (const QString& entry : entries) {
        // toInt sets this to false and returns 0 for text that is no number, so an entry left
        // empty fails the second check.
        bool number = false;
        EXPECT_TRUE(platform::LoadResData(entry.toInt(&number), u"GIF"))
            << scale << " " << entry.toStdString();
        EXPECT_TRUE(number) << entry.toStdString();
      }
    };
    check(t.ButtonGifIds);
    check(t.MiscGifIds);
    check(t.TileGifIds);
    check(t.OperationGifIds);
    check(t.DiceGifIds);
    check(t.ClaimWordGifIds);
    check(t.AvatarGifIds);
    check(t.DialogButtonGifIds);
    check(t.CompassGifIds);
    check(t.BetButtonGifIds);
    check(t.BetBalloonGifIds);
    check(t.SmallDiceGifIds);
  }
}

TEST_F(PictureResources, EveryPictureLoadsAtItsCatalogueSizeAndLeavesNoFile) {
  // One image serves the whole catalogue, so a load that kept the previous picture shows up
  // wherever the sizes differ.
  ImageStandIn image;
  for (const resources::Picture& picture : resources::Catalogue) {
    ASSERT_TRUE(table::LoadGifResource(c, picture.id, u"GIF", image)) << picture.id;
    EXPECT_EQ(image.GetPicture().Width(), picture.width) << picture.id;
    EXPECT_EQ(image.GetPicture().Height(), picture.height) << picture.id;
  }
  EXPECT_EQ(FilesIn(folder.path()), QStringList());
  EXPECT_EQ(FilesIn(userTemp.path()), QStringList());
}

TEST_F(PictureResources, FailedLoadKeepsThePicture) {
  ImageStandIn image;
  ASSERT_TRUE(table::LoadGifResource(c, 201, u"GIF", image));
  const platform::Picture before = image.GetPicture();
  // 606 is one past the last small die, 605. The third call pairs a number that has just loaded
  // with another resource type.
  EXPECT_FALSE(table::LoadGifResource(c, 121, u"GIF", image));
  EXPECT_FALSE(table::LoadGifResource(c, 606, u"GIF", image));
  EXPECT_FALSE(table::LoadGifResource(c, 201, u"BMP", image));
  EXPECT_TRUE(image.GetPicture() == before);
  EXPECT_EQ(FilesIn(folder.path()), QStringList());
}

TEST_F(PictureResources, UnwritableProgramFolderFallsBackToTheUserTemporaryFolder) {
  // A folder under a plain file cannot be written, not even by the superuser.
  QFile plain(folder.filePath("plain"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  c.sys.appDir = folder.filePath("plain/sub");
  ImageStandIn image;
  ASSERT_TRUE(table::LoadGifResource(c, 352, u"GIF", image));
  // The height tells that picture 352 itself arrived, not merely that the call returned true.
  EXPECT_EQ(image.GetPicture().Height(), 77);
  EXPECT_EQ(FilesIn(userTemp.path()), QStringList());
}

TEST_F(PictureResources, ReadOnlyProgramFolderFallsBackToTheUserTemporaryFolder) {
  // A folder that exists and can be read but takes no new file, from the superuser neither.
  c.sys.appDir = QStringLiteral("/proc");
  ImageStandIn image;
  ASSERT_TRUE(table::LoadGifResource(c, 201, u"GIF", image));
  EXPECT_FALSE(image.GetPicture().IsEmpty());
  EXPECT_EQ(FilesIn(userTemp.path()), QStringList());
}

TEST_F(PictureResources, NoUsableFolderFailsAndKeepsThePicture) {
  ImageStandIn image;
  // This load has to come before the folders are taken away, or there would be no picture to keep.
  ASSERT_TRUE(table::LoadGifResource(c, 201, u"GIF", image));
  const platform::Picture before = image.GetPicture();
  c.sys.appDir = folder.filePath("missing");
  // Nests over the fixture's own override and hands TMPDIR back to it at the end of the test.
  TempPathOverride noTemp(folder.filePath("missing-too"));
  EXPECT_FALSE(table::LoadGifResource(c, 202, u"GIF", image));
  EXPECT_TRUE(image.GetPicture() == before);
}

TEST_F(PictureResources, ExistingLinkAtTheNameIsNeverWrittenThrough) {
  QTemporaryDir elsewhere;
  const QString victim = elsewhere.filePath("victim");
  QFile file(victim);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("keep me");
  file.close();
  // Nothing may load or draw a random number between this call and the load below, or the link
  // would no longer lie at the first name tried.
  const QString link = folder.filePath(NextName());
  ASSERT_EQ(::symlink(QFile::encodeName(victim).constData(), QFile::encodeName(link).constData()),
            0);

  ImageStandIn image;
  // The taken name must not make the load fail, only keep it from using that name.
  ASSERT_TRUE(table::LoadGifResource(c, 227, u"GIF", image));
  EXPECT_EQ(image.GetPicture().Width(), 50);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), "keep me");
  // The link was not ours to remove; nothing else is left.
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(FilesIn(folder.path()), QStringList{QFileInfo(link).fileName()});
}

}  // namespace
