// Every test program runs with a widget application on the offscreen platform, so that
// windows, timers and sockets work as in the client and nothing needs a display.

#include <gtest/gtest.h>

#include <QApplication>

#include "platform/fonts.h"
#include "platform/web_browser.h"

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  platform::PrepareFonts();
  platform::WebBrowser::PrepareApplication();
  platform::WebBrowser::SetModuleFolder(QStringLiteral(DUNMERE_BUILD_DIR));
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
