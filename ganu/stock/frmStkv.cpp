/*
 * Adapts the general count note window to stock counting. The constructor hands CountNoteWindow
 * the note kind, its parameters and the texts, and the overrides supply the categories, the
 * settings dialog and the printout.
 */
#include "ganu/stock/frmStkv.h"

#include "ganu/core/Session.h"
#include "ganu/records/RecordPrint.h"
#include "ganu/stock/frmStkvSET.h"
#include "platform/errors/ErrorText.h"

namespace ganu::stock {

frmStkv::frmStkv(QWidget* parent)
    : CountNoteWindow(CountNoteKind::stockCount(), countNoteParameters(CountNoteKind::stockCount(), QStringLiteral("庫存盤點/調整管理")),
                      {QStringLiteral("盤點/調整單"), QStringLiteral("盤點/調整單明細 (F4)"), QStringLiteral("庫存量"),
                       QStringLiteral("本盤點單已入帳不得再修改，如有錯誤請以新盤點單方式輸入！"),
                       QStringLiteral("本盤點單已入帳不得刪除，如有錯誤請以新盤點單方式輸入！"), QStringLiteral("庫存盤點及異動 列印"),
                       QStringLiteral("1800,3400,1000,1000,1000,1800,")},
                      parent) {
  setObjectName(QStringLiteral("frmStkv"));
  setWindowTitle(QStringLiteral("庫存盤點及異動單"));
}

QStringList frmStkv::listCategories() const { return ChosenCategories(); }

// The dialog's result is ignored on purpose of the reload: its apply button saves without closing,
// so even a cancelled dialog may have changed the stored choice.
void frmStkv::runSettings() {
  frmStkvSET dialog(this);
  dialog.exec();
  loadListSettings();
}

void frmStkv::printRecord() {
  records::PrintRequest request;
  request.kind = QStringLiteral("盤點單");
  request.documentKind = QStringLiteral("庫存盤點及異動單");
  if (!records::askPrintOptions(request)) return;
  // Read after the options dialog has been accepted; "1" asks printRows() for the blank sheet.
  const bool blankSheet = session().gPickBuf[100] == QLatin1String("1");
  try {
    report::Report printout = RptStkv(printHeader(), printRows(blankSheet));
    records::outputReport(printout, texts().printTitle, this);
  } catch (const std::exception& e) {
    platform::showError(e);
  }
}

}  // namespace ganu::stock
