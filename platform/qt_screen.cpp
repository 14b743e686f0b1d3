/*
 * Settles the screen size once, at construction: a valid DUNMERE_SCREEN wins, then the primary
 * screen's geometry, and with neither the defaults of 800 by 600 stay.
 */
#include "platform/qt_screen.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>

namespace platform {
namespace {

// Large enough for any display, small enough that twips stay within an int.
constexpr int MaxSide = 100000;

}  // namespace

QtScreen::QtScreen() {
  if (ParseSize(qEnvironmentVariable("DUNMERE_SCREEN"), width_, height_)) return;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    width_ = screen->geometry().width();
    height_ = screen->geometry().height();
  }
}

bool QtScreen::ParseSize(const QString& text, int& width, int& height) {
  // At most six digits a side keeps toInt from overflowing; "100001x600" still matches and is
  // turned down by the range check below.
  static const QRegularExpression SizePattern(QStringLiteral("^(\\d{1,6})x(\\d{1,6})$"));
  const QRegularExpressionMatch match = SizePattern.match(text.trimmed());
  if (!match.hasMatch()) return false;
  const int w = match.captured(1).toInt();
  const int h = match.captured(2).toInt();
  // Both sides are checked before either output is written, so a rejected text changes nothing.
  if (w < 1 || h < 1 || w > MaxSide || h > MaxSide) return false;
  width = w;
  height = h;
  return true;
}

}  // namespace platform
