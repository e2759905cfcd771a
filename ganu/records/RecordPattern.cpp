/*
 * Turns a window's mode, its row count and a few flags into answers: which toolbar keys may run,
 * which texts to show and how to classify a failure. One static table holds the keys, and the
 * lookups by name and by letter both scan it. isKeyEnabled resolves a name to a position through
 * that table and leaves the decision to isPositionEnabled. Apart from showFailure, which opens a
 * message box, the functions only compute a result from their arguments and this table.
 */
#include "ganu/records/RecordPattern.h"

#include "platform/services/Services.h"

#include <algorithm>

#include "platform/db/Error.h"

namespace ganu::records {

QString modeText(RecordMode mode) {
  switch (mode) {
    case RecordMode::Adding:
      return QStringLiteral("新增");
    case RecordMode::Editing:
      return QStringLiteral("修改");
    case RecordMode::Browse:
      break;
  }
  return {};
}

// Built on the first call and kept for the life of the program, so the pointers findToolbarKey
// hands out stay valid. Rows must stay in ascending position order with the separator positions
// skipped: RecordToolbar takes them one after another and also uses a row's place in the table as
// its picture number.
const std::vector<ToolbarKey>& toolbarKeys() {
  static const std::vector<ToolbarKey> table = {
      {keys::New, 1, QStringLiteral("新增(&A)"), QLatin1Char('A'), QStringLiteral("進入新增模式")},
      {keys::Edit, 2, QStringLiteral("修改(&E)"), QLatin1Char('E'), QStringLiteral("修改這筆資料")},
      {keys::Delete, 3, QStringLiteral("刪除(&D)"), QLatin1Char('D'), QStringLiteral("刪除這筆資料")},
      {keys::Cancel, 5, QStringLiteral("取消(&C)"), QLatin1Char('C'), QStringLiteral("取消寫入資料")},
      {keys::Save, 6, QStringLiteral("存檔(&I)"), QLatin1Char('I'), QStringLiteral("確定寫入資料")},
      {keys::First, 8, QStringLiteral("首筆(&F)"), QLatin1Char('F'), QStringLiteral("切換到第一筆資料")},
      {keys::Previous, 9, QStringLiteral("上筆(&G)"), QLatin1Char('G'), QStringLiteral("切換到上一筆資料")},
      {keys::Next, 10, QStringLiteral("下筆(&N)"), QLatin1Char('N'), QStringLiteral("切換到下一筆資料")},
      {keys::Last, 11, QStringLiteral("末筆(&L)"), QLatin1Char('L'), QStringLiteral("切換到最後一筆資料")},
      {keys::Find, 13, QStringLiteral("查詢(&Q)"), QLatin1Char('Q'), QStringLiteral("查詢資料")},
      {keys::Print, 14, QStringLiteral("列印(&P)"), QLatin1Char('P'), QStringLiteral("列印報表")},
      {keys::Settings, 16, QStringLiteral("設定(&S)"), QLatin1Char('S'), QStringLiteral("客戶/廠商相關參數設定")},
      {keys::Close, 17, QStringLiteral("離開(&X)"), QLatin1Char('X'), QStringLiteral("關閉程式")},
  };
  return table;
}

const ToolbarKey* findToolbarKey(const QString& key) {
  for (const ToolbarKey& k : toolbarKeys())
    if (k.key == key) return &k;
  return nullptr;
}

bool isSeparatorPosition(int position) { return position == 4 || position == 7 || position == 12 || position == 15; }

// The table holds capital letters, so the input is raised first: 'f' becomes 'F' and gives
// keys::First. The first match wins, so a letter must not appear twice in the table. Whether the
// key is enabled is not looked at here.
QString keyForAltLetter(QChar letter) {
  const QChar upper = letter.toUpper();
  for (const ToolbarKey& k : toolbarKeys())
    if (k.altLetter == upper) return k.key;
  return {};
}

// The three flags can only take a key away; they are tested before the mode, so a true flag never
// enables anything by itself. While editing, position 6 gives true and position 17 false, so the
// window cannot be closed by its key until the edit is saved or cancelled. Separators get no
// special treatment: position 4 gives true when browsing with rows.
bool isPositionEnabled(int position, RecordMode mode, bool hasRows, bool settingsKey, bool findKey, bool newKey) {
  if (position < 1 || position > kToolbarPositions) return false;
  if (position == 1 && !newKey) return false;
  if (position == 16 && !settingsKey) return false;
  if (position == 13 && !findKey) return false;
  const bool cancelOrSave = position == 5 || position == 6;
  if (mode != RecordMode::Browse) return cancelOrSave;
  if (hasRows) return !cancelOrSave;
  return position == 1 || position == 16 || position == 17;
}

bool isKeyEnabled(const QString& key, RecordMode mode, bool hasRows, bool settingsKey, bool findKey, bool newKey) {
  const ToolbarKey* k = findToolbarKey(key);
  // An unknown name gives a null entry, which counts as disabled; the test must come before the
  // position is read.
  return k && isPositionEnabled(k->position, mode, hasRows, settingsKey, findKey, newKey);
}

QString recordPositionText(RecordMode mode, int rowCount, int currentRow) {
  const QString head = QStringLiteral("資料錄: ");
  // Adding is tested before the empty case, so a first record shows "1/1" and not "0/0". With 5
  // rows, adding shows "6/6", and browsing with currentRow 2 shows "3/5".
  if (mode == RecordMode::Adding)
    return head + QString::number(rowCount + 1) + QLatin1Char('/') + QString::number(rowCount + 1);
  if (rowCount == 0) return head + QStringLiteral("0/0");
  return head + QString::number(currentRow + 1) + QLatin1Char('/') + QString::number(rowCount);
}

QString modeStatusText(RecordMode mode, bool hasRows) {
  switch (mode) {
    case RecordMode::Editing:
      return QStringLiteral("修改模式");
    case RecordMode::Adding:
      return QStringLiteral("新增模式");
    case RecordMode::Browse:
      break;
  }
  return hasRows ? QStringLiteral("流覽模式") : QStringLiteral("無資料");
}

QString recordCaption(const QString& title, RecordMode mode, bool hasRows, const QString& number, const QString& user) {
  QString middle;
  switch (mode) {
    case RecordMode::Editing:
      middle = QStringLiteral(" - 修改模式 ( ") + number + QStringLiteral(" )");
      break;
    case RecordMode::Adding:
      middle = QStringLiteral(" - 新增模式");
      break;
    case RecordMode::Browse:
      // The explicit QString gives both branches of the conditional the same type even where
      // joining strings with + yields a QStringBuilder expression.
      middle = hasRows ? QString(QStringLiteral(" - 流覽模式 ( ") + number + QStringLiteral(" )"))
                       : QStringLiteral(" - 無資料");
      break;
  }
  return title + middle + QStringLiteral(" [") + user + QLatin1Char(']');
}

QString closeQuestionText(RecordMode mode) {
  return QStringLiteral("本功能目前為 [") + modeText(mode) + QStringLiteral("] 狀態，確定離開嗎？");
}

FailureKind failureKind(const std::exception& failure) {
  // The pointer form of dynamic_cast gives null for another exception type instead of throwing.
  // The caller must pass the exception as caught by reference, since a copy made as std::exception
  // would lose the kind.
  const auto* error = dynamic_cast<const db::Error*>(&failure);
  if (!error) return FailureKind::Other;
  switch (error->kind()) {
    case db::ErrorKind::UniqueKey:
      return FailureKind::DuplicateNumber;
    case db::ErrorKind::RowChanged:
      return FailureKind::RowChanged;
    case db::ErrorKind::RowDeleted:
      return FailureKind::RowDeleted;
    default:
      return FailureKind::Other;
  }
}

QString duplicateNumberText(int errorNumber) {
  return QString::number(errorNumber) + QStringLiteral("\n編號重複，請重新輸入!");
}

QString otherFailureText(int errorNumber, const QString& description) {
  return QStringLiteral("執行錯誤,代碼:  ") + QString::number(errorNumber) + QLatin1Char(' ') + description;
}

void showFailure(FailureForm form, int errorNumber, const QString& description) {
  if (form == FailureForm::Plain)
    platform::inform(QString::number(errorNumber) + QLatin1Char(' ') + description, QStringLiteral("錯誤"));
  else
    platform::inform(otherFailureText(errorNumber, description), QStringLiteral("系統錯誤"));
}

// Row 3 goes to 2; row 0 stays at 0 instead of becoming -1.
int rowAfterReload(int currentRow) { return std::max(currentRow - 1, 0); }

}  // namespace ganu::records
