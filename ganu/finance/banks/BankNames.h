#pragma once
// The names of banks (銀行名稱) and of their branches (銀行名稱明細) in the other-data file, and the list of bank
// accounts the account picker offers. A branch belongs to its bank by the bank code alone, so a bank is deleted
// with its branches: a bank added later under the same code starts without any.
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

namespace ganu::finance::banks {

struct BankNameRow {
  QString code;       // 編號
  QString shortName;  // 簡稱
  QString name;       // 名稱
  bool common = false;  // 常用
};

struct BranchNameRow {
  QString bankCode;    // 編號
  QString branchCode;  // 分行代號
  QString shortName;   // 簡稱
  QString name;        // 分行名稱
  QString phone;       // 電話
  bool common = false;  // 常用
};

// Every bank, or only the frequently used ones, in code order.
std::vector<BankNameRow> LoadBanks(bool commonOnly);
// The branches of one bank, or only its frequently used ones, in branch-code order.
std::vector<BranchNameRow> LoadBranches(const QString& bankCode, bool commonOnly);

// A code as it is stored: surrounding blanks dropped, and a code of digits alone written as its whole number with
// leading zeros to three digits for a bank (5 → 005, 0042 → 042, 4567 stays) and to four for a branch (37 → 0037);
// any other text as typed.
QString StoredBankCode(const QString& typed);
QString StoredBranchCode(const QString& typed);

// A refused addition: the message and its title, as the new-bank dialog shows them.
struct NameRefusal {
  QString text;
  QString title;
};

// Adds a bank under the stored form of `typedCode`. Refused, with nothing written: an empty code
// ("銀行代號必須有資料！") and a code a bank already has ("銀行代號 " + the code as typed + "重複!"), also when another
// workstation adds it at the same moment.
std::optional<NameRefusal> AddBank(const QString& typedCode, const QString& shortName, const QString& name,
                                   bool common);
// Adds a branch of `bankCode` under the stored form of `typedCode`; refused like AddBank ("分行代號必須有資料！",
// "分行代號 " + the code as typed + "重複!"). The same branch code under another bank is no duplicate.
std::optional<NameRefusal> AddBranch(const QString& bankCode, const QString& typedCode, const QString& shortName,
                                     const QString& name, const QString& phone, bool common);

// Deletes a bank with its branches, in one run / one branch of a bank.
void DeleteBank(const QString& code);
void DeleteBranch(const QString& bankCode, const QString& branchCode);

// One cell changed in place: `column` (簡稱, 名稱 or 常用 of a bank; 簡稱, 分行名稱, 電話 or 常用 of a branch; the codes
// are keys and are not changed in place) takes `after` while the stored row still holds `before`. A row changed or
// deleted by another workstation meanwhile raises db::Error(db::ErrRowChanged) and writes nothing.
void UpdateBankCell(const QString& code, const QString& column, const QVariant& before, const QVariant& after);
void UpdateBranchCell(const QString& bankCode, const QString& branchCode, const QString& column,
                      const QVariant& before, const QVariant& after);

// One account of the register as the account picker lists it.
struct AccountChoice {
  QString bankName;  // 銀行名稱
  QString accountNo;  // 帳號
  QString kind;  // 種類
  double balance = 0;  // 餘額
  bool own = false;  // 內部用
};
// Every account of the register, disabled ones too: the company's own accounts first, each group in number order.
std::vector<AccountChoice> LoadAccountChoices();

}  // namespace ganu::finance::banks
