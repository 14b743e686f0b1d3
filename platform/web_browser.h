#pragma once
// A web pane on the table window. This stand-in keeps what the program asks of the pane
// (the page it navigates to, whether it is shown) and raises the pane's page events
// when told to, so the program's handling of them runs as with a real pane.

#include <QString>

#include <functional>

namespace platform {

class WebBrowser {
 public:
  void Navigate(const QString& url) {
    url_ = url;
    ++navigations_;
  }
  const QString& LocationURL() const { return url_; }
  int Navigations() const { return navigations_; }
  bool Visible() const { return visible_; }
  void SetVisible(bool on) { visible_ = on; }

  // The page has loaded, or failed to load.
  std::function<void()> DocumentComplete;
  std::function<void()> NavigateError;
  void RaiseDocumentComplete() {
    if (DocumentComplete) DocumentComplete();
  }
  void RaiseNavigateError() {
    if (NavigateError) NavigateError();
  }

 private:
  QString url_;
  int navigations_ = 0;
  bool visible_ = false;
};

}  // namespace platform
