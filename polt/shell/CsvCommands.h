#pragma once
#include <functional>
#include <optional>

#include "polt/core/CsvImports.h"

// The commands that run the three CSV imports with what the user sees around them: the missing-file notice, the
// question, the completion message and the error box "轉入錯誤" that names the line where an import stopped (an
// import that stops has stored nothing).

namespace polt::shell {

class frmInMrpS;

// The panel's "CSV檔轉生管資料庫": the work orders of the file ExcelFile, after frmInMrpS.
void ImportWorkOrders();
// How frmInMrpS is shown (modal); tests replace it.
extern std::function<void(frmInMrpS&)> showImportOptions;

// The settings window's "匯入客戶簡稱": the customer short names of the file CusNaFile.
void ImportCustomers();

// The scheduling window's "金額匯入": the amounts of the file AmountFile. Gives what was stored, for the window's
// rows to show; nothing when the import did not run or failed.
std::optional<AmountImport> ImportAmounts();

}  // namespace polt::shell
