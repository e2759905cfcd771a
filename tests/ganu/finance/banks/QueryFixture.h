/*
 * Fills the tables that the integrated query reads, one record per call. Accounts go to the master
 * database, while bank rows and cheques go to the statement database, tied to an account only by
 * its number. No call adjusts another record, so a test must itself pass an account balance that
 * agrees with its entered rows. Texts a test does not choose are built from the record's number or
 * key, which lets it recognise whose text it reads back.
 */
#pragma once
// Own and partner accounts, bank rows and cheques for the integrated query's tests.
#include "ganu/core/Session.h"
#include "tests/support/RecordFixture.h"

namespace ganu::finance::banks {

class QueryFixture : public ganu::test::RecordTest {
 public:
  // The bank name comes from the key: B01 gets 銀行B01.
  void account(const char* key, const char* accountNo, double balance, bool own = true, bool unused = false,
               const QString& kind = QStringLiteral("活存"), const QString& currency = QStringLiteral("NT$")) {
    session.gConnMaster->execute(
        QStringLiteral("INSERT INTO 往來銀行 (編號, 帳號, 銀行名稱, 種類, 幣別, 內部用, 停用, 餘額) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        {QString::fromUtf8(key), QString::fromUtf8(accountNo), QString(QStringLiteral("銀行") + QString::fromUtf8(key)), kind, currency,
         own ? 1 : 0, unused ? 1 : 0, balance});
  }
  // The given balance is stored as it is, even 0, and the account's own balance does not move. The
  // document column stays NULL.
  void row(const char* number, qint32 date, const char* accountNo, const char* direction, double amount, double balance,
           bool entered, const char* summary = "") {
    session.gConnStmt->execute(
        QStringLiteral("INSERT INTO 銀行收支 (編號, 日期, 帳號, 收付, 金額, 餘額, 入帳, 摘要, 備註, 單據) VALUES (?,?,?,?,?,?,?,?,?,?)"),
        {QString::fromUtf8(number), date, QString::fromUtf8(accountNo), QString::fromUtf8(direction), amount, balance,
         entered ? 1 : 0, QString::fromUtf8(summary), QString(QStringLiteral("備") + QString::fromUtf8(number)), QVariant()});
  }
  // Cheque P1 gets 票P1, 帳P1, 行庫P1, 存提P1 and 註P1; ownAccount fills 存提帳號, not the cheque's own
  // account number.
  void cheque(const char* number, const char* direction, qint32 due, double amount, bool cashed, const char* partner,
              const char* ownAccount, bool voided = false) {
    session.gConnStmt->execute(
        QStringLiteral("INSERT INTO 票據登錄 (編號, 收付, 兌現日, 金額, 兌現, 廠商名稱, 票據號碼, 票據帳號, 付款行庫, 存提銀行, "
                       "存提帳號, 備註, 作廢) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)"),
        {QString::fromUtf8(number), QString::fromUtf8(direction), due, amount, cashed ? 1 : 0, QString::fromUtf8(partner),
         QString(QStringLiteral("票") + QString::fromUtf8(number)), QString(QStringLiteral("帳") + QString::fromUtf8(number)),
         QString(QStringLiteral("行庫") + QString::fromUtf8(number)), QString(QStringLiteral("存提") + QString::fromUtf8(number)),
         QString::fromUtf8(ownAccount), QString(QStringLiteral("註") + QString::fromUtf8(number)), voided ? 1 : 0});
  }
};

}  // namespace ganu::finance::banks
