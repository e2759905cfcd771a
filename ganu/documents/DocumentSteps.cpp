// Steps of a trade document's save and commands that every document takes alike: the voucher plan, the linked
// lines and the line-import dialogs.
#include <QLineEdit>

#include "ganu/core/Session.h"
#include "ganu/core/VoucherPosting.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/documents/DocumentWindow.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Numbers.h"

namespace ganu::documents {

QString DocumentWindow::voucherSource(const QString& number) const {
  const QString name = voucherSourceName_.isEmpty() ? parameters().functionName : voucherSourceName_;
  return name + QLatin1Char(':') + number;
}

bool DocumentWindow::planDocumentVoucher(records::RecordPostings& postings, bool ticked,
                                         const std::function<void()>& fillLines) {
  const std::span<QLineEdit*> txt = txt_;
  // The questions give other workstations time to store a new document's proposed number: it is drawn again
  // after them, before the voucher check and the components name it.
  const auto settleNumber = [this, txt]() -> QString {
    recordController().redrawTakenNumber();
    return voucherSource(txt[0]->text());
  };
  if (!ticked || session().gAutoCm >= 2) {
    settleNumber();
    return false;
  }
  fillLines();
  VoucherPlan voucher = PlanVoucherFromDocument(settleNumber, QStringLiteral("轉帳"), text::readNumber(txt[13]->text()),
                                                txt[6]->text(), MBox_Imp[0]->text());
  const bool written = voucher.result == 1;
  postings.voucher = std::move(voucher);
  return written;
}

std::vector<LinkedLine> DocumentWindow::linkedLines() const {
  std::vector<LinkedLine> lines;
  const int record = documentLines_->columns().record;
  for (int row = 1; row <= lineMap()->lineCount(); ++row)
    if (!fa->TextMatrix(row, record).isEmpty())
      lines.push_back({row, fa->TextMatrix(row, record), fa->ValueMatrix(row, documentLines_->columns().quantity)});
  return lines;
}

void DocumentWindow::runLineImport(const QString& dialogName, const char* answer,
                                   const std::vector<std::pair<const char*, QVariant>>& properties) {
  if (!editing()) return;
  session().gPickCnt = 0;
  if (fa->Row() < 1 && fa->Rows() > 1) fa->setRow(1);
  const std::unique_ptr<QWidget> dialog = runDialogByName(dialogName, properties);
  if (dialog && dialog->property(answer).toInt() == 1) RecalcTotals();
}

}  // namespace ganu::documents
