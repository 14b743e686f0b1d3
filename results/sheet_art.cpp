#include "results/sheet_art.h"

#include <QPainter>
#include <QPainterPath>

namespace results {

namespace {

const QColor Wood(0x5a, 0x2e, 0x12);
const QColor WoodLight(0x8a, 0x4c, 0x1e);
const QColor Gold(0xf0, 0xc8, 0x60);

QFont TitleFont(int pixels) {
  QFont font(QStringLiteral("Noto Serif CJK SC"));
  font.setPixelSize(pixels);
  font.setBold(true);
  return font;
}

// The panel every window shares: a wooden frame with a gold rim around `client`, the
// window's title in the middle of the top band and the two close spots at the top right.
QImage Panel(QSize size, QSize client, const QString& title, const QRect closeSpots[2]) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Wood);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient grain(0, 0, client.width(), client.height());
  grain.setColorAt(0, WoodLight);
  grain.setColorAt(0.5, Wood);
  grain.setColorAt(1, WoodLight);
  p.fillRect(QRect(QPoint(0, 0), client), grain);
  p.setPen(QPen(Gold, 2));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(1.5, 1.5, client.width() - 3, client.height() - 3), 8, 8);
  p.setPen(QPen(Gold.darker(140), 1));
  p.drawLine(QPointF(8, 22.5), QPointF(client.width() - 60, 22.5));
  p.setFont(TitleFont(17));
  p.setPen(Gold);
  p.drawText(QRect(0, 1, client.width(), 21), Qt::AlignCenter, title);
  for (int i = 0; i < 2; ++i) {
    const QRectF spot = QRectF(closeSpots[i]).adjusted(2, 2, -2, -2);
    p.setPen(QPen(Gold, 1));
    p.setBrush(WoodLight);
    p.drawRoundedRect(spot, 3, 3);
    p.setPen(QPen(Qt::white, 1.6));
    const QPointF c = spot.center();
    if (i == 0) {
      p.drawLine(c + QPointF(-4, 2), c + QPointF(4, 2));
    } else {
      p.drawLine(c + QPointF(-3.5, -3.5), c + QPointF(3.5, 3.5));
      p.drawLine(c + QPointF(-3.5, 3.5), c + QPointF(3.5, -3.5));
    }
  }
  return image;
}

// A dark band behind a row of portraits and names.
void Band(QPainter& p, const QRectF& band) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 70));
  p.drawRoundedRect(band, 5, 5);
}

}  // namespace

platform::Picture ScoreBackground() {
  return platform::Picture::Deferred(QSize(668, 578), [] {
    const QRect spots[2] = {QRect(600, 6, 21, 17), QRect(620, 4, 21, 19)};
    QImage image = Panel(QSize(668, 578), QSize(647, 471), QStringLiteral("战 绩 板"), spots);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (double x : {4.0, 162.0, 326.0, 486.0}) Band(p, QRectF(x, 24, 156, 48));
    p.setPen(QPen(Gold.darker(120), 1));
    p.drawLine(QPointF(6, 409.5), QPointF(641, 409.5));
    p.end();
    return image;
  });
}

platform::Picture HeroBackground() {
  return platform::Picture::Deferred(QSize(655, 454), [] {
    const QRect spots[2] = {QRect(600, 8, 25, 17), QRect(624, 8, 25, 17)};
    QImage image = Panel(QSize(655, 454), QSize(655, 454), QStringLiteral("英 雄 榜"), spots);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Band(p, QRectF(8, 24, 121, 22));
    // A light strip under the hint, so that its blue reads.
    p.setBrush(QColor(0xf6, 0xe2, 0xb8));
    p.drawRoundedRect(QRectF(12, 46, 112, 20), 4, 4);
    for (double x : {136.0, 264.0, 392.0, 528.0})
      Band(p, QRectF(x, 22, x == 392.0 ? 129 : 121, 46));
    Band(p, QRectF(8, 402, 641, 38));
    p.end();
    return image;
  });
}

}  // namespace results
