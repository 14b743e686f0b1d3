#pragma once
// The one-line text box: plain text, a length limit on what the user types, the caret and
// selection, read-only when locked, Change on every change of the text.

#include <QLineEdit>

#include "platform/text_control.h"

namespace platform {

class TextBox final : public TextControl {
 public:
  explicit TextBox(Container& container);

  QString Text() const { return View().text(); }
  void SetText(const QString& text);
  // The most characters the user may type; 0 is no limit. Text set by the program is
  // kept whole, as Windows keeps it.
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int length);
  // The caret, or the start of the selection.
  int SelStart() const;
  // Moves the caret and empties the selection.
  void SetSelStart(int start);
  int SelLength() const { return static_cast<int>(View().selectedText().size()); }
  void SetSelLength(int length);
  bool Locked() const { return View().isReadOnly(); }
  void SetLocked(bool locked) { View().setReadOnly(locked); }
  void SetFocus() { View().setFocus(Qt::OtherFocusReason); }

  void CopyFrom(const TextBox& other);

 private:
  QLineEdit& View() const { return static_cast<QLineEdit&>(*Widget()); }
  // Qt's limit for a text of `length` characters.
  void ApplyLimit(int length);

  int maxLength_ = 0;
};

}  // namespace platform
