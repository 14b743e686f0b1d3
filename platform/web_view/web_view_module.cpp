// The browser module's two entry points over a QWebEngineView.

#include "platform/web_view_module.h"

#include <QUrl>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineView>

// Builds a web view under the given parent, reports the outcome of its page loads through two
// callbacks, and loads addresses into it on request. The callbacks are copied into the handler,
// since the caller may pass a temporary that is gone before a page finishes. Other load states
// call neither.
extern "C" Q_DECL_EXPORT QWidget* DunmereCreateWebView(QWidget* parent,
                                                       const platform::WebViewEvents& events) {
  auto* view = new QWebEngineView(parent);
  view->setContextMenuPolicy(Qt::NoContextMenu);
  QObject::connect(view->page(), &QWebEnginePage::loadingChanged, view,
                   [events](const QWebEngineLoadingInfo& info) {
                     if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus) {
                       events.loaded(info.url().toString());
                     } else if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus) {
                       events.failed();
                     }
                   });
  return view;
}

// The cast is unchecked: `view` must come from DunmereCreateWebView. Loading goes on after the
// return.
extern "C" Q_DECL_EXPORT void DunmereLoadWebView(QWidget* view, const QString& url) {
  static_cast<QWebEngineView*>(view)->load(QUrl(url));
}

// Both entry points keep the signatures the client resolves them by.
static_assert(std::is_same_v<decltype(&DunmereCreateWebView), platform::CreateWebViewFunction>);
static_assert(std::is_same_v<decltype(&DunmereLoadWebView), platform::LoadWebViewFunction>);
