// Every fuzz target runs with a widget application on the offscreen platform, so that a
// whole client with its windows, timers and sockets can be built without a display.

#include <QApplication>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // libFuzzer's flags are none of Qt's business: the application sees the program name only.
  static int qtArgc = 1;
  static char* qtArgv[] = {(*argv)[0], nullptr};
  // Never torn down: libFuzzer ends the process with exit(), when Qt's own globals may be
  // gone already, and the windows the application would destroy then crash it.
  [[maybe_unused]] static QApplication* const app =
      std::make_unique<QApplication>(qtArgc, qtArgv).release();
  return 0;
}
