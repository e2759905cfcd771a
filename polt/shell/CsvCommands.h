#pragma once
#include <functional>
#include <optional>

#include <QString>

#include "polt/core/CsvImports.h"

// The commands that run the three CSV imports with what the user sees around them: the missing-file notice, the
// question with the file's format, the completion message with what was stored and what was passed over, and the
// error box "轉入錯誤" that names the line where an import stopped (an import that stops has stored nothing, and
// the box says so).

class QWidget;

namespace polt::shell {

class frmInMrpS;

// The panel's "CSV檔轉生管資料庫": the work orders of the file ExcelFile, after frmInMrpS (centred on `owner`).
void ImportWorkOrders(QWidget* owner = nullptr);
// How frmInMrpS is shown (modal); tests replace it.
extern std::function<void(frmInMrpS&)> showImportOptions;

// The customer short names of the file CusNaFile, with the stored skip rules.
void ImportCustomers();
// The settings window's "匯入客戶簡稱": the file, skip count and marker characters as the window shows them, typed
// but not yet saved included.
void ImportCustomers(const QString& path, const QString& headingLines, const QString& markers);

// The second line of a completion message: the lines passed over, by kind ("略過9行(檔頭6行、…)。"); with
// `alreadyStored` (work orders) the lines whose job was stored before count too.
QString passedOverText(const PassedOver& counts, std::optional<int> alreadyStored = std::nullopt);

// The scheduling window's "金額匯入": the amounts of the file AmountFile. Gives what was stored, for the window's
// rows to show; nothing when the import did not run or failed.
std::optional<AmountImport> ImportAmounts();

}  // namespace polt::shell
