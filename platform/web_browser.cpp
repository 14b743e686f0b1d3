#include "platform/web_browser.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QTextStream>
#include <QTimer>
#include <memory>

#include "platform/web_view_module.h"

namespace platform {

namespace {

QString& ModuleFolder() {
  static QString folder;
  return folder;
}

struct WebViewModule {
  CreateWebViewFunction create = nullptr;
  LoadWebViewFunction load = nullptr;
};

// Loaded once and never unloaded: the browser engine cannot be taken down inside a process.
const WebViewModule& Module() {
  static const WebViewModule module = [] {
    const QString folder =
        ModuleFolder().isEmpty() ? QCoreApplication::applicationDirPath() : ModuleFolder();
    QLibrary library(QDir(folder).filePath(QLatin1String(WebViewModuleName)));
    WebViewModule m;
    if (library.load()) {
      m.create = reinterpret_cast<CreateWebViewFunction>(library.resolve(CreateWebView));
      m.load = reinterpret_cast<LoadWebViewFunction>(library.resolve(LoadWebView));
    }
    if (!m.create || !m.load) {
      m = {};
      QTextStream(stderr) << "web pane: no browser: " << library.errorString() << '\n';
    }
    return m;
  }();
  return module;
}

}  // namespace

WebBrowser::WebBrowser(Container& container) : container_(container) {}

WebBrowser::~WebBrowser() {
  // The container may already have taken its children down with it.
  std::unique_ptr<QWidget> owned(view_.data());
}

void WebBrowser::PrepareApplication() {
  // The browser shares the application's GL contexts; Qt wants this said before it starts.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

void WebBrowser::SetModuleFolder(const QString& folder) { ModuleFolder() = folder; }

void WebBrowser::Create() {
  // The browser's sandbox cannot run as root; anyone else keeps it.
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  if (!Module().create) return;
  view_ = Module().create(container_.ContainerWidget(), {[this](const QString& url) {
                                                           if (DocumentComplete)
                                                             DocumentComplete(url);
                                                         },
                                                         [this] {
                                                           if (NavigateError) NavigateError();
                                                         }});
  ApplyGeometry();
  view_->setVisible(visible_);
  ZOrder(front_ ? 0 : 1);
}

void WebBrowser::Navigate(const QString& url) {
  url_ = url;
  if (!view_) Create();
  if (view_) {
    Module().load(view_.data(), url);
    return;
  }
  // As a page that fails to load, the error comes after Navigate has returned.
  QTimer::singleShot(0, container_.ContainerWidget(), [this] {
    if (NavigateError) NavigateError();
  });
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
