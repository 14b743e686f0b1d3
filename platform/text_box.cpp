#include "platform/text_box.h"

#include <QValidator>

namespace platform {
namespace {

// Qt's own limit would also cut text the program sets; this one only refuses an edit that
// grows the text past it, so a longer text set by the program can still be shortened.
class LengthLimit final : public QValidator {
 public:
  LengthLimit(const int& maxLength, QLineEdit* edit)
      : QValidator(edit), maxLength_(maxLength), edit_(*edit) {}
  State validate(QString& input, int&) const override {
    const bool grows = input.size() > maxLength_ && input.size() > edit_.text().size();
    return maxLength_ > 0 && grows ? Invalid : Acceptable;
  }

 private:
  const int& maxLength_;
  const QLineEdit& edit_;
};

}  // namespace

TextBox::TextBox(Container& container)
    : TextControl(container, new QLineEdit(container.ContainerWidget())) {
  View().setValidator(new LengthLimit(maxLength_, &View()));
  QObject::connect(&View(), &QLineEdit::textChanged, [this] {
    if (Change) Change();
  });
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
