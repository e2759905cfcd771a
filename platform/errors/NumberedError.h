#pragma once
#include <QString>
#include <stdexcept>

namespace platform {

// The base of every failure the program reports by number: database, report, conversion, run-time and grid errors.
// The one error-text service catches this base and shows "number description" with the error's own number, so a
// new family member needs no change there.
class NumberedError : public std::runtime_error {
 public:
  NumberedError(int number, const QString& description, QChar separator = QLatin1Char(' '))
      : std::runtime_error(QString(QString::number(number) + separator + description).toStdString()),
        number_(number), description_(description) {}
  int number() const { return number_; }
  const QString& description() const { return description_; }

 private:
  int number_;
  QString description_;
};

}  // namespace platform
