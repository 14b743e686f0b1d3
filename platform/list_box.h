#pragma once
// The list box: lines of plain text, the selected line and the line shown at the top.

#include <QListWidget>

#include "platform/text_control.h"

namespace platform {

class ListBox final : public TextControl {
 public:
  explicit ListBox(Container& container);

  void AddItem(const QString& text);
  // Inserts the line at `index`, 0 to ListCount; error 5 outside.
  void AddItem(const QString& text, int index);
  // Error 5 "Invalid procedure call or argument" for an index outside the list.
  void RemoveItem(int index);
  void Clear();
  int ListCount() const { return View().count(); }
  // The line at `index`; empty outside the list.
  QString List(int index) const;
  // Replaces the text of the line at `index`; error 5 outside the list.
  void SetItemText(int index, const QString& text);
  // The selected line; -1 when none.
  int ListIndex() const { return View().currentRow(); }
  void SetListIndex(int index);
  int TopIndex() const;
  void SetTopIndex(int index);

  // Every line this many pixels high, as a Windows list box makes its lines the height of
  // its font; 0 lets the font's own line spacing decide.
  void SetLineHeight(int pixels);

  void CopyFrom(const ListBox& other) { CopyStyle(other); }

 protected:
  void FontChanged() override;

 private:
  ListBox(Container& container, QListWidget* list);
  void SizeLine(QListWidgetItem& item) const;
  QListWidget& View() const { return static_cast<QListWidget&>(*Widget()); }

  int lineHeight_ = 0;
};

}  // namespace platform
