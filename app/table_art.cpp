#include "app/table_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

// The felt fills the whole window and takes a few milliseconds to paint: it is painted on a
// worker while the window's controls are built, and the first paint waits for it.
platform::Picture TableFelt(int width, int height) {
  return platform::Picture::Background(QSize(width, height), [width, height] {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    QRadialGradient felt(width / 2.0, height / 2.2, width * 0.7);
    felt.setColorAt(0, QColor(0x1f, 0x8a, 0x5a));
    felt.setColorAt(0.6, QColor(0x12, 0x6b, 0x44));
    felt.setColorAt(1, QColor(0x0a, 0x45, 0x2c));
    p.fillRect(image.rect(), felt);
    // A fine weave so the felt does not look like a flat fill: every third row a shade
    // lighter (solid rows blend far faster than a tiled pattern brush).
    for (int y = 0; y < height; y += 3)
      p.fillRect(QRect(0, y, width, 1), QColor(255, 255, 255, 10));
    // The wooden rim and the bar of player cards at the bottom.
    const double s = width / 1024.0;
    p.setPen(QPen(QColor(0x5a, 0x34, 0x16), 10 * s));
    p.drawRect(QRectF(5 * s, 5 * s, width - 10 * s, height - 10 * s));
    p.fillRect(QRectF(0, 650 * s, width, height - 650 * s), QColor(0x3b, 0x22, 0x10, 200));
    p.setPen(QPen(QColor(0xd9, 0xb3, 0x6c), 2 * s));
    p.drawLine(QPointF(0, 650 * s), QPointF(width, 650 * s));
    p.end();
    return image;
  });
}

platform::Picture ReadyMark(int size) {
  return platform::Picture::DeferredPainting(QSize(size, size), [size](QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0xc6, 0x28, 0x28));
    p.setPen(QPen(QColor(0xff, 0xe0, 0x8a), size / 14.0));
    p.drawEllipse(QRectF(1, 1, size - 2, size - 2));
    p.setPen(QColor(0xff, 0xf4, 0xd0));
    p.setFont(QFont(QStringLiteral("Noto Sans CJK SC"), size / 4, QFont::Bold));
    p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QStringLiteral("准备"));
  });
}

platform::Picture DealerSign(int width, int height) {
  return platform::Picture::Deferred(QSize(width, height), [width, height] {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xf0, 0xd0, 0x80), 1.5));
    p.setBrush(QColor(0x9a, 0x1c, 0x14));
    p.drawRoundedRect(QRectF(0.75, 0.75, width - 1.5, height - 1.5), 6, 6);
    // The dealer's mark on the left; the dealer's wind caption lies over the right part.
    QFont font = p.font();
    font.setPixelSize(height * 3 / 4);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0xff, 0xe8, 0xa0));
    p.drawText(QRectF(0, 0, width * 0.55, height), Qt::AlignCenter, QStringLiteral("庄"));
    p.end();
    return image;
  });
}

platform::Picture ClaimBubble(int size) {
  return platform::Picture::DeferredPainting(QSize(size, size), [size](QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    const double u = size / 81.0;
    QPainterPath bubble;
    bubble.addEllipse(QRectF(3 * u, 12 * u, 75 * u, 66 * u));
    QPainterPath tail;
    tail.moveTo(20 * u, 20 * u);
    tail.lineTo(12 * u, 1 * u);
    tail.lineTo(34 * u, 15 * u);
    tail.closeSubpath();
    p.setPen(QPen(QColor(0x8a, 0x52, 0x1c), 2.5 * u));
    p.setBrush(QColor(0xff, 0xf6, 0xdc));
    p.drawPath(bubble.united(tail));
  });
}

platform::Picture ClockFace(int width, int height) {
  return platform::Picture::DeferredPainting(QSize(width, height), [width, height](QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    const double u = height / 38.0;
    p.setPen(QPen(QColor(0xd9, 0xb3, 0x6c), 1.5 * u));
    p.setBrush(QColor(0x1a, 0x12, 0x08, 190));
    p.drawRoundedRect(QRectF(1, 1, width - 2, height - 2), 8 * u, 8 * u);
    // The clock: a rim, the dial and two hands at ten past ten.
    const QPointF centre(21 * u, height / 2.0);
    const double r = 14 * u;
    p.setPen(QPen(QColor(0xff, 0xe0, 0x8a), 2.5 * u));
    p.setBrush(QColor(0xff, 0xfa, 0xec));
    p.drawEllipse(centre, r, r);
    p.setPen(QPen(QColor(0x40, 0x28, 0x10), 2 * u, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, centre + QPointF(-6 * u, -5 * u));
    p.drawLine(centre, centre + QPointF(8 * u, -7 * u));
  });
}

platform::Picture RoomBar(int width, int height) {
  return platform::Picture::DeferredPainting(QSize(width, height), [width, height](QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient wood(0, 0, 0, height);
    wood.setColorAt(0, QColor(0x8a, 0x55, 0x26));
    wood.setColorAt(0.5, QColor(0x6b, 0x3e, 0x18));
    wood.setColorAt(1, QColor(0x4a, 0x2a, 0x10));
    p.setBrush(wood);
    p.setPen(QPen(QColor(0xd9, 0xb3, 0x6c), 1.5));
    p.drawRoundedRect(QRectF(0.75, 0.75, width - 1.5, height - 1.5), height / 3.0, height / 3.0);
    // The room caption stands on the right; the two phrase links on the left get a panel.
    p.setBrush(QColor(0x2a, 0x18, 0x08, 160));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(6, 4, 68, height - 8), 4, 4);
  });
}
