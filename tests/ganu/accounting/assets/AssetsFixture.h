/*
 * Seeds the accounting database with plain SQL and reads it back the same way, so a test's
 * starting rows and its checks don't depend on the windows under test. Everything goes through the
 * connection session.gConnAcct, set up by the base fixture. A test stores its assets and lines
 * first, then opens a window that lists them, and afterwards compares the row texts or calls
 * expectBooksAgree. Comparing state() from before and after an action shows whether it changed the
 * listed columns.
 */
#pragma once
// The small chart with a fixed-asset account, its accumulated-depreciation account and an expense account; helpers
// that store assets and history lines and read the assets, lines and vouchers back as text.
#include <QDate>
#include <QString>
#include <QStringList>
#include <string>

#include "ganu/core/Dates.h"
#include "tests/ganu/accounting/accounts/AccountsFixture.h"

namespace ganu::assets::test {

class AssetsTest : public accounts::test::AccountsTest {
 protected:
  // The codes 1419 and 6101 are written literally into each asset that asset() stores, so the
  // chart has to hold them before a test books depreciation.
  AssetsTest() {
    session.gCompanyNo = QStringLiteral("A0001");
    account("1402", "運輸設備", "借");
    account("1419", "累計折舊-機器設備", "貸");
    account("6101", "折舊費用", "借");
  }
  // A depreciated asset of type 機器設備 crediting 1419 and debiting 6101.
  void asset(const char* number, double cost, double residual, double life, const char* type = "機器設備",
             const char* status = "提列折舊") {
    // The values bind by position, so their order must follow the question marks. The name derives
    // from the number: "A001" becomes "資產A001".
    session.gConnAcct->execute(
        QStringLiteral("INSERT INTO 固定資產 (編號, 名稱, 類型, 現況, 折舊方式, 取得日期, 取得原價, 預留殘值, 耐用年限, 折舊科目, 費用科目, "
                       "數量, 單位, 廠商, 位置, 用途, 改良金額, 改良日期, 備註) "
                       "VALUES (?, ?, ?, ?, '平均法', 20230101, ?, ?, ?, '1419', '6101', 1, '台', '', '', '', 0, 0, '')"),
        {QString::fromUtf8(number), QString(QStringLiteral("資產") + QString::fromUtf8(number)), QString::fromUtf8(type),
         QString::fromUtf8(status), cost, residual, life});
  }
  // The year counts from 1911, so the defaults give (112 + 1911) * 10000 + 12 * 100 + 28 =
  // 20231228; day 28 exists in every month. The accumulated amount is stored as passed, not summed
  // from earlier lines.
  void line(const char* number, int item, double amount, double accumulated, int year = 112, int month = 12) {
    session.gConnAcct->execute(
        QStringLiteral("INSERT INTO 固定資產明細 (編號, 折舊金額, 累計折舊, 折舊年, 折舊月, 折舊日期, 附註, 項次) VALUES (?, ?, ?, ?, ?, ?, '', ?)"),
        {QString::fromUtf8(number), amount, accumulated, year, month, (year + 1911) * 10000 + month * 100 + 28, item});
  }
  // "編號 項次 折舊金額 累計折舊 折舊年 折舊月 折舊日期 附註" of every line.
  QStringList lines() const {
    // The rowid settles the order of lines sharing asset and 項次, keeping the text stable.
    return ganu::test::rowTexts(*session.gConnAcct,
                                QStringLiteral("SELECT 編號, 項次, 折舊金額, 累計折舊, 折舊年, 折舊月, 折舊日期, 附註 FROM 固定資產明細 "
                                               "ORDER BY 編號, 項次, rowid"),
                                {}, QLatin1Char(' '));
  }
  QStringList vouchers() const {
    return ganu::test::rowTexts(*session.gConnAcct,
                                QStringLiteral("SELECT 傳票來源, 日期, 傳票別, 借方合計, 貸方合計 FROM 傳票 ORDER BY 傳票來源"), {},
                                QLatin1Char(' '));
  }
  QStringList voucherLines() const {
    return ganu::test::rowTexts(*session.gConnAcct,
                                QStringLiteral("SELECT v.傳票來源, l.項次, l.科目編號, l.科目名稱, l.摘要欄, l.借貸欄, l.金額 FROM 傳票明細 l "
                                               "JOIN 傳票 v ON v.編號 = l.編號 ORDER BY v.傳票來源, l.項次"),
                                {}, QLatin1Char(' '));
  }
  QStringList assetRows() const {
    return ganu::test::rowTexts(*session.gConnAcct,
                                QStringLiteral("SELECT 編號, 名稱, 類型, 取得原價, 耐用年限, 預留殘值, 現況 FROM 固定資產 ORDER BY 編號"),
                                {}, QLatin1Char(' '));
  }
  // "#" parts the four tables, "|" the rows within one.
  std::string state() const {
    return QString(assetRows().join(QLatin1Char('|')) + QLatin1Char('#') + lines().join(QLatin1Char('|')) +
                   QLatin1Char('#') + vouchers().join(QLatin1Char('|')) + QLatin1Char('#') +
                   voucherLines().join(QLatin1Char('|')))
        .toStdString();
  }
  // Every voucher balances, and each asset's latest 累計折舊 is the sum of its lines.
  void expectBooksAgree() const {
    db::Connection& acct = *session.gConnAcct;
    // IFNULL turns the sum of a voucher without lines into 0, so its totals are still compared.
    EXPECT_EQ(acct.scalar(QStringLiteral("SELECT COUNT(*) FROM 傳票 v WHERE 借方合計 <> 貸方合計 OR 借方合計 <> "
                                         "(SELECT IFNULL(SUM(金額), 0) FROM 傳票明細 l WHERE l.編號 = v.編號 AND 借貸欄 = '借') OR 貸方合計 <> "
                                         "(SELECT IFNULL(SUM(金額), 0) FROM 傳票明細 l WHERE l.編號 = v.編號 AND 借貸欄 = '貸')"))
                  .toInt(),
              0);
    // The latest line is the one with the highest 項次, whatever its date. Lines of 2 and 3 need 5
    // on the second; an asset without lines compares 0 with 0. The tolerance absorbs
    // floating-point rounding.
    EXPECT_EQ(acct.scalar(QStringLiteral("SELECT COUNT(*) FROM 固定資產 a WHERE abs((SELECT IFNULL(SUM(折舊金額), 0) FROM 固定資產明細 l "
                                         "WHERE l.編號 = a.編號) - IFNULL((SELECT 累計折舊 FROM 固定資產明細 l WHERE l.編號 = a.編號 "
                                         "ORDER BY 項次 DESC LIMIT 1), 0)) > 0.000001"))
                  .toInt(),
              0);
  }
  QString dateText(int y, int m, int d) const { return FormatDispDate(QDate(y, m, d)); }
};

}  // namespace ganu::assets::test
