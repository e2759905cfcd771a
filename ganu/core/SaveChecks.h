#pragma once
#include <QString>

// Checks a window runs before it writes a record. They answer yes or no and leave the refusal to the window,
// except the partner check and the duplicate-name check, which ask the user themselves. Every value travels as a
// statement parameter. Database errors are raised to the calling command unless a check says otherwise.

namespace ganu {

class SaveRun;

// What the partner question of a save decided: the partner to add or to rename, written inside the save's run.
struct PartnerRepair {
  enum class Kind { None, Add, Rename };
  Kind kind = Kind::None;
  QString table;
  QString code;
  QString name;
};

// The partner of a document being saved (table "客戶" or "廠商"): refuses an empty code or name; offers to add a
// partner that is not in the table or to rename the code's partner to the name entered. Yes gives the repair in
// `repair` and goes on, No goes on without one, Cancel stops the save (false). Nothing is written here: the save
// writes the repair in its own run (WritePartnerRepair), so a save that stops later leaves the partners as they
// were.
bool CheckPartnerOnSave(const QString& code, const QString& name, const QString& table, PartnerRepair& repair);

// Writes the repair inside the run (which must hold the master-data file): a new partner gets closing day 25,
// discount rate 100 and today as its creation date, unless another workstation added the code meanwhile; a rename
// sets the name of the code's partner. Kind None writes nothing.
void WritePartnerRepair(SaveRun& run, const PartnerRepair& repair);

// Appends a document line whose product code is not in 產品 to the missing-products record of the exchange
// buffer (row gPickCnt: code, name, the line's stock figure, unit, price) and counts it. The record holds 100
// rows: one more fails with run-time error 9 and leaves the record and the count as they were.
void CollectMissingProduct(const QString& code, const QString& name, double stock, const QString& unit,
                           double price);

// Asks "名稱重複" when another record of the table already has the name (in mode "新增" any record, otherwise one
// with another code). False when the user cancels. The first works on the master-data database, the A variant on
// the company-and-user database. The names are in 名稱 unless nameColumn gives the table's own name column (員工
// keeps them in 姓名); the question and its title then use that word.
bool ConfirmDuplicateName(const QString& table, const QString& code, const QString& name, const QString& mode,
                          const QString& nameColumn = QStringLiteral("名稱"));
bool ConfirmDuplicateNameA(const QString& table, const QString& code, const QString& name, const QString& mode);

// True when a row of the table has 編號 = number, in the database that holds the table. A database error is shown
// ("number description", "錯誤") and answers false.
bool DocNoExists(const QString& table, const QString& number);

// The same test on one fixed database each; errors are raised.
bool CodeExistsInBasic(const QString& table, const QString& code);       // master data: 客戶, 廠商, 產品, 員工, 往來銀行
bool CodeExistsInCompanyDb(const QString& table, const QString& code);   // companies and users: 公司
bool CodeExistsInAccounting(const QString& table, const QString& code);  // accounting: 傳票
bool CodeExistsInProduction(const QString& table, const QString& code);  // production: 製令單
bool CodeExistsInStatements(const QString& table, const QString& code);  // statements: 發票單, 票據登錄, ...

// True when the text has the form of a uniform-invoice number: two letters A-Z and eight digits. A text of ten
// characters is turned into capitals in place first, whatever the answer; any other length is left unchanged.
bool IsValidInvoiceNo(QString& number);

}  // namespace ganu
