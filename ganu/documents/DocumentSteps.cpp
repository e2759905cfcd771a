// Steps of a trade document's save and commands that every document takes alike: the voucher source, the linked
// lines and the line-import dialogs.
#include <QLineEdit>

#include "ganu/core/Session.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/documents/DocumentWindow.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Numbers.h"

namespace ganu::documents {

// Joins a name and the number with a colon: name "N" and number "A001" give "N:A001". A window
// without its own source name uses its function name.
QString DocumentWindow::voucherSource(const QString& number) const {
  const QString name = voucherSourceName_.isEmpty() ? parameters().functionName : voucherSourceName_;
  return name + QLatin1Char(':') + number;
}

std::vector<LinkedLine> DocumentWindow::linkedLines() const {
  std::vector<LinkedLine> lines;
  const int record = documentLines_->columns().record;
  // Rows are counted from 1 as row 0 is the heading. A line with an empty record cell is left out.
  for (int row = 1; row <= lineMap()->lineCount(); ++row)
    if (!fa->TextMatrix(row, record).isEmpty())
      lines.push_back({row, fa->TextMatrix(row, record), fa->ValueMatrix(row, documentLines_->columns().quantity)});
  return lines;
}

void DocumentWindow::runLineImport(const QString& dialogName, const char* answer,
                                   const std::vector<std::pair<const char*, QVariant>>& properties) {
  if (!editing()) return;
  // Cleared before the dialog runs, so a count from an earlier pick does not remain.
  session().gPickCnt = 0;
  // Puts the current row on a line when it stood on the heading.
  if (fa->Row() < 1 && fa->Rows() > 1) fa->setRow(1);
  const std::unique_ptr<QWidget> dialog = runDialogByName(dialogName, properties);
  // Totals are reworked only when the dialog's answer property reads 1.
  if (dialog && dialog->property(answer).toInt() == 1) RecalcTotals();
}

}  // namespace ganu::documents
