/*
 * Gives the table's dialogs their common look and place: a translucent brown background, painted
 * buttons, and a position centred on the table window.
 */
#include "shell/dialog_style.h"

#include <QPainter>

#include "app/client.h"
#include "platform/form.h"

namespace shell {

void ApplyDialogStyle(platform::Form& form) {
  form.SetBackColor(QColor(0x4a, 0x2a, 0x14));  // the dark wood of the table's rim
  form.SetTranslucent(true);
}

platform::Picture DialogButtonPicture(const QString& caption, int width, int height) {
  // The values are captured by copy, since the painting may run after this call has returned.
  return platform::Picture::DeferredPainting(
      QSize(width, height), [caption, width, height](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient face(0, 0, 0, height);
        face.setColorAt(0, QColor(0xf2, 0xb0, 0x5a));
        face.setColorAt(1, QColor(0xb8, 0x62, 0x1c));
        p.setBrush(face);
        p.setPen(QPen(QColor(0x5a, 0x2c, 0x0c), 1.5));
        // The inset of 0.75 is half the 1.5 pen, which keeps the whole border inside the picture.
        p.drawRoundedRect(QRectF(0.75, 0.75, width - 1.5, height - 1.5), 5, 5);
        QFont font(QStringLiteral("Noto Sans CJK SC"));
        font.setPixelSize(height / 2);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, width, height), Qt::AlignCenter, caption);
      });
}

void ShowCentred(Client& c, platform::Form& form) {
  const platform::Form& table = c.main.form;
  // A form 320 wide over a table 1000 wide at left 100 goes to 100 + 680 / 2 = 440.
  form.Move(table.Left() + (table.Width() - form.Width()) / 2,
            table.Top() + (table.Height() - form.Height()) / 2, form.Width(), form.Height());
  form.Show();
}

void ShowCentredOnTop(Client& c, platform::Form& form) {
  form.SetStayOnTop(true);
  ShowCentred(c, form);
}

}  // namespace shell
