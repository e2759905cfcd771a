#include "polt/shell/CsvCommands.h"

#include <QFileInfo>
#include <QGuiApplication>

#include "platform/services/Services.h"
#include "polt/core/PoltSettings.h"
#include "polt/core/Session.h"
#include "polt/shell/ShellHooks.h"
#include "polt/shell/frmInMrpS.h"

namespace polt::shell {

std::function<void(frmInMrpS&)> showImportOptions = [](frmInMrpS& dialog) { dialog.exec(); };

namespace {

const QString kDoneTitle = QStringLiteral("資料轉換完畢");

// The hourglass while an import reads and writes.
class BusyPointer {
 public:
  BusyPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyPointer() { QGuiApplication::restoreOverrideCursor(); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
};

// The stored file path of `key` when a file exists there; otherwise the notice `missing` and nothing.
std::optional<QString> existingFile(const QString& key, const QString& missing) {
  const QString path = poltSetting(key);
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
    BusyPointer busy;
    work();
    return true;
  } catch (const std::exception& e) {
    QString text = errorBoxText(e);
    if (const auto* atLine = dynamic_cast<const ImportError*>(&e)) text += lineBreak + atLine->lineText();
    else text += lineBreak;
    platform::prompter().message(text, QStringLiteral("轉入錯誤"), platform::Icon::None, platform::Buttons::Ok);
    return false;
  }
}

}  // namespace

void ImportWorkOrders() {
  const std::optional<QString> path =
      existingFile(key::kExcelFile, QStringLiteral("CSV製令單來源檔不存在,請重新輸入!"));
  if (!path) return;
  frmInMrpS dialog;
  dialog.MsgStr = *path;
  showImportOptions(dialog);
  if (dialog.InStype == 0) return;
  const QString twoBreaks = QStringLiteral("\r\n\r\n");
  if (runImport(twoBreaks, [&] {
        const SkipRules rules = readSkipRules();
        importWorkOrders(*openDatabase(), *path, dialog.InStype == 2, rules);
      }))
    platform::prompter().message(QStringLiteral("CSV 轉入生管資料庫完畢！"), kDoneTitle, platform::Icon::None,
                                 platform::Buttons::Ok);
}

void ImportCustomers() {
  const std::optional<QString> path =
      existingFile(key::kCusNaFile, QStringLiteral("CSV客戶簡稱來源檔不存在,請重新輸入!"));
  if (!path) return;
  if (!confirmed(QStringLiteral("確定將 ") + *path + QStringLiteral(" 檔案轉入客戶簡稱資料庫中?") +
                 QStringLiteral("\r\n\r\n轉入格式為：客戶編號,簡稱,請款,電話,傳真,聯絡人")))
    return;
  int stored = 0;
  if (runImport(QStringLiteral("\r\n"), [&] {
        const SkipRules rules = readSkipRules();
        stored = importCustomers(*openDatabase(), *path, rules);
      }))
    platform::prompter().message(
        QStringLiteral("客戶簡稱 CSV檔 轉入生管資料庫完畢(共") + QString::number(stored) + QStringLiteral("筆)！"),
        kDoneTitle, platform::Icon::None, platform::Buttons::Ok);
}

std::optional<AmountImport> ImportAmounts() {
  const std::optional<QString> path = existingFile(key::kAmountFile, QStringLiteral("CSV金額來源檔不存在,請重新輸入!"));
  if (!path) return std::nullopt;
  if (!confirmed(QStringLiteral("確定將 ") + *path + QStringLiteral(" 檔案轉入生管資料庫(金額)中?"))) return std::nullopt;
  AmountImport result;
  if (!runImport(QStringLiteral("\r\n"), [&] {
        const SkipRules rules = readSkipRules();
        result = importAmounts(*openDatabase(), *path, rules);
      }))
    return std::nullopt;
  platform::prompter().message(QStringLiteral("金額 CSV檔 轉入生管資料庫完畢(共") + QString::number(result.used) +
                                   QStringLiteral("筆)！"),
                               kDoneTitle, platform::Icon::None, platform::Buttons::Ok);
  return result;
}

}  // namespace polt::shell
