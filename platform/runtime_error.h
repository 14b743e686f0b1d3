#pragma once
// A run-time error with the number and description the program's error path reports.

#include <QString>
#include <stdexcept>

namespace platform {

class RuntimeError : public std::runtime_error {
 public:
  RuntimeError(int number, const QString& description)
      : std::runtime_error(description.toStdString()), number_(number), description_(description) {}
  int Number() const { return number_; }
  const QString& Description() const { return description_; }

 private:
  int number_;
  QString description_;
};

// An index outside its array: the error every bounds check raises.
inline RuntimeError SubscriptOutOfRange() {
  return RuntimeError(9, QStringLiteral("Subscript out of range"));
}

}  // namespace platform
