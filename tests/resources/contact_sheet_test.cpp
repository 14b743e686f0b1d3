// Writes every picture, labelled by its id, to one sheet in the build folder, so that the
// whole set can be looked over at once.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>

#include "platform/resources.h"
#include "resources/catalogue.h"

namespace {

TEST(ContactSheet, ShowsEveryPictureLabelledById) {
  constexpr int Scale = 2;
  constexpr int SheetWidth = 1800;
  constexpr int LabelHeight = 14;
  constexpr int Gap = 8;
  // Lay the pictures out in rows first, to size the sheet.
  struct Place {
    QImage image;
    int id;
    QPoint at;
  };
  std::vector<Place> places;
  int x = Gap, y = Gap, rowHeight = 0;
  for (const resources::Picture& picture : resources::Catalogue) {
    const auto bytes = platform::LoadResData(picture.id, u"GIF");
    ASSERT_TRUE(bytes) << picture.id;
    QImage image = QImage::fromData(*bytes, "GIF");
    ASSERT_FALSE(image.isNull()) << picture.id;
    image = image.scaled(image.size() * Scale);
    const int cellWidth = std::max(image.width(), 28);
    if (x + cellWidth > SheetWidth) {
      x = Gap;
      y += rowHeight + LabelHeight + Gap;
      rowHeight = 0;
    }
    places.push_back({image, picture.id, QPoint(x, y)});
    x += cellWidth + Gap;
    rowHeight = std::max(rowHeight, image.height());
  }
  QImage sheet(SheetWidth, y + rowHeight + LabelHeight + Gap, QImage::Format_RGB32);
  sheet.fill(QColor(24, 96, 60));  // the table's green, as the pictures will sit on it
  QPainter painter(&sheet);
  QFont font("Noto Sans CJK SC");
  font.setPixelSize(11);
  painter.setFont(font);
  painter.setPen(Qt::white);
  for (const Place& place : places) {
    painter.drawText(place.at + QPoint(0, 10), QString::number(place.id));
    painter.drawImage(place.at + QPoint(0, LabelHeight), place.image);
  }
  painter.end();
  EXPECT_TRUE(sheet.save(DUNMERE_BUILD_DIR "/contact-sheet.png"));
}

}  // namespace
