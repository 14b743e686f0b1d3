/*
 * Ends the process for real and hands addresses to the desktop's browser.
 */
#include "platform/process.h"

#include <QDesktopServices>
#include <QUrl>
#include <cstdio>
#include <cstdlib>

namespace platform {

void RealProcess::End(int code) {
  RunFlushHooks();
  // _Exit need not flush C streams, so buffered output is written out here.
  std::fflush(nullptr);
  std::_Exit(code);
}

void RealProcess::OpenInBrowser(const QString& url) { QDesktopServices::openUrl(QUrl(url)); }

}  // namespace platform
