#include "ganu/master/product/ProductFiles.h"

#include <QFileInfo>
#include <QProcess>

#include "ganu/core/ErrorText.h"
#include "ganu/core/Pictures.h"
#include "ganu/master/product/Text.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"

namespace ganu::product {

namespace {

bool startDetached(const QString& program, const QStringList& arguments, QString* error) {
  QProcess process;
  process.setProgram(program);
  process.setArguments(arguments);
  if (process.startDetached()) return true;
  if (error) *error = process.errorString();
  return false;
}

ProgramStarter& starter() {
  static ProgramStarter current = startDetached;
  return current;
}

}  // namespace

QString productPictureFile(const QString& stored, const QString& code, int variant) {
  if (stored.isEmpty()) return FindProductPicture(code, variant);
  const QString name = QFileInfo(QString(stored).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
  return PictureVariantPath(name, variant);
}

ProgramStarter setProgramStarter(ProgramStarter s) {
  ProgramStarter previous = std::move(starter());
  starter() = s ? std::move(s) : ProgramStarter(startDetached);
  return previous;
}

void openDrawingFile(const QString& drawingFile) {
  const QString program = platform::GetSetting(u("Settings"), u("PaintProNa"), QString());
  if (program.isEmpty() || !QFileInfo(program).isFile()) {
    platform::inform(u("外掛程式開啟檔案不存在，請先設定。"), u("開啟檔案"));
    return;
  }
  QStringList arguments;
  const QFileInfo drawing(drawingFile);
  if (!drawingFile.isEmpty() && drawing.isFile()) arguments << drawing.absoluteFilePath();
  QString error;
  if (!starter()(program, arguments, &error)) showError(ErrorText{5, error});
}

}  // namespace ganu::product
