/*
 * Supplies the table and column names that differ between receivable and payable statements, and
 * cuts the partner code out of a statement number.
 */
#include "ganu/finance/statements/StatementKinds.h"

namespace ganu::finance::statements {

// Both sets are built once and live until the program ends, so callers may keep the reference.
const StatementTables& tablesOf(StatementKind kind) {
  static const StatementTables receivable{QStringLiteral("應收對帳單"), QStringLiteral("應收對帳單明細"),
                                          QStringLiteral("客戶編號"),   QStringLiteral("客戶名稱"),
                                          QStringLiteral("應收合計"),   QStringLiteral("本期未收"),
                                          QStringLiteral("本期收款"),   72};
  static const StatementTables payable{QStringLiteral("應付對帳單"), QStringLiteral("應付對帳單明細"),
                                       QStringLiteral("廠商編號"),   QStringLiteral("廠商名稱"),
                                       QStringLiteral("應付合計"),   QStringLiteral("本期未付"),
                                       QStringLiteral("本期付款"),   73};
  return kind == StatementKind::Receivable ? receivable : payable;
}

// "11305001C001" gives "C001"; a number of eight characters or fewer gives an empty code.
QString StatementPartner(const QString& number) { return number.mid(8); }

}  // namespace ganu::finance::statements
