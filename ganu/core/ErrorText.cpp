#include "ganu/core/ErrorText.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>

#include "ganu/core/PickBuffer.h"
#include "ganu/core/SystemParameters.h"
#include "platform/db/Error.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"

namespace ganu {

namespace {
template <typename Error>
bool take(const std::exception& e, ErrorText& out) {
  const auto* error = dynamic_cast<const Error*>(&e);
  if (error) out = {error->number(), error->description()};
  return error != nullptr;
}
}  // namespace

ErrorText errorText(const std::exception& e) {
  ErrorText t;
  if (take<db::Error>(e, t) || take<ConversionError>(e, t) || take<RuntimeError>(e, t) ||
      take<grid::GridError>(e, t))
    return t;
  return {5, QString::fromUtf8(e.what())};
}

ErrorText fileErrorText(const QFileDevice& file, const QString& path) {
  if (!QFileInfo(path).absoluteDir().exists()) return {76, QStringLiteral("找不到路徑")};
  if (file.error() == QFileDevice::PermissionsError || file.error() == QFileDevice::OpenError)
    return {70, QStringLiteral("沒有使用權限")};
  return {75, QStringLiteral("路徑/檔案存取錯誤")};
}

void showError(const ErrorText& error, const QString& separator, const QString& title) {
  platform::prompter().message(QString::number(error.number) + separator + error.description, title,
                               platform::Icon::Information, platform::Buttons::Ok);
}

void showError(const std::exception& e, const QString& separator, const QString& title) {
  showError(errorText(e), separator, title);
}

}  // namespace ganu
