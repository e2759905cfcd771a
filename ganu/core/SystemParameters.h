#pragma once
#include <QString>
#include <stdexcept>

#include "platform/errors/NumberedError.h"

namespace ganu {

// A value that cannot be converted to the type it is read as. Carries a stable error number and description,
// shown together as "<number>,<description>" by the date conversions:
//   13 "型態不符合" (type mismatch: a text that must be a number or a date is not one)
//    6 "溢位" (overflow: a number outside the range of its type, such as a byte outside 0 to 255)
class ConversionError : public platform::NumberedError {
 public:
  ConversionError(int number, const QString& description);
  // "<number>,<description>", no blank between.
  QString messageText() const;

  static ConversionError typeMismatch();
  static ConversionError overflow();
};

// Reads every system parameter from the program's settings and writes the system-parameter fields of the current
// session (date mode and masks, number formats, tax rates, labels, lists, document-number prefix, ...).
// Throws ConversionError when a stored value cannot be converted (a date-mode text that is not a number, a number
// outside 0 to 255 where a byte is read); the fields read before it keep their new values, the others their old
// ones. The document-number prefix takes today's date at the moment of loading.
void LoadSystemParameters();

// The number format for 0 to 5 decimals: "0", "0.0", ... "0.00000"; any other count gives "".
QString DecimalsFormat(int decimals);

}  // namespace ganu
