#pragma once
// A small chart: two groups of class A with their accounts, one of class D, and an account whose code names no
// group; helpers that read the chart back as text.
#include <QString>
#include <QStringList>

#include "ganu/core/Session.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/RowTexts.h"

namespace ganu::accounts::test {

class AccountsTest : public ganu::test::DocumentTest {
 protected:
  AccountsTest() {
    session.gAcctFmt = QStringLiteral("0");
    session.gCompanyName = QStringLiteral("甲公司");
    session.gConnAcct->execute(QStringLiteral("DELETE FROM 科目清單"));
    session.gConnAcct->execute(QStringLiteral("DELETE FROM 科目中類"));
    group("A", "11", "流動資產");
    group("A", "14", "固定資產");
    group("D", "41", "營業收入");
    account("1101", "現金", "借", "零用金");
    account("1102", "銀行存款", "借");
    account("110201", "台銀存款", "");
    account("1401", "機器設備", "借");
    account("4101", "銷貨收入", "貸", "銷貨");
    account("9901", "雜項", "借");
  }
  void group(const char* letter, const char* number, const char* name) {
    session.gConnAcct->execute(QStringLiteral("INSERT INTO 科目中類 (大類編號, 中類編號, 中類名稱, 第二名稱) VALUES (?, ?, ?, '')"),
                               {QString::fromUtf8(letter), QString::fromUtf8(number), QString::fromUtf8(name)});
  }
  void account(const char* code, const char* name, const char* side, const char* summary = "") {
    session.gConnAcct->execute(
        QStringLiteral("INSERT INTO 科目清單 (科目編號, 科目名稱, 借貸別, 常用摘要, 期初結餘) VALUES (?, ?, ?, ?, 0)"),
        {QString::fromUtf8(code), QString::fromUtf8(name), QString::fromUtf8(side), QString::fromUtf8(summary)});
  }
  // "class number name" of every group, in stored order.
  QStringList groups() const {
    return ganu::test::rowTexts(*session.gConnAcct,
                                QStringLiteral("SELECT 大類編號, 中類編號, 中類名稱 FROM 科目中類 ORDER BY rowid"), {},
                                QLatin1Char(' '));
  }
  // "code name side opening cash" of every account, by code.
  QStringList accounts() const {
    return ganu::test::rowTexts(
        *session.gConnAcct,
        QStringLiteral("SELECT 科目編號, 科目名稱, 借貸別, 期初結餘, 約當現金 FROM 科目清單 ORDER BY 科目編號"), {},
        QLatin1Char(' '));
  }
  std::string chartState() const {
    return QString(groups().join(QLatin1Char('|')) + QLatin1Char('#') + accounts().join(QLatin1Char('|'))).toStdString();
  }
};

}  // namespace ganu::accounts::test
