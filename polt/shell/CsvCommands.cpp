/*
 * Runs the CSV imports for the user, from finding the file to reporting the result. Each command
 * first makes sure that the file exists, then lets the user choose options or confirm, and then
 * hands the work to runImport as a lambda that fills a result declared outside it. runImport alone
 * turns exceptions into messages, so a completion message appears only when it returns true.
 */
#include "polt/shell/CsvCommands.h"

#include <QFileInfo>
#include <QGuiApplication>

#include "platform/errors/ErrorText.h"
#include "platform/services/Services.h"
#include "polt/core/PoltSettings.h"
#include "polt/core/Session.h"
#include "polt/shell/ShellHooks.h"
#include "polt/shell/frmInMrpS.h"

namespace polt::shell {

// ImportWorkOrders reads InStype once this returns, so a replacement has to set it for the import
// to go ahead.
std::function<void(frmInMrpS&)> showImportOptions = [](frmInMrpS& dialog) { dialog.exec(); };

namespace {

const QString kDoneTitle = QStringLiteral("資料轉換完畢");
// Every import runs as one transaction: a line that stops it leaves the database as it was.
const QString kNothingStored = QStringLiteral("本檔案未轉入任何資料,請修正後再轉入!");

void reportDone(const QString& text) {
  platform::prompter().message(text, kDoneTitle, platform::Icon::None, platform::Buttons::Ok);
}

// The hourglass while an import reads and writes.
class BusyPointer {
 public:
  BusyPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyPointer() { QGuiApplication::restoreOverrideCursor(); }
  // Qt keeps override cursors on a stack; a copy would restore twice for one set.
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
};

// `path` when a file exists there; otherwise the notice `missing` and nothing.
std::optional<QString> existingFile(const QString& path, const QString& missing) {
  // A folder at that path counts as missing too.
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    platform::inform(missing, QStringLiteral("檔案不存在"));
    return std::nullopt;
  }
  return path;
}

bool confirmed(const QString& question) {
  return platform::prompter().message(question, QStringLiteral("確定轉入資料"), platform::Icon::Information,
                                      platform::Buttons::OkCancel) == platform::Answer::Ok;
}

// Runs an import; a failure shows "轉入錯誤" with the number, the description, `lineBreak` and the text naming the
// line where the import stopped. False after a failure.
bool runImport(const QString& lineBreak, const std::function<void()>& work) {
  try {
    // Lives inside the try block, so the pointer is restored before the catch body shows its box,
    // and before the caller reports completion.
    BusyPointer busy;
    work();
    return true;
  } catch (const std::exception& e) {
    // True means that the failure has been dealt with there, so the general error box is left out.
    if (platform::reportBusyFailure(e)) return false;
    QString text = errorBoxText(e);
    // An ImportError alone knows its line and adds the notice that nothing was stored; other
    // failures end after the line break.
    if (const auto* atLine = dynamic_cast<const ImportError*>(&e))
      text += lineBreak + atLine->lineText() + QStringLiteral("\r\n") + kNothingStored;
    else
      text += lineBreak;
    platform::prompter().message(text, QStringLiteral("轉入錯誤"), platform::Icon::None, platform::Buttons::Ok);
    return false;
  }
}

}  // namespace

// With 6 heading lines and 3 passed over the total is 9; 2 lines already stored make it 11. A
// count of 0 already stored is still named, while an absent one leaves that part out.
QString passedOverText(const PassedOver& counts, std::optional<int> alreadyStored) {
  const int total = counts.headingLines + counts.passedOver + alreadyStored.value_or(0);
  QString text = QStringLiteral("略過") + QString::number(total) + QStringLiteral("行(檔頭") +
                 QString::number(counts.headingLines) + QStringLiteral("行、註記或空白") +
                 QString::number(counts.passedOver) + QStringLiteral("行");
  if (alreadyStored) text += QStringLiteral("、已轉入過") + QString::number(*alreadyStored) + QStringLiteral("行");
  return text + QStringLiteral(")。");
}

void ImportWorkOrders(QWidget* owner) {
  const std::optional<QString> path =
      existingFile(poltSetting(key::kExcelFile), QStringLiteral("CSV製令單來源檔不存在,請重新輸入!"));
  if (!path) return;
  frmInMrpS dialog(owner);
  dialog.MsgStr = *path;
  showImportOptions(dialog);
  // 0 ends the command without a message; 2 is passed on to the import as true, any other value as
  // false.
  if (dialog.InStype == 0) return;
  WorkOrderImport result;
  if (runImport(QStringLiteral("\r\n\r\n"), [&] {
        // The rules are read and the database opened inside the lambda, so a failure there also
        // ends in the error box.
        const SkipRules rules = readSkipRules();
        result = importWorkOrders(*openDatabase(), *path, dialog.InStype == 2, rules);
      }))
    reportDone(QStringLiteral("CSV 轉入生管資料庫完畢！") + QStringLiteral("\r\n共轉入") +
               QString::number(result.added) + QStringLiteral("筆,") + passedOverText(result, result.alreadyStored));
}

void ImportCustomers() {
  // Takes all three values from the stored settings and leaves the work to the overload below.
  ImportCustomers(poltSetting(key::kCusNaFile), poltSetting(key::kExcelInS), poltSetting(key::kExcelInK));
}

void ImportCustomers(const QString& file, const QString& headingLines, const QString& markers) {
  const std::optional<QString> path = existingFile(file, QStringLiteral("CSV客戶簡稱來源檔不存在,請重新輸入!"));
  if (!path) return;
  if (!confirmed(QStringLiteral("確定將 ") + *path + QStringLiteral(" 檔案轉入客戶簡稱資料庫中?") +
                 QStringLiteral("\r\n\r\n轉入格式為：客戶編號,簡稱,請款,電話,傳真,聯絡人")))
    return;
  CustomerImport result;
  if (runImport(QStringLiteral("\r\n"), [&] {
        // Built from the texts handed in, not from the stored settings, so unsaved entries take
        // effect.
        const SkipRules rules = skipRulesOf(headingLines, markers);
        result = importCustomers(*openDatabase(), *path, rules);
      }))
    reportDone(QStringLiteral("客戶簡稱 CSV檔 轉入生管資料庫完畢(共") + QString::number(result.stored) +
               QStringLiteral("筆)！\r\n") + passedOverText(result));
}

std::optional<AmountImport> ImportAmounts() {
  const std::optional<QString> path =
      existingFile(poltSetting(key::kAmountFile), QStringLiteral("CSV金額來源檔不存在,請重新輸入!"));
  if (!path) return std::nullopt;
  if (!confirmed(QStringLiteral("確定將 ") + *path + QStringLiteral(" 檔案轉入生管資料庫(金額)中?") +
                 QStringLiteral("\r\n\r\n轉入格式為：第1欄類別,第3欄訂單編號,第6欄產品編號,第11欄金額")))
    return std::nullopt;
  AmountImport result;
  // A failed import returns nothing rather than a partly filled result, which the caller could
  // mistake for stored amounts.
  if (!runImport(QStringLiteral("\r\n"), [&] {
        const SkipRules rules = readSkipRules();
        result = importAmounts(*openDatabase(), *path, rules);
      }))
    return std::nullopt;
  reportDone(QStringLiteral("金額 CSV檔 轉入生管資料庫完畢(共") + QString::number(result.used) +
             QStringLiteral("筆)！\r\n") + passedOverText(result));
  return result;
}

}  // namespace polt::shell
