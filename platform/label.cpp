/*
 * Shows a caption and, while autoSize_ is on, sizes the label to it. Changes of caption, wrapping,
 * auto-sizing or font end in Fit, which measures the text in the view's current font and does
 * nothing while auto-sizing is off.
 */
#include "platform/label.h"

#include <QFontMetrics>

namespace platform {
namespace {

Qt::Alignment QtAlignment(int alignment) {
  switch (alignment) {
    case 1:
      return Qt::AlignRight | Qt::AlignTop;
    case 2:
      return Qt::AlignHCenter | Qt::AlignTop;
    default:
      return Qt::AlignLeft | Qt::AlignTop;
  }
}

}  // namespace

Label::Label(Container& container)
    : TextControl(container, new QLabel(container.ContainerWidget())) {
  View().setTextFormat(Qt::PlainText);
  View().setAlignment(QtAlignment(alignment_));
  View().setAutoFillBackground(true);
}

void Label::SetCaption(const QString& caption) {
  View().setText(caption);
  Fit();
}

void Label::SetBackStyle(int style) {
  backStyle_ = style == 0 ? 0 : 1;
  View().setAutoFillBackground(backStyle_ == 1);
  View().update();
}

void Label::SetAlignment(int alignment) {
  alignment_ = alignment;
  View().setAlignment(QtAlignment(alignment));
}

void Label::SetAutoSize(bool on) {
  autoSize_ = on;
  Fit();
}

void Label::SetWordWrap(bool on) {
  View().setWordWrap(on);
  Fit();
}

void Label::Fit() {
  if (!autoSize_) return;
  const QFontMetrics metrics(View().font());
  if (WordWrap()) {
    // The rectangle is at least 1 pixel wide, even for a label of width 0, and 1 << 20 high, so
    // that its height does not limit the wrapped text.
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, qMax(1, qRound(Width())), 1 << 20),
                                               Qt::TextWordWrap, Caption());
    Resize(Width(), wrapped.height());
  } else {
    const QSize size = metrics.size(0, Caption());
    Resize(size.width(), size.height());
  }
}

void Label::CopyFrom(const Label& other) {
  SetBackStyle(other.backStyle_);
  SetAlignment(other.alignment_);
  View().setWordWrap(other.WordWrap());
  View().setText(other.Caption());
  CopyStyle(other);
  // Assigned last and without Fit, so switching it on here does not itself resize the label; the
  // next caption, wrapping or font change does.
  autoSize_ = other.autoSize_;
}

}  // namespace platform
