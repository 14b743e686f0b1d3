// Bold Chinese text comes from the regular CJK face, emboldened: the bold face file is never
// among the fonts, yet bold text still has more ink than regular text.

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>

namespace {

// Asks fontconfig for the installed fonts. The empty pattern matches every font and FC_FILE limits
// the answer to file paths, of which those containing "CJK" are kept once each.
QStringList CjkFaceFiles() {
  QStringList files;
  FcPattern* pattern = FcPatternCreate();
  FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
  for (int i = 0; fonts && i < fonts->nfont; ++i) {
    FcChar8* file = nullptr;
    // The string belongs to the pattern, so it is copied into a QString before the font set is
    // destroyed.
    if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch) {
      const QString name = QString::fromUtf8(reinterpret_cast<const char*>(file));
      if (name.contains(QLatin1String("CJK")) && !files.contains(name)) files << name;
    }
  }
  if (fonts) FcFontSetDestroy(fonts);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return files;
}

int Ink(bool bold) {
  QImage image(200, 60, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  QFont font(QStringLiteral("Noto Sans CJK SC"));
  font.setPixelSize(32);
  font.setBold(bold);
  p.setFont(font);
  p.setPen(Qt::black);
  p.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("麻将"));
  p.end();
  // White adds 0 and full black 255, so grey antialiased edges count in part.
  int ink = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ink += 255 - qGray(image.pixel(x, y));
  return ink;
}

}  // namespace

TEST(Fonts, BoldCjkTextIsTheRegularFaceEmboldened) {
  const QStringList files = CjkFaceFiles();
  ASSERT_FALSE(files.isEmpty()) << "no CJK font installed";
  for (const QString& file : files)
    EXPECT_FALSE(file.contains(QLatin1String("-Bold"))) << file.toStdString();
  // The tenth of margin keeps tiny rendering differences from passing as bold: with 1000 for
  // regular text, bold needs at least 1101.
  EXPECT_GT(Ink(true), Ink(false) * 11 / 10);
}
