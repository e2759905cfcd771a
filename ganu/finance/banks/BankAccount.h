#pragma once
// The register of bank accounts (往來銀行): the company's own accounts, whose balance the bank and cheque postings
// keep, and the recorded accounts of customers and suppliers. Other tables copy an account's 帳號 and 銀行名稱;
// a changed bank name is carried into those copies by the account's 帳號, never by the name alone.
#include <QString>

namespace ganu {
class SaveRun;
}

namespace ganu::finance::banks {

struct BankAccount {
  QString number;      // 編號
  QString bankCode;    // 銀行代號
  QString bankName;    // 銀行名稱
  QString accountNo;   // 帳號
  QString kind;        // 種類
  QString currency;    // 幣別
  double balance = 0;      // 餘額
  double discountLimit = 0;  // 票貼額度
  double loanLimit = 0;  // 貸款額度
  double loaned = 0;  // 已貸金額
  QString address;     // 銀行地址
  QString phone;       // 銀行電話
  QString contact;     // 連絡人
  QString note;        // 備註
  QString ledgerCode;  // 科目編號
  QString ledgerName;  // 科目名稱
  bool own = false;  // 內部用
  bool disabled = false;  // 停用
  int opened = 0;  // 開戶日期
  QString voucherNo;   // 傳票號碼
  QString voucherName; // 傳票名稱
};

// How new accounts are numbered (per-user settings BkTrSet1 to BkTrSet3).
struct BankNumbering {
  bool automatic = true;    // BkTrSet1 "1"; "0" numbers typed by the user
  int digits = 5;           // BkTrSet2
  QString prefix = QStringLiteral("B");  // BkTrSet3
  static BankNumbering load();
  // False when the settings file could not be written (told to the user): nothing is stored.
  bool store() const;
};

// The next automatic number: the prefix and a serial one above the greatest stored number of exactly prefix plus
// `digits` characters, written with leading zeros whatever the width, so that a wide serial is found again.
QString NextBankAccountNumber(const BankNumbering& numbering);

// Reads one account by its number; an empty number when there is none.
BankAccount ReadBankAccount(const QString& number);

// Adds an account in one run. With automatic numbering the number is drawn inside the run (a number another
// workstation took meanwhile is passed over) and written back to `account`. With typed numbers an empty number
// raises "編號空白,請重新輸入!" and a stored one "編號重複，請重新輸入！" (db::ErrDuplicateKey).
void AddBankAccount(BankAccount& account, const BankNumbering& numbering);

// Writes an edited account over the one read as `before` (every column but the balance, which only the postings
// move). When `carryName` is set and the bank name changed, the copies of the old name on this account's rows of
// bank entries, transfers and cheques take the new name in the same run; rows of another account at a bank of the
// same name stay. A row deleted meanwhile raises db::ErrRowChanged and writes nothing.
void SaveBankAccount(const BankAccount& before, const BankAccount& after, bool carryName);

// Inside a run that holds the statement file: the copies of `oldName` beside the account number `accountNo` take
// `newName`. Each copy of a name sits beside the account number it belongs to, so another account's rows at a bank
// of the same name stay as they are. An own account's copies are those of bank entries, transfers, the cheques'
// deposit or funding account and our issued cheques' cheque account (付款行庫 by 票據帳號); a partner's account is
// named only by the received cheques drawn on it, so a customer's cheque on an account number that equals ours
// keeps its bank.
void CarryBankName(SaveRun& run, const QString& accountNo, bool own, const QString& oldName, const QString& newName);

// Whether any bank entry names the account number: from then on only the bank entries move its balance.
bool AccountHasBankRows(const QString& accountNo);

// Deletes an account by its number.
void DeleteBankAccount(const QString& number);

}  // namespace ganu::finance::banks
