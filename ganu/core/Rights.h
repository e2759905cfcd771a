#pragma once
#include <QString>

// The user's rights to the functions of the main program and, inside an open window, to its toolbar actions.
//
// A rights string holds seven "0"/"1" characters per user and function item (密碼表明細.權限): open, add, edit,
// delete, query and browse, print, settings. The button rights of a window are positions 2 to 7 of the rights
// string of the window's own function item; a position the string does not have reads as "0".

namespace ganu {

// Decides whether the user may open function item `itemNumber`, reading the rights afresh from the database. The
// user is found by `userId` together with the stored password hash read at login (`storedPwdHash`,
// gUserPwdHash): a user deleted or whose password changed since login, or without a rights row for the item, is
// refused with "密碼無效！" whatever `showRefusal` says, and nothing is logged. A rights string not beginning with
// "1" (Null and empty included) refuses the function, with "使用者：<name> 無此權限！" when showRefusal is 1. A
// granted or refused decision is logged with the action "執行" under `displayName` when gTrackUse is on.
// gFuncRights is emptied first and holds the granted function's button rights afterwards; `buttonRights`, when
// given, receives the same (empty after a refusal). Database errors are raised to the caller.
bool CheckFunctionRight(int showRefusal, const QString& userId, const QString& storedPwdHash, int itemNumber,
                        const QString& displayName, QString* buttonRights = nullptr);

// The toolbar check of one button ("mButton1" ... "mButton13") against a window's button rights: 1 allowed, 0
// refused with "使用者：<name> 無[<word>]權限！". New, edit and delete need the add, edit and delete rights; the
// browsing buttons and find the query right; print and settings their own. Cancel, save, close and any other key
// are always allowed. An allowed first-record, print or settings button is logged ("查詢", "列印", "設定") when
// gTrackUse is on.
int CheckButtonRight(const QString& buttonRights, const QString& buttonKey, const QString& displayName);

// The rights of one open window: the button rights of its own function item, read when the window opens, so that
// opening another function never changes what this window allows.
class WindowRights {
 public:
  WindowRights(int itemNumber, QString functionName);

  // Checks the signed-in user's right to open this window's function, as the main window does before it opens
  // it; keeps the granted button rights, or none after a refusal. A function opened again re-reads them.
  bool open(int showRefusal = 1);
  // CheckButtonRight against this window's rights.
  int checkButton(const QString& buttonKey) const;

  int itemNumber() const { return itemNumber_; }
  const QString& functionName() const { return functionName_; }
  const QString& buttons() const { return buttons_; }

 private:
  int itemNumber_;
  QString functionName_;
  QString buttons_;
};

}  // namespace ganu
