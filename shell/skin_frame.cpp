#include "shell/skin_frame.h"

#include <QPainter>

#include "app/client.h"

namespace shell {

void DrawSkinFrame(Client& c) {
  auto& form = c.main.form;
  const int w = qRound(form.Width());
  const int h = qRound(form.Height());
  if (w <= 0 || h <= 0) return;
  QImage frame(w, h, QImage::Format_RGB32);
  QPainter p(&frame);
  QLinearGradient wood(0, 0, 0, h);
  wood.setColorAt(0, QColor(0x6b, 0x3a, 0x1e));
  wood.setColorAt(1, QColor(0x3d, 0x20, 0x10));
  p.fillRect(frame.rect(), wood);
  p.setPen(QColor(0xd9, 0xb3, 0x6c));
  p.drawRect(frame.rect().adjusted(0, 0, -1, -1));
  p.setFont(QFont(QStringLiteral("Noto Sans CJK SC"), 10, QFont::Bold));
  p.drawText(QRect(10, 0, w - 20, 20), Qt::AlignVCenter | Qt::AlignLeft, c.settings.AppTitle);
  p.end();
  form.SetPicture(platform::Picture(std::move(frame)));
}

}  // namespace shell
