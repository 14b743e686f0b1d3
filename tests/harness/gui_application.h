#pragma once
// The one QApplication a test program's widgets need, created on first use.

class QApplication;

namespace platform::ui {

QApplication& GuiApplication();

}  // namespace platform::ui
