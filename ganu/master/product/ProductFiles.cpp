/*
 * Finds the picture file of a product and opens its drawing in an external program; the two
 * functions share no state.
 */
#include "ganu/master/product/ProductFiles.h"

#include <QFileInfo>

#include "ganu/core/Pictures.h"
#include "ganu/master/product/Text.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"

namespace ganu::product {

QString productPictureFile(const QString& stored, const QString& code, int variant) {
  if (stored.isEmpty()) return FindProductPicture(code, variant);
  // Backslashes are turned first because QFileInfo splits at / alone outside Windows:
  // C:\pics\a.jpg gives a.jpg.
  const QString name = QFileInfo(QString(stored).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
  return PictureVariantPath(name, variant);
}

void openDrawingFile(const QString& drawingFile) {
  const QString program = platform::GetSetting(u("Settings"), u("PaintProNa"), QString());
  // isFile() also rejects a folder, which exists() would accept.
  if (program.isEmpty() || !QFileInfo(program).isFile()) {
    platform::inform(u("外掛程式開啟檔案不存在，請先設定。"), u("開啟檔案"));
    return;
  }
  QStringList arguments;
  const QFileInfo drawing(drawingFile);
  if (!drawingFile.isEmpty() && drawing.isFile()) arguments << drawing.absoluteFilePath();
  QString error;
  if (!platform::startDesktopProgram(program, arguments, &error)) platform::showError(platform::ErrorText{5, error});
}

}  // namespace ganu::product
