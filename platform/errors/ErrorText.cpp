#include "platform/errors/ErrorText.h"

#include "platform/db/Error.h"
#include "platform/errors/NumberedError.h"
#include "platform/services/Services.h"

namespace platform {

ErrorText errorText(const std::exception& e) {
  if (const auto* numbered = dynamic_cast<const NumberedError*>(&e))
    return {numbered->number(), numbered->description()};
  return {5, QString::fromUtf8(e.what())};
}

void showError(const ErrorText& error, const QString& separator, const QString& title, Icon icon) {
  prompter().message(QString::number(error.number) + separator + error.description, title, icon, Buttons::Ok);
}

bool isBusyFailure(const std::exception& failure) {
  const auto* error = dynamic_cast<const db::Error*>(&failure);
  return error && error->kind() == db::ErrorKind::Busy;
}

bool reportBusyFailure(const std::exception& failure) {
  if (!isBusyFailure(failure)) return false;
  // The house's text alone: a busy failure at a file's opening or attaching names the file by its path, which
  // tells the user nothing he can act on.
  inform(db::busyText(), QStringLiteral("資料庫使用中"));
  return true;
}

void showError(const std::exception& e, const QString& separator, const QString& title, Icon icon) {
  if (reportBusyFailure(e)) return;
  showError(errorText(e), separator, title, icon);
}

void showDescription(const std::exception& e, Icon icon) {
  if (reportBusyFailure(e)) return;
  prompter().message(errorText(e).description, QString(), icon, Buttons::Ok);
}

}  // namespace platform
