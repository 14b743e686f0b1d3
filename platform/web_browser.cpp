#include "platform/web_browser.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QUrl>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <memory>

namespace platform {

WebBrowser::WebBrowser(Container& container) : container_(container) {}

WebBrowser::~WebBrowser() {
  // The container may already have taken its children down with it.
  std::unique_ptr<QWidget> owned(view_.data());
}

void WebBrowser::PrepareApplication() {
  // The browser shares the application's GL contexts; Qt wants this said before it starts.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

void WebBrowser::Create() {
  // The browser's sandbox cannot run as root; anyone else keeps it.
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  auto* view = new QWebEngineView(container_.ContainerWidget());
  view_ = view;
  view->setContextMenuPolicy(Qt::NoContextMenu);
  QObject::connect(view->page(), &QWebEnginePage::loadingChanged,
                   [this](const QWebEngineLoadingInfo& info) {
                     if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus) {
                       if (DocumentComplete) DocumentComplete(info.url().toString());
                     } else if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus) {
                       if (NavigateError) NavigateError();
                     }
                   });
  ApplyGeometry();
  view_->setVisible(visible_);
  ZOrder(front_ ? 0 : 1);
}

void WebBrowser::Navigate(const QString& url) {
  url_ = url;
  if (!view_) Create();
  static_cast<QWebEngineView*>(view_.data())->load(QUrl(url));
}

void WebBrowser::Move(double left, double top, double width, double height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  ApplyGeometry();
}

void WebBrowser::ApplyGeometry() {
  if (!view_) return;
  view_->setGeometry(qRound(left_), qRound(top_), qMax(0, qRound(width_)),
                     qMax(0, qRound(height_)));
}

void WebBrowser::SetVisible(bool visible) {
  visible_ = visible;
  if (view_) view_->setVisible(visible);
}

void WebBrowser::ZOrder(int position) {
  front_ = position == 0;
  if (!view_) return;
  if (front_) {
    view_->raise();
  } else {
    view_->lower();
  }
}

QWidget* WebBrowser::Widget() const { return view_.data(); }

}  // namespace platform
