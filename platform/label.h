#pragma once
// The label: a caption shown as plain text (markup shows as written), transparent or
// opaque, aligned left, right or centred, optionally wrapped and sized to its text.

#include <QLabel>

#include "platform/text_control.h"

namespace platform {

class Label final : public TextControl {
 public:
  explicit Label(Container& container);

  QString Caption() const { return View().text(); }
  void SetCaption(const QString& caption);
  // 0 transparent, 1 opaque (the default).
  int BackStyle() const { return backStyle_; }
  void SetBackStyle(int style);
  // 0 left, 1 right, 2 centre.
  int Alignment() const { return alignment_; }
  void SetAlignment(int alignment);
  // The label takes the size of its caption: the width of its longest line, or with
  // WordWrap its width stays and its height grows to the wrapped caption.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool on);
  bool WordWrap() const { return View().wordWrap(); }
  void SetWordWrap(bool on);

  void CopyFrom(const Label& other);

 protected:
  void FontChanged() override { Fit(); }

 private:
  QLabel& View() const { return static_cast<QLabel&>(*Widget()); }
  void Fit();

  int backStyle_ = 1;
  int alignment_ = 0;
  bool autoSize_ = false;
};

}  // namespace platform
