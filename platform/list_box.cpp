#include "platform/list_box.h"

#include <QScrollBar>
#include <memory>

#include "platform/runtime_error.h"

namespace platform {
namespace {

QListWidget* MakeList(QWidget* parent) {
  auto* list = new QListWidget(parent);
  // Scrolling by whole lines makes the scroll position the top line's index.
  list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  list->setTextElideMode(Qt::ElideNone);
  // A list box scrolls up and down only: a line wider than the box is cut at its edge.
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return list;
}

}  // namespace

ListBox::ListBox(Container& container)
    : ListBox(container, MakeList(container.ContainerWidget())) {}

ListBox::ListBox(Container& container, QListWidget* list)
    : TextControl(container, list, list->viewport()) {}

QListWidgetItem* ListBox::NewItem(const QString& text) const {
  auto* item = new QListWidgetItem(text);
  if (lineHeight_ > 0) item->setSizeHint(QSize(0, lineHeight_));
  return item;
}

void ListBox::AddItem(const QString& text) { View().addItem(NewItem(text)); }

void ListBox::SetLineHeight(int pixels) {
  lineHeight_ = pixels;
  View().setUniformItemSizes(pixels > 0);
  for (int k = 0; k < ListCount(); ++k)
    View().item(k)->setSizeHint(QSize(0, pixels > 0 ? pixels : -1));
}

void ListBox::AddItem(const QString& text, int index) {
  if (index < 0 || index > ListCount()) {
    throw RuntimeError(5, QStringLiteral("Invalid procedure call or argument"));
  }
  View().insertItem(index, NewItem(text));
}

void ListBox::RemoveItem(int index) {
  if (index < 0 || index >= ListCount()) {
    throw RuntimeError(5, QStringLiteral("Invalid procedure call or argument"));
  }
  std::unique_ptr<QListWidgetItem> item(View().takeItem(index));
}

void ListBox::Clear() { View().clear(); }

QString ListBox::List(int index) const {
  const QListWidgetItem* item = View().item(index);
  return item ? item->text() : QString();
}

void ListBox::SetItemText(int index, const QString& text) {
  QListWidgetItem* item = View().item(index);
  if (!item) throw RuntimeError(5, QStringLiteral("Invalid procedure call or argument"));
  item->setText(text);
}

void ListBox::SetListIndex(int index) {
  View().setCurrentRow(index >= 0 && index < ListCount() ? index : -1);
}

int ListBox::TopIndex() const { return ListCount() == 0 ? 0 : View().verticalScrollBar()->value(); }

void ListBox::SetTopIndex(int index) {
  // The scroll range follows the lines only once the pending layout has run.
  View().doItemsLayout();
  View().verticalScrollBar()->setValue(index);
}

}  // namespace platform
