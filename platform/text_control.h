#pragma once
// The part of labels, list boxes and text boxes that shows text: colours and font.

#include <QColor>
#include <QString>

#include "platform/control.h"

namespace platform {

class TextControl : public Control {
 public:
  const QColor& ForeColor() const { return foreColor_; }
  void SetForeColor(const QColor& color);
  const QColor& BackColor() const { return backColor_; }
  void SetBackColor(const QColor& color);
  QString FontName() const { return Widget()->font().family(); }
  void SetFontName(const QString& name);
  double FontSize() const { return Widget()->font().pointSizeF(); }
  void SetFontSize(double points);
  bool FontBold() const { return Widget()->font().bold(); }
  void SetFontBold(bool bold);

 protected:
  TextControl(Container& container, QWidget* widget, QWidget* viewport = nullptr);
  // Colours and font of `other`, with the common properties.
  void CopyStyle(const TextControl& other);
  // The font changed: a label that sizes itself to its text measures again.
  virtual void FontChanged() {}

 private:
  void ApplyColours();
  void ApplyFont(const QFont& font);

  QColor foreColor_;
  QColor backColor_;
};

}  // namespace platform
