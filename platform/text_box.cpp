#include "platform/text_box.h"

namespace platform {
namespace {

// QLineEdit's own ceiling when no limit is set.
constexpr int NoLimit = 32767;

}  // namespace

TextBox::TextBox(Container& container)
    : TextControl(container, new QLineEdit(container.ContainerWidget())) {
  ApplyLimit(0);
  QObject::connect(&View(), &QLineEdit::textChanged, [this] {
    ApplyLimit(static_cast<int>(Text().size()));
    if (Change) Change();
  });
}

void TextBox::SetText(const QString& text) {
  ApplyLimit(static_cast<int>(text.size()));
  View().setText(text);
}

void TextBox::SetMaxLength(int length) {
  maxLength_ = qMax(0, length);
  ApplyLimit(static_cast<int>(Text().size()));
}

void TextBox::ApplyLimit(int length) {
  // Qt's limit also cuts text set by the program, which Windows keeps whole: the limit
  // given to Qt never falls below the text there is, so typing stops at the larger of the
  // two and a longer text can still be shortened.
  View().setMaxLength(maxLength_ == 0 ? NoLimit : qMax(maxLength_, length));
}

int TextBox::SelStart() const {
  return View().hasSelectedText() ? View().selectionStart() : View().cursorPosition();
}

void TextBox::SetSelStart(int start) {
  View().setCursorPosition(qBound(0, start, static_cast<int>(Text().size())));
}

void TextBox::SetSelLength(int length) {
  const int start = SelStart();
  View().setSelection(start, qBound(0, length, static_cast<int>(Text().size()) - start));
}

void TextBox::CopyFrom(const TextBox& other) {
  SetMaxLength(other.maxLength_);
  SetLocked(other.Locked());
  CopyStyle(other);
}

}  // namespace platform
