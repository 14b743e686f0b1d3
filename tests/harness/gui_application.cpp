#include "tests/harness/gui_application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace platform::ui {
namespace {

// Owns the application and ends it when the tests end, before the process's exit handlers
// take down the Qt state its input devices still use.
class GuiEnvironment final : public ::testing::Environment {
 public:
  QApplication& App() {
    if (!app_) app_ = std::make_unique<QApplication>(argc_, argv_);
    return *app_;
  }
  void TearDown() override { app_.reset(); }

 private:
  int argc_ = 1;
  char name_[14] = "dunmere-tests";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> app_;
};

// Google Test takes ownership of the environments it is given.
GuiEnvironment* const environment =
    static_cast<GuiEnvironment*>(::testing::AddGlobalTestEnvironment(new GuiEnvironment));

}  // namespace

QApplication& GuiApplication() { return environment->App(); }

}  // namespace platform::ui
