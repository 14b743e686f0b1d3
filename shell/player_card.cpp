/*
 * Builds, places and fills the card that shows one player's profile. The constructor lays out nine
 * rows, each a name label and a value label. A hover over a seat runs the load step if Loaded is
 * false, works out the position from the table surface, writes the nine values and shows the card.
 * While it is shown, further hovers change nothing, so it must be hidden before another seat's
 * card can open.
 */
#include "shell/player_card.h"

#include <QPainter>
#include <array>
#include <cmath>

#include "app/client.h"
#include "shell/dialog_style.h"

namespace {

// The order here must match the values array in Tou_MouseMove, as both are placed by row number.
const std::array<QString, 9> RowNames = {
    QStringLiteral("玩家昵称"), QStringLiteral("性    别"), QStringLiteral("所 在 地"),
    QStringLiteral("积    分"), QStringLiteral("信 用 度"), QStringLiteral("登录次数"),
    QStringLiteral("掉线次数"), QStringLiteral("胜场次数"), QStringLiteral("败场次数")};

// Row 0 starts at 40 and row 8 at 296; the last band, 26 high from 293, ends at 319, inside the
// 330-high background.
double RowTop(int row) { return 40 + 32 * row; }

// The card's background: a dark panel with a lighter band behind each row.
platform::Picture CardBackground() {
  return platform::Picture::Deferred(QSize(220, 330), [] {
    QImage image(220, 330, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient wood(0, 0, 0, 330);
    wood.setColorAt(0, QColor(0x5a, 0x32, 0x16));
    wood.setColorAt(1, QColor(0x36, 0x1c, 0x0c));
    p.fillRect(image.rect(), wood);
    p.setPen(QColor(0xd9, 0xb3, 0x6c));
    p.drawRect(image.rect().adjusted(2, 2, -3, -3));
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(15);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(0, 8, 220, 24), Qt::AlignCenter, QStringLiteral("玩家信息"));
    for (int row = 0; row < 9; ++row)
      p.fillRect(QRectF(12, RowTop(row) - 3, 196, 26), QColor(255, 255, 255, row % 2 ? 18 : 34));
    p.end();
    return image;
  });
}

// Numbers as plain text: digits, a minus sign, a fraction only when there is one.
QString PlainNumber(double value) { return QString::number(value, 'g', 15); }

}  // namespace

InformationForm::InformationForm() : Caption(form), Inf(form) {
  form.SetCaption(QStringLiteral("玩家信息"));
  form.Move(0, 0, 220, 331);
  form.SetPicture(CardBackground());
  auto& caption = Caption.at(0);
  caption.SetFontName(QStringLiteral("宋体"));
  caption.SetFontSize(14.25);
  caption.SetFontBold(true);
  caption.SetBackStyle(0);
  caption.SetForeColor(QColor(0xff, 0xe8, 0xa0));
  for (int row = 0; row < 9; ++row) {
    // Element 0 of both arrays is used as it stands; Load adds elements 1 to 8.
    auto& name = row == 0 ? caption : Caption.Load(row);
    name.Move(23, RowTop(row), 100, 22);
    name.SetCaption(RowNames[row]);
    name.SetVisible(true);
    auto& value = row == 0 ? Inf.at(0) : Inf.Load(row);
    value.Move(128, RowTop(row), 84, 22);
    value.SetForeColor(Qt::white);
    value.SetVisible(true);
  }
}

namespace shell {

namespace {

void Information_Form_Load(Client& c) {
  InformationForm& card = *c.Information;
  ApplyDialogStyle(card.form);
  for (auto& value : card.Inf) {
    value.SetAutoSize(true);
    value.SetFontSize(12);
    value.SetBackStyle(0);
  }
  card.Loaded = true;
}

}  // namespace

void Tou_MouseMove(Client& c, int index) {
  if (index < 0 || index > 3) return;
  const core::UserInfo& player = c.core.PlayerInfo[index];
  if (player.NickName.isEmpty() || c.Information.Shown()) return;
  InformationForm& card = *c.Information;
  if (!card.Loaded) Information_Form_Load(c);
  const auto& m = c.main;
  const auto& pic = m.Pic1;
  double left = pic.Left() + m.form.Left();
  double top = pic.Top() + m.form.Top() + 0.42 * pic.Height();
  if (index == 0) {
    // The own seat's card sits higher on a table scaled down in width: at a surface height of 600
    // it starts 180 down instead of 252.
    if (c.table.ScaleX < 1) top = pic.Top() + m.form.Top() + 0.3 * pic.Height();
  } else {
    top = pic.Top() + m.form.Top() + 0.11 * pic.Height();
    // Seats 1 to 3 start at zero, one and two thirds of the surface's width, cut to whole units:
    // at a width of 1000 they are shifted by 0, 333 and 666.
    left += std::floor(std::nearbyint((index - 1) * pic.Width()) / 3);
  }
  card.form.Move(left, top, card.form.Width(), card.form.Height());
  const std::array<QString, 9> values = {
      player.NickName,
      player.Sex != 0 ? QStringLiteral("男") : QStringLiteral("女"),
      player.Location,
      PlainNumber(player.Points),
      PlainNumber(player.Credit),
      QString::number(player.LoginCount),
      QString::number(player.DropCount),
      QString::number(player.WinCount),
      QString::number(player.LossCount)};
  for (int row = 0; row < 9; ++row) card.Inf.at(row).SetCaption(values[row]);
  card.form.Show();
}

void HidePlayerCard(Client& c) {
  if (c.Information.Shown()) c.Information->form.Hide();
}

void UnloadPlayerCard(Client& c) {
  // A card never built needs no unloading. Clearing Loaded makes the next hover run the load step
  // again on the same window and labels.
  InformationForm* card = c.Information.IfBuilt();
  if (!card) return;
  card->form.Hide();
  card->Loaded = false;
}

}  // namespace shell
