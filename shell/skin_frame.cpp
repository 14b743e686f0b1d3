#include "shell/skin_frame.h"

#include <QPainter>
#include <array>

#include "app/client.h"
#include "shell/floating_windows.h"
#include "shell/toolbar.h"

namespace shell {

namespace {

constexpr int NormalHolder = 1, HoverHolder = 2, PressedHolder = 3;
constexpr int LeftButton = 1;
constexpr int ButtonSize = 16;

// The frame bitmap, 46 × 220: corners and strips of dark wood with a gold edge.
QImage SkinPicture() {
  QImage skin(46, 220, QImage::Format_RGB32);
  QPainter p(&skin);
  QLinearGradient wood(0, 0, 0, 20);
  wood.setColorAt(0, QColor(0x7a, 0x44, 0x22));
  wood.setColorAt(1, QColor(0x4a, 0x26, 0x12));
  p.fillRect(skin.rect(), QColor(0x4a, 0x26, 0x12));
  p.fillRect(QRect(0, 0, 46, 20), wood);
  p.setPen(QColor(0xd9, 0xb3, 0x6c));
  p.drawLine(0, 0, 45, 0);
  p.drawLine(0, 0, 0, 219);
  p.drawLine(45, 0, 45, 219);
  p.drawLine(0, 219, 45, 219);
  p.end();
  return skin;
}

// The source regions of the eight pieces in the frame bitmap, in pixels.
struct Piece {
  QRect source;
  QRect target;
};

std::array<Piece, 8> Pieces(int w, int h) {
  return {{{{0, 0, 8, 20}, {0, 0, 8, 20}},
           {{8, 0, 8, 20}, {8, 0, w - 16, 20}},
           {{38, 0, 8, 20}, {w - 8, 0, 8, 20}},
           {{0, 20, 8, 192}, {0, 20, 8, h - 28}},
           {{38, 20, 8, 192}, {w - 8, 20, 8, h - 28}},
           {{0, 212, 8, 8}, {0, h - 8, 8, 8}},
           {{8, 212, 8, 8}, {8, h - 8, w - 16, 8}},
           {{38, 212, 8, 8}, {w - 8, h - 8, 8, 8}}}};
}

// A title button's picture: a rounded square with its sign, lighter when hovered and
// darker when pressed.
platform::Picture TitleButtonPicture(bool close, int holder) {
  QImage image(ButtonSize, ButtonSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor face = holder == HoverHolder     ? QColor(0xe0, 0x8a, 0x3a)
                      : holder == PressedHolder ? QColor(0x80, 0x40, 0x14)
                                                : QColor(0xb0, 0x62, 0x24);
  p.setBrush(face);
  p.setPen(QPen(QColor(0xf0, 0xd0, 0x90), 1));
  p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
  p.setPen(QPen(Qt::white, 2));
  if (close) {
    p.drawLine(QPointF(4.5, 4.5), QPointF(11.5, 11.5));
    p.drawLine(QPointF(11.5, 4.5), QPointF(4.5, 11.5));
  } else {
    p.drawLine(QPointF(4, 11), QPointF(12, 11));
  }
  p.end();
  return platform::Picture(std::move(image));
}

platform::Picture WindowIcon() {
  QImage image(ButtonSize, ButtonSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(0xf4, 0xec, 0xd8));
  p.setPen(QPen(QColor(0x30, 0x60, 0x30), 1));
  p.drawRoundedRect(QRectF(2.5, 0.5, 11, 15), 2, 2);
  p.setPen(QPen(QColor(0xc0, 0x20, 0x20), 2));
  p.drawLine(QPointF(8, 3), QPointF(8, 13));
  p.end();
  return platform::Picture(std::move(image));
}

platform::ControlArray<platform::Image>& TitleButton(Client& c, bool close) {
  return close ? c.main.ImgClose : c.main.ImgMin;
}

void ShowHolder(Client& c, bool close, int holder) {
  auto& button = TitleButton(c, close);
  button.at(0).SetPicture(button.at(holder).GetPicture());
}

// The holders of the three pictures exist once, hidden.
void LoadTitleButtons(Client& c, bool close) {
  auto& button = TitleButton(c, close);
  if (button.Count() > 1) return;
  for (int holder = NormalHolder; holder <= PressedHolder; ++holder) {
    auto& held = button.Load(holder);
    held.SetPicture(TitleButtonPicture(close, holder));
    held.SetVisible(false);
  }
  auto& shown = button.at(0);
  shown.Move(0, 0, ButtonSize, ButtonSize);
  shown.SetToolTipText(close ? QStringLiteral("关闭") : QStringLiteral("最小化"));
  shown.SetMousePointer(platform::vbCustom);
}

}  // namespace

void DrawSkinFrame(Client& c) {
  auto& m = c.main;
  const int w = qRound(m.form.Width());
  const int h = qRound(m.form.Height());
  if (w <= 0 || h <= 0) return;
  // The frame is painted from the small skin at every paint rather than kept as a
  // window-sized bitmap: a frame drawn for an earlier size stays beneath, as it would on a
  // kept picture, and the form's back colour shows where neither frame reaches.
  m.form.SetPicture(platform::Picture::Drawn(
      QSize(w, h), [under = m.form.GetPicture(), skin = SkinPicture(), w, h](QPainter& p) {
        under.Paint(p);
        for (const Piece& piece : Pieces(w, h)) p.drawImage(piece.target, skin, piece.source);
      }));

  m.ImgIcon.SetStretch(true);
  m.ImgIcon.Move(50 / 15.0, 50 / 15.0, ButtonSize, ButtonSize);
  m.ImgIcon.SetPicture(WindowIcon());
  LoadTitleButtons(c, true);
  LoadTitleButtons(c, false);
  auto& close = m.ImgClose.at(0);
  close.Move(w - close.Width() - 70 / 15.0, 25 / 15.0);
  ShowHolder(c, true, NormalHolder);
  close.ZOrder(0);
  auto& minimise = m.ImgMin.at(0);
  minimise.Move(close.Left() - minimise.Width() - 2, 25 / 15.0);
  ShowHolder(c, false, NormalHolder);
  minimise.ZOrder(0);
  m.LbMove.SetBackStyle(0);
  m.LbMove.Move(290 / 15.0, 0, minimise.Left() - 290 / 15.0, close.Height() + 50 / 15.0);
  m.lcaption.SetBackStyle(0);
  m.lcaption.SetFontName(QStringLiteral("宋体"));
  m.lcaption.SetFontSize(10.5);
  m.lcaption.SetFontBold(true);
  m.lcaption.Move(20, 25 / 15.0);
  m.lcaption.SetCaption(QStringLiteral("Dunmere麻将"));
  m.lcaption.SetForeColor(Qt::white);
  // Sized once its font and caption are set: every font on the way there would be loaded
  // and measured for nothing.
  m.lcaption.SetAutoSize(true);
}

void ImgClose_Click(Client& c, int index) {
  if (index == 0) AnNiu_Click(c, 8);
}

void ImgMin_Click(Client& c, int index) {
  if (index != 0) return;
  AnNiu_Click(c, 4);
  c.main.form.SetWindowState(vbMinimized);
}

void TitleButton_MouseDown(Client& c, bool close, int index) {
  if (index == 0) ShowHolder(c, close, PressedHolder);
}

void TitleButton_MouseUp(Client& c, bool close, int index) {
  if (index == 0) ShowHolder(c, close, HoverHolder);
}

void TitleButton_MouseMove(Client& c, bool close, int index) {
  if (index != 0 || !c.shell.TitleButtonsNormal) return;
  ShowHolder(c, close, HoverHolder);
  c.shell.TitleButtonsNormal = false;
}

void LbMove_MouseDown(Client& c, int button, double x, double y) {
  if (button != LeftButton) return;
  HideChatAndSettings(c);
  c.main.LbMove.SetMousePointer(platform::vbSizeAll);
  c.shell.DragFrom = QPointF(x, y);
}

void LbMove_MouseMove(Client& c, int button, double x, double y) {
  auto& m = c.main;
  if (button == LeftButton) {
    // The window follows the pointer, which stays where it took hold of the drag area.
    m.form.Move(m.form.Left() + x - c.shell.DragFrom.x(), m.form.Top() + y - c.shell.DragFrom.y(),
                m.form.Width(), m.form.Height());
    return;
  }
  m.LbMove.SetMousePointer(platform::vbDefault);
  RestoreTitleButtons(c);
}

void RestoreTitleButtons(Client& c) {
  if (c.shell.TitleButtonsNormal) return;
  c.shell.TitleButtonsNormal = true;
  ShowHolder(c, true, NormalHolder);
  ShowHolder(c, false, NormalHolder);
}

}  // namespace shell
