#pragma once
// What the two kinds of statement share: their tables and names, the statement stamp and the number's parts.
#include <QString>

namespace ganu::finance::statements {

enum class StatementKind { Receivable, Payable };
// How a statement's period amounts and tax are totalled (稅金計算): from the sum of the lines, from each document's
// whole total, or with the documents' own tax.
enum class TaxSum { Lines = 0, DocumentTotals = 1, DocumentsOwn = 2 };

// The statement stamp (對帳單號) of a document no statement has taken.
inline const QString kUnbilled = QStringLiteral("未入帳");

// The header and line tables and the names of a kind.
struct StatementTables {
  QString header;       // 應收對帳單 / 應付對帳單
  QString lines;        // ...明細
  QString partnerCode;  // 客戶編號 / 廠商編號
  QString partnerName;  // 客戶名稱 / 廠商名稱
  QString total;        // 應收合計 / 應付合計
  QString open;         // 本期未收 / 本期未付
  QString paid;         // 本期收款 / 本期付款
  int editFunction = 0;  // the register's function number (edit locks): 72 / 73
};
const StatementTables& tablesOf(StatementKind kind);

// The partner code of a statement number: everything after its eighth character.
QString StatementPartner(const QString& number);

}  // namespace ganu::finance::statements
