#include "platform/list_box.h"

#include <QEvent>
#include <QFontMetrics>
#include <QScrollBar>
#include <memory>

#include "platform/runtime_error.h"

namespace platform {
namespace {

// Room around a line's text, in pixels.
constexpr int LineMargin = 2;

// Every line of a list box is this high.
int LineHeight(const QFont& font) { return QFontMetrics(font).height() + LineMargin; }

// A box shorter than one row of its font, as the one-line ticker is at 8 pt, would show only
// the top of its characters: it drops its frame and its row is centred on the box, so only
// the row's empty edges are cut and the characters stand whole. Taller boxes are left alone.
class ListView final : public QListWidget {
 public:
  explicit ListView(QWidget* parent)
      : QListWidget(parent), framed_(frameShape()), framedWidth_(frameWidth()) {}

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QListWidget::resizeEvent(event);
    Fit();
  }
  void changeEvent(QEvent* event) override {
    QListWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) Fit();
  }

 private:
  void Fit() {
    const int row = LineHeight(font());
    const bool oneRow = height() < row + 2 * framedWidth_;
    setFrameShape(oneRow ? QFrame::NoFrame : framed_);
    const int top = oneRow ? (height() - row) / 2 : 0;
    const int bottom = oneRow ? height() - row - top : 0;
    setViewportMargins(0, top, 0, bottom);
  }

  const QFrame::Shape framed_;
  const int framedWidth_;
};

QListWidget* MakeList(QWidget* parent) {
  auto* list = new ListView(parent);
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

void ListBox::AddItem(const QString& text) {
  auto* item = new QListWidgetItem(text);
  SizeLine(*item);
  View().addItem(item);
}

void ListBox::SizeLine(QListWidgetItem& item) const {
  // A line's size is known up front, so that the list never measures the text of all its
  // lines again when one is added or the list scrolls: a long chat log stays cheap.
  const QFontMetrics metrics(View().font());
  item.setSizeHint(QSize(metrics.horizontalAdvance(item.text()) + 2 * LineMargin,
                         lineHeight_ > 0 ? lineHeight_ : LineHeight(View().font())));
}

void ListBox::AddItem(const QString& text, int index) {
  if (index < 0 || index > ListCount()) {
    throw RuntimeError(5, QStringLiteral("Invalid procedure call or argument"));
  }
  auto* item = new QListWidgetItem(text);
  SizeLine(*item);
  View().insertItem(index, item);
}

void ListBox::SetLineHeight(int pixels) {
  lineHeight_ = pixels;
  FontChanged();
}

void ListBox::FontChanged() {
  for (int i = 0; i < ListCount(); ++i) SizeLine(*View().item(i));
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
  SizeLine(*item);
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
