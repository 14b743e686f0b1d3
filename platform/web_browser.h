#pragma once
// A web pane on a form or picture box: an embedded browser (Qt WebEngine) whose view is
// created on the first Navigate, so a window that never shows a page pays nothing for it.
// Place, visibility and stacking set before that are kept and applied when the view comes.
// The page never opens a context menu.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

#include "platform/container.h"

namespace platform {

class WebBrowser {
 public:
  explicit WebBrowser(Container& container);
  ~WebBrowser();
  WebBrowser(const WebBrowser&) = delete;
  WebBrowser& operator=(const WebBrowser&) = delete;

  // Before the application object exists: what the browser needs of it.
  static void PrepareApplication();

  void Navigate(const QString& url);
  // The address last navigated to; empty before the first Navigate.
  const QString& LocationURL() const { return url_; }
  // The view exists (a Navigate has happened).
  bool Created() const { return view_ != nullptr; }

  double Left() const { return left_; }
  double Top() const { return top_; }
  double Width() const { return width_; }
  double Height() const { return height_; }
  void Move(double left, double top, double width, double height);
  void Move(double left, double top) { Move(left, top, width_, height_); }
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  // 0 brings the pane to the front of its container's children, 1 sends it to the back.
  void ZOrder(int position = 0);

  // The page has loaded (with the address it loaded from), or failed to load: an
  // unreachable server and an HTTP error status alike.
  std::function<void(const QString& url)> DocumentComplete;
  std::function<void()> NavigateError;

  QWidget* Widget() const;

 private:
  void Create();
  void ApplyGeometry();

  Container& container_;
  QPointer<QWidget> view_;  // the QWebEngineView
  QString url_;
  double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = false;
  bool front_ = true;
};

}  // namespace platform
