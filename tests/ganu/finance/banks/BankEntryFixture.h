#pragma once
// Own and partner accounts and the reading of what the bank-entry tests look at: balances by key, the stored
// entries and their vouchers.
#include <QString>
#include <QStringList>

#include "ganu/core/Session.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/RowTexts.h"

namespace ganu::finance::banks::test {

class BankEntryTest : public ganu::test::DocumentTest {
 protected:
  BankEntryTest() {
    // 111 is an own account and a partner's account at once (the partner's, first by key, never moves); 333 only a
    // partner's.
    account("B000", "一銀", "111", false, 0);
    account("B001", "台銀", "111", true, 5000);
    account("B002", "土銀", "222", true, 8000);
    account("B003", "客戶銀行", "333", false, 100);
    session.gConnMaster->execute(QStringLiteral("UPDATE 往來銀行 SET 科目名稱 = '銀行存款-台銀' WHERE 編號 = 'B001'"));
  }
  void account(const char* key, const char* bank, const char* accountNo, bool own, double balance) {
    session.gConnMaster->execute(
        QStringLiteral("INSERT INTO 往來銀行 (編號, 銀行名稱, 帳號, 內部用, 餘額) VALUES (?, ?, ?, ?, ?)"),
        {QString::fromUtf8(key), QString::fromUtf8(bank), QString::fromUtf8(accountNo), own ? 1 : 0, balance});
  }
  double balanceOf(const char* key) const {
    return session.gConnMaster->scalar(QStringLiteral("SELECT 餘額 FROM 往來銀行 WHERE 編號 = ?"), {QString::fromUtf8(key)})
        .toDouble();
  }
  QString balances() const {
    return ganu::test::rowTexts(*session.gConnMaster, QStringLiteral("SELECT 編號, 餘額 FROM 往來銀行 ORDER BY 編號"), {},
                                QLatin1Char('='))
        .join(QLatin1Char(' '));
  }
  // 編號 收付 帳號 金額 餘額 入帳 傳票 單據, one text a row.
  QStringList entries() const {
    return ganu::test::rowTexts(
        *session.gConnStmt,
        QStringLiteral("SELECT 編號, 收付, 帳號, 金額, 餘額, 入帳, 傳票, coalesce(單據, '-') FROM 銀行收支 ORDER BY 編號"), {},
        QLatin1Char(' '));
  }
  // 傳票來源: the lines as 借貸 科目名稱 金額 摘要欄.
  QStringList vouchers() const {
    return ganu::test::rowTexts(*session.gConnAcct,
                                QStringLiteral("SELECT v.傳票來源, d.借貸欄, d.科目名稱, d.金額, d.摘要欄 FROM 傳票 v JOIN 傳票明細 d "
                                               "ON d.編號 = v.編號 ORDER BY v.傳票來源, d.項次"),
                                {}, QLatin1Char(' '));
  }
  std::string state() const {
    const QString all = balances() + QLatin1Char('\n') + entries().join(QLatin1Char('\n')) + QLatin1Char('\n') +
                        vouchers().join(QLatin1Char('\n'));
    return all.toStdString();
  }
};

}  // namespace ganu::finance::banks::test
