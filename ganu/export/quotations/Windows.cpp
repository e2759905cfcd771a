/*
 * Makes the quotation windows available by name and installs the history import as a callback,
 * which runs modally on the grid it is handed. The registered factories create a new window at
 * each call.
 */
#include "ganu/export/quotations/Windows.h"

#include "ganu/core/WindowRegistry.h"
#include "ganu/export/quotations/frmDExQu.h"
#include "ganu/export/quotations/frmDExQuImp.h"
#include "ganu/export/quotations/frmDExQu_SET.h"

namespace ganu::exporting::quotations {

using namespace ganu::exporting::common;

void registerQuotationWindows() {
  // Every export window's 匯入報價資料 opens the quotation-history import.
  setQuoteHistoryDialog([](QWidget* owner, grid::FlexGrid& target) {
    frmDExQuImp dialog(target, owner);
    dialog.exec();
  });
  registerWindow(QStringLiteral("frmDExQu"), [] { return new frmDExQu; });
  registerWindow(QStringLiteral("frmDExQu_SET"), [] { return new frmDExQu_SET; });
}

}  // namespace ganu::exporting::quotations
