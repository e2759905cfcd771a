/*
 * Gives the write-off and statistics tests a common starting state and reads the results back as
 * text. The constructor fills the master data; a test then adds statements, runs the code under
 * test and compares the stored rows or balances. One set of helpers serves receivable and payable,
 * because tablesOf() supplies the table and column names that differ. Statements, bank rows and
 * cheques go through gConnStmt, while partners and account balances are in gConnMaster.
 */
#pragma once
// Statements of both kinds, partners, own accounts and bank defaults for the write-off and statistics tests.
#include <QComboBox>
#include <QTest>

#include "ganu/core/Session.h"
#include "ganu/finance/banks/BankDefaults.h"
#include "ganu/finance/statements/StatementKinds.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/RowTexts.h"

// Found by GoogleTest through the argument's type, so it has to stand in QString's own namespace,
// the global one. Failed comparisons then show readable text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace ganu::finance::writeoffs::test {

using statements::StatementKind;
using statements::tablesOf;

class WriteOffTest : public ganu::test::DocumentTest {
 protected:
  // Runs before the constructor of a derived fixture, so the partners exist when that one adds
  // statements. Cash and cheque defaults name different accounts, which lets a booking on the
  // wrong one show up.
  WriteOffTest() {
    db::Connection& m = *session.gConnMaster;
    m.execute(QStringLiteral("INSERT INTO 往來銀行 (編號, 帳號, 銀行名稱, 內部用, 餘額) VALUES "
                             "('B1', '111', '台銀', 1, 20000), ('B2', '222', '一銀', 1, 8000)"));
    m.execute(QStringLiteral("INSERT INTO 客戶 (編號, 名稱, 簡稱, 連絡人, 電話) VALUES "
                             "('C01', '大同公司', '大同', '陳一', '02-1111'), ('C02', '華新公司', '華新', '林二', '02-2222')"));
    m.execute(QStringLiteral("INSERT INTO 廠商 (編號, 名稱, 簡稱, 連絡人, 電話) VALUES "
                             "('S01', '永豐公司', '永豐', '王三', '03-3333'), ('S02', '台塑公司', '台塑', '李四', '03-4444')"));
    banks::BankDefaults d;
    d.depositBank = QStringLiteral("台銀");
    d.depositAccount = QStringLiteral("111");
    d.chequeBank = QStringLiteral("一銀");
    d.chequeAccount = QStringLiteral("222");
    d.save();
  }

  // The partner code is whatever follows the first eight characters: "1130101-C01" gives "C01", so
  // a number needs seven digits and a hyphen in front. Total and open amount are stored as given,
  // without being checked against each other.
  void statement(StatementKind kind, const QString& number, double forward, double total, double open,
                 const QString& note = QString()) {
    const auto& t = tablesOf(kind);
    session.gConnStmt->execute(QStringLiteral("INSERT INTO %1 (編號, %2, 上期款, %3, %4, 備註) VALUES (?, ?, ?, ?, ?, ?)")
                                   .arg(t.header, t.partnerCode, t.total, t.open),
                               {number, number.mid(8), forward, total, open, note});
  }
  QStringList stored(StatementKind kind) const {
    const auto& t = tablesOf(kind);
    return ganu::test::rowTexts(*session.gConnStmt,
                                QStringLiteral("SELECT 編號, 上期款, %1, %2, %3, 折讓款, 現金, 票據, 入帳 FROM %4 ORDER BY 編號")
                                    .arg(t.total, t.open, t.paid, t.header),
                                {}, QLatin1Char(' '));
  }
  QStringList bankRows() const {
    return ganu::test::rowTexts(*session.gConnStmt,
                                QStringLiteral("SELECT 編號, 收付, 日期, 帳號, 銀行名, 金額, 餘額, 摘要, 備註, 傳票, 單據, 入帳, 幣別, 匯率 "
                                               "FROM 銀行收支 ORDER BY 編號"),
                                {}, QLatin1Char(' '));
  }
  QStringList chequeRows() const {
    return ganu::test::rowTexts(*session.gConnStmt,
                                QStringLiteral("SELECT 編號, 收付, 日期, 發票日, 兌現日, 廠商名稱, 存提銀行, 存提帳號, 金額, 餘額, "
                                               "票據號碼, 票據帳號, 付款行庫, 作廢, 傳票, 兌現, 單據 FROM 票據登錄 ORDER BY 編號"),
                                {}, QLatin1Char(' '));
  }
  QString balances() const {
    return session.gConnMaster->scalar(QStringLiteral("SELECT group_concat(帳號 || '=' || 餘額, ' ') FROM 往來銀行")).toString();
  }
  // A snapshot to compare before and after a run that must change nothing. Rows and tables have
  // separators of their own.
  std::string everything() const {
    const QString all = stored(StatementKind::Receivable).join(u'|') + u'#' + stored(StatementKind::Payable).join(u'|') + u'#' +
                        bankRows().join(u'|') + u'#' + chequeRows().join(u'|') + u'#' + balances();
    return all.toStdString();
  }
  // Sets the text as if typed, without padding: "1" and "01" both reach the window as they are.
  static void setMonth(QComboBox* year, QComboBox* month, const char* y, const char* m) {
    year->setEditText(QString::fromUtf8(y));
    month->setEditText(QString::fromUtf8(m));
  }
};

}  // namespace ganu::finance::writeoffs::test
