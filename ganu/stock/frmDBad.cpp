/*
 * Turns the shared count note window into the one for defective stock by giving it the defective
 * kind and its own texts, and by overriding the steps that differ: the reaction to an edited cell,
 * the settings and the printout. Everything else is inherited from CountNoteWindow.
 */
#include "ganu/stock/frmDBad.h"

#include "ganu/core/Session.h"
#include "ganu/records/RecordPrint.h"
#include "platform/errors/ErrorText.h"
#include "platform/settings/Settings.h"

namespace ganu::stock {

frmDBad::frmDBad(QWidget* parent)
    : CountNoteWindow(CountNoteKind::defective(), countNoteParameters(CountNoteKind::defective(), QStringLiteral("不堪品調整/廢棄管理")),
                      {QStringLiteral("不堪品調整/廢棄單"), QStringLiteral("不堪品調整/廢棄單明細 (F4)"), QStringLiteral("不堪品量"),
                       QStringLiteral("本堪盤單已入帳不得再修改，如有錯誤請以新堪盤單方式輸入！"),
                       QStringLiteral("本堪盤單已入帳不得刪除，如有錯誤請以新堪盤單方式輸入！"), QStringLiteral("不堪品調整/廢棄 列印"),
                       QStringLiteral("1800,3400,1000,1000,1000,1800,")},
                      parent) {
  setObjectName(QStringLiteral("frmDBad"));
  setWindowTitle(QStringLiteral("不堪品調整/廢棄"));
}

void frmDBad::buildForm() {
  CountNoteWindow::buildForm();
  // A committed remark moves the current cell to the next row's code (on the last row, to its own).
  fa->onAfterEdit = [this](int row, int col) {
    // Assigning the handler replaces any earlier one, so the quantity has to be derived here as
    // well.
    deriveQuantity(row, col);
    if (col == kNote) fa->select(row + 1 < fa->Rows() ? row + 1 : row, kCode);
  };
}

void frmDBad::runSettings() {
  // A setting that was never stored counts as "0" too, through the default passed here.
  if (platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("DBadLW"), QStringLiteral("0")) == QLatin1String("0"))
    storeCountWidths();
  loadListSettings();
  showNoteLines(currentKey());
}

void frmDBad::printRecord() {
  records::PrintRequest request;
  request.defaultPage = 0;
  request.documentKind = QStringLiteral("不堪品調整/廢棄報表");
  if (!records::askPrintOptions(request)) return;
  try {
    // Built inside the try block so that a failure while laying out the page reaches the error box
    // like one while printing.
    report::Report printout = RptDBad(printHeader(), printRows(false));
    records::outputReport(printout, texts().printTitle, this);
  } catch (const std::exception& e) {
    platform::showError(e);
  }
}

}  // namespace ganu::stock
