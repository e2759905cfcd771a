/*
 * Collects the visible cells of a grid as code page 950 text in memory, then hands the finished
 * bytes to writeWholeFile in one piece. The busy cursor covers both steps and is switched off on
 * either way out, before a box is shown.
 */
#include "ganu/core/GridExport.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "ganu/core/FileErrors.h"
#include "ganu/core/Session.h"
#include "platform/errors/ErrorText.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Prompter.h"
#include "platform/text/Cp950.h"

namespace ganu {

void ExportGridToXls(const grid::FlexGrid& grid, QString& fileName, const QString& titleLine,
                     const QString& footerLine) {
  const platform::Services& services = session().services;
  services.setBusyCursor(true);

  // The caller's variable is changed before anything can fail, so it carries the extension after a
  // failed export too; passing it in again would append a second one.
  fileName += QStringLiteral(".xls");
  QByteArray bytes;
  auto line = [&bytes](const QString& text) {
    bytes += text::toCp950(text);
    bytes += "\r\n";
  };
  if (!titleLine.isEmpty()) line(titleLine);
  // Hidden columns stay out, so that a column hidden for lack of a right (prices) never reaches the file.
  for (int r = 0; r < grid.Rows(); ++r) {
    QStringList cells;
    // The caption row runs through the same column test as the data rows, which keeps each caption
    // above its own column.
    for (int c = 1; c < grid.Cols(); ++c)
      if (!grid.ColHidden(c)) cells << grid.TextMatrix(r, c);
    line(cells.join(QLatin1Char('\t')));
  }
  if (!footerLine.isEmpty()) line(footerLine);

  // A short write counts as a failure, not only an error result.
  const std::optional<platform::ErrorText> failure =
      writeWholeFile(fileName, [&](QIODevice& file) { return file.write(bytes) == bytes.size(); });
  if (failure) {
    services.setBusyCursor(false);
    platform::showError(*failure);
    return;
  }
  services.setBusyCursor(false);
  platform::prompter().message(QStringLiteral("轉 ") + fileName + QStringLiteral(" Excel檔完成！"), QStringLiteral("完成"),
                               platform::Icon::Information, platform::Buttons::Ok);
}

}  // namespace ganu
