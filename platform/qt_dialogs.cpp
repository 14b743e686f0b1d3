/*
 * Shows a message in a modal box, or writes it to stderr as "title: prompt" when the Qt platform
 * displays nothing.
 */
#include "platform/qt_dialogs.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <cstdio>

namespace platform {
namespace {

bool NoOneSees() {
  const QString platform = QGuiApplication::platformName();
  return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

}  // namespace

void QtDialogs::MsgBox(const QString& prompt, const QString& title) {
  // With no one to press OK, exec() would block for good.
  if (NoOneSees()) {
    std::fputs(qUtf8Printable(title + QStringLiteral(": ") + prompt + QLatin1Char('\n')), stderr);
    return;
  }
  QMessageBox box(QMessageBox::NoIcon, title, prompt, QMessageBox::Ok);
  // By default Qt guesses the format and could render a prompt containing tags as rich text.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace platform
