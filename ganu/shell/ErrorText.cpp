/*
 * Sorts a caught exception by its dynamic type into a number and a description, and shows the two
 * joined in a message box.
 */
#include "ganu/shell/ErrorText.h"

#include "ganu/core/SystemParameters.h"
#include "platform/db/Error.h"
#include "platform/services/Services.h"

namespace ganu::shell {

ErrorText errorText(const std::exception& e) {
  // Database and conversion errors bring their own number; other exceptions get 5, with what()
  // read as UTF-8.
  if (const auto* dbError = dynamic_cast<const db::Error*>(&e)) return {dbError->number(), dbError->description()};
  if (const auto* conversion = dynamic_cast<const ConversionError*>(&e))
    return {conversion->number(), conversion->description()};
  // Any other failure counts as an invalid call.
  return {5, QString::fromUtf8(e.what())};
}

void showError(const std::exception& e, const QString& separator, const QString& title) {
  const ErrorText t = errorText(e);
  platform::prompter().message(QString::number(t.number) + separator + t.description, title,
                               platform::Icon::Information, platform::Buttons::Ok);
}

}  // namespace ganu::shell
