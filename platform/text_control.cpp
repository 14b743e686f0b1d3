/*
 * Keeps the two colours in fields and the font in the widget itself. The colour setters store a
 * value and rebuild the palette through ApplyColours; the font setters change one attribute on a
 * copy of the current font and pass it to ApplyFont, which then gives a subclass its chance to
 * react through FontChanged.
 */
#include "platform/text_control.h"

#include <QPalette>

namespace platform {

TextControl::TextControl(Container& container, QWidget* widget, QWidget* viewport)
    : Control(container, widget, viewport),
      foreColor_(widget->palette().color(widget->foregroundRole())),
      backColor_(widget->palette().color(widget->backgroundRole())) {}

void TextControl::SetForeColor(const QColor& color) {
  foreColor_ = color;
  ApplyColours();
}

void TextControl::SetBackColor(const QColor& color) {
  backColor_ = color;
  ApplyColours();
}

void TextControl::ApplyColours() {
  // Labels paint with the window roles, list and text boxes with the text roles.
  QPalette palette = Widget()->palette();
  palette.setColor(QPalette::WindowText, foreColor_);
  palette.setColor(QPalette::Text, foreColor_);
  palette.setColor(QPalette::Window, backColor_);
  palette.setColor(QPalette::Base, backColor_);
  Widget()->setPalette(palette);
  if (InputWidget() != Widget()) InputWidget()->setPalette(palette);
}

void TextControl::SetFontName(const QString& name) {
  QFont font = Widget()->font();
  font.setFamily(name);
  ApplyFont(font);
}

void TextControl::SetFontSize(double points) {
  QFont font = Widget()->font();
  // Qt accepts only a point size above zero; otherwise the current size stays, though FontChanged
  // still runs.
  if (points > 0) font.setPointSizeF(points);
  ApplyFont(font);
}

void TextControl::SetFontBold(bool bold) {
  QFont font = Widget()->font();
  font.setBold(bold);
  ApplyFont(font);
}

void TextControl::ApplyFont(const QFont& font) {
  Widget()->setFont(font);
  FontChanged();
}

void TextControl::CopyStyle(const TextControl& other) {
  // Set directly rather than through the setters, so the palette is built once for both.
  foreColor_ = other.foreColor_;
  backColor_ = other.backColor_;
  ApplyColours();
  ApplyFont(other.Widget()->font());
  CopyCommon(other);
}

}  // namespace platform
