#pragma once
#include <exception>
#include <QChar>
#include <QString>
#include <vector>

// The rules of the record windows apart from any widget: the thirteen toolbar keys with their places among the
// seventeen toolbar positions, which positions each state enables, the texts of the status bar, the caption and
// the close question, how a failed command is reported, and where the current row goes after a delete or a
// reload. RecordController and RecordWindow apply them; they are tested without a window.

namespace ganu::records {

// The window's mode. Its text is shown to the user (close question) and written as the usage-log action.
enum class RecordMode { Browse, Adding, Editing };
QString modeText(RecordMode mode);  // "", "新增", "修改"

// The key names the toolbar and the Alt shortcuts pass to RunToolbarKey.
namespace keys {
inline const QString New = QStringLiteral("mButton1");
inline const QString Edit = QStringLiteral("mButton2");
inline const QString Delete = QStringLiteral("mButton3");
inline const QString Cancel = QStringLiteral("mButton4");
inline const QString Save = QStringLiteral("mButton5");
inline const QString First = QStringLiteral("mButton6");
inline const QString Previous = QStringLiteral("mButton7");
inline const QString Next = QStringLiteral("mButton8");
inline const QString Last = QStringLiteral("mButton9");
inline const QString Find = QStringLiteral("mButton10");
inline const QString Print = QStringLiteral("mButton11");
inline const QString Settings = QStringLiteral("mButton12");
inline const QString Close = QStringLiteral("mButton13");
}  // namespace keys

struct ToolbarKey {
  QString key;      // "mButton1"
  int position;     // 1 to 17; positions 4, 7, 12 and 15 are separators
  QString caption;  // "新增(&A)"
  QChar altLetter;  // the letter that runs the key with Alt alone
  QString toolTip;
};

constexpr int kToolbarPositions = 17;

// The thirteen keys in toolbar order.
const std::vector<ToolbarKey>& toolbarKeys();
// The key of a name, or null.
const ToolbarKey* findToolbarKey(const QString& key);
bool isSeparatorPosition(int position);
// The key that Alt + the letter runs ("" for a letter without a key); the letter in either case.
QString keyForAltLetter(QChar letter);

// What the mode display enables: in adding or editing only cancel and save; browsing with rows everything but
// cancel and save; browsing without rows only new, settings and close. A window without a settings command
// (`settingsKey` false) never enables settings.
// A window that adds no records (`newKey` false) never enables new.
bool isPositionEnabled(int position, RecordMode mode, bool hasRows, bool settingsKey = true, bool findKey = true,
                       bool newKey = true);
bool isKeyEnabled(const QString& key, RecordMode mode, bool hasRows, bool settingsKey = true, bool findKey = true,
                  bool newKey = true);

// Status panel 1: "資料錄: p/n" (`currentRow` from 0); while adding the new row counts as the last.
QString recordPositionText(RecordMode mode, int rowCount, int currentRow);
// Status panel 2: "修改模式", "新增模式", "流覽模式" or "無資料".
QString modeStatusText(RecordMode mode, bool hasRows);
// The caption: title + " - 流覽模式 ( " + number + " )" + " [" + user + "]" and the like for the other states.
QString recordCaption(const QString& title, RecordMode mode, bool hasRows, const QString& number, const QString& user);
// "本功能目前為 [" + mode + "] 狀態，確定離開嗎？"
QString closeQuestionText(RecordMode mode);

// How the command-level error handler reports a failure: a unique key refused the number, the row changed or
// deleted since it was read, or anything else (a file in use among them, which shares the duplicate's provider
// number).
enum class FailureKind {
  DuplicateNumber,  // the general failure that writing an existing number gives
  RowChanged,       // what the edit changes was changed by another workstation since it was read (or, where the
                    // writer cannot tell, the row is gone)
  RowDeleted,       // the row was deleted by another workstation since it was read
  Other,
};
FailureKind failureKind(const std::exception& failure);
QString duplicateNumberText(int errorNumber);                           // number + "\n編號重複，請重新輸入!"
QString otherFailureText(int errorNumber, const QString& description);  // "執行錯誤,代碼:  " + number + " " + ...

// The box a window's own rules give a failed command: most record windows show "執行錯誤,代碼:  " + number +
// " " + description titled "系統錯誤"; some give the number, a blank and the description titled "錯誤".
enum class FailureForm { Execution, Plain };
void showFailure(FailureForm form, int errorNumber, const QString& description);

// The row a reload after a row-changed report returns to: the one before the current, 0 when there is none.
int rowAfterReload(int currentRow);

}  // namespace ganu::records
