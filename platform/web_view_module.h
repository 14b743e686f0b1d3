#pragma once
// The browser module: a shared library of ours that holds the embedded browser (Qt WebEngine)
// and is loaded on the first page a pane shows, so that a client that never shows one does
// not map the browser engine at all. Both sides are built together from this header.

#include <QString>
#include <QWidget>
#include <functional>

namespace platform {

struct WebViewEvents {
  std::function<void(const QString& url)> loaded;  // the page has loaded from url
  std::function<void()> failed;                    // unreachable, or an HTTP error status
};

inline constexpr char WebViewModuleName[] = "dunmere-webview";
inline constexpr char CreateWebView[] = "DunmereCreateWebView";
inline constexpr char LoadWebView[] = "DunmereLoadWebView";

using CreateWebViewFunction = QWidget* (*)(QWidget* parent, const WebViewEvents& events);
using LoadWebViewFunction = void (*)(QWidget* view, const QString& url);

}  // namespace platform
