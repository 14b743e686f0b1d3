/*
 * Tests the Qt side of the platform layer: the screen size and its override from the environment,
 * message boxes without a display, and the translation between Windows and Qt codes for keys,
 * modifiers and mouse buttons. The screen test needs a running QGuiApplication, since it compares
 * against the primary screen.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "platform/key_codes.h"
#include "platform/qt_dialogs.h"
#include "platform/qt_screen.h"

namespace {

using namespace platform;

TEST(QtScreen, SizeOverrideIsParsedStrictly) {
  struct Case {
    const char* text;
    bool ok;
    int width, height;
  };
  // Spaces around the size are accepted, but a capital X, a zero, a sign, a missing or third
  // number and an oversized width are refused.
  for (const Case& c :
       {Case{"800x600", true, 800, 600}, Case{" 1280x1024 ", true, 1280, 1024},
        Case{"1024X768", false, 0, 0}, Case{"0x600", false, 0, 0}, Case{"800x", false, 0, 0},
        Case{"-800x600", false, 0, 0}, Case{"999999x600", false, 0, 0},
        Case{"800x600x1", false, 0, 0}, Case{"", false, 0, 0}}) {
    // Reset for each case, so that a refused text is seen to leave both at 0 and not half a result
    // such as 800 from "800x".
    int width = 0, height = 0;
    EXPECT_EQ(QtScreen::ParseSize(QString::fromUtf8(c.text), width, height), c.ok) << c.text;
    EXPECT_EQ(width, c.width) << c.text;
    EXPECT_EQ(height, c.height) << c.text;
  }
}

TEST(QtScreen, TakesTheOverrideOrThePrimaryScreen) {
  qputenv("DUNMERE_SCREEN", "1280x1024");
  const QtScreen large;
  EXPECT_EQ(large.WidthPixels(), 1280);
  // Height() counts 15 units to the pixel, here 15360, while HeightPixels() counts pixels.
  EXPECT_EQ(large.Height(), 1024 * 15);
  // A value that does not parse is passed over in favour of the primary screen.
  qputenv("DUNMERE_SCREEN", "nonsense");
  const QtScreen primary;
  // The environment belongs to the whole process, so the override is removed before it can reach
  // later tests.
  qunsetenv("DUNMERE_SCREEN");
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(primary.WidthPixels(), screen.width());
  EXPECT_EQ(primary.HeightPixels(), screen.height());
}

TEST(QtDialogs, OffscreenBoxGoesToTheErrorStreamAndReturns) {
  QtDialogs dialogs;
  ::testing::internal::CaptureStderr();
  dialogs.MsgBox(QStringLiteral("尊敬的用户，<b>"), QStringLiteral("Dunmere麻将"));
  // The title comes first although it is the second argument, and the markup in the text is
  // written as it stands.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Dunmere麻将: 尊敬的用户，<b>\n");
}

TEST(KeyCodes, WindowsCodesMapBothWays) {
  struct Case {
    int code;
    Qt::Key key;
  };
  for (const Case& c :
       {Case{112, Qt::Key_F1}, Case{123, Qt::Key_F12}, Case{65, Qt::Key_A}, Case{90, Qt::Key_Z},
        Case{48, Qt::Key_0}, Case{13, Qt::Key_Return}, Case{27, Qt::Key_Escape},
        Case{8, Qt::Key_Backspace}, Case{32, Qt::Key_Space}, Case{37, Qt::Key_Left},
        Case{40, Qt::Key_Down}, Case{46, Qt::Key_Delete}, Case{16, Qt::Key_Shift},
        Case{17, Qt::Key_Control}, Case{18, Qt::Key_Alt}}) {
    EXPECT_EQ(WindowsKeyCode(c.key), c.code) << c.code;
    EXPECT_EQ(QtKey(c.code), c.key) << c.code;
  }
  // Both Enter keys give 13, but 13 leads back to Key_Return, so this pair maps one way.
  EXPECT_EQ(WindowsKeyCode(Qt::Key_Enter), 13);
  // A key without a code gives 0, and 0 gives Key_unknown.
  EXPECT_EQ(WindowsKeyCode(Qt::Key_F13), 0);
  EXPECT_EQ(QtKey(0), Qt::Key_unknown);
  // The codes are bits that add up: Shift and Alt make 1 + 4 = 5, and Control is 2.
  EXPECT_EQ(WindowsShift(Qt::ShiftModifier | Qt::AltModifier), 5);
  EXPECT_EQ(QtModifiers(2), Qt::ControlModifier);
  EXPECT_EQ(WindowsButtons(Qt::LeftButton | Qt::MiddleButton), 5);
  EXPECT_EQ(QtButton(2), Qt::RightButton);
}

}  // namespace
