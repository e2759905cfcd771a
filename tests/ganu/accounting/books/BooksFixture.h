#pragma once
// A chart of one or two accounts per class, opening balances that balance (bank against capital, machines against
// their accumulated depreciation), and a year of vouchers stored by the voucher writer: cash sales and purchases,
// a sales return, expenses, interest both ways, a machine bought on credit, a supplier paid from the cash box, a
// bank transfer to a sub-account and a capital injection. Class totals of the year: revenue 10,000 (sales 10,300
// less returns 300), cost 6,000, expenses 2,500, other income 300, other expenses 100: result 1,700.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "ganu/accounting/books/Books.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/VoucherPosting.h"
#include "tests/support/RecordFixture.h"

namespace ganu::books::test {

struct Entry {
  const char* code;
  const char* name;
  const char* side;
  double amount;
  const char* summary = "";
};

class BooksTest : public ganu::test::DocumentTest {
 protected:
  BooksTest() {
    session.gAcctFmt = QStringLiteral("0");
    session.gCompanyName = QStringLiteral("甲公司");
    session.gCompanyNo = QStringLiteral("A0001");
    db::Connection& acct = *session.gConnAcct;
    acct.execute(QStringLiteral("DELETE FROM 科目清單"));
    acct.execute(QStringLiteral("DELETE FROM 科目中類"));
    group("A", "11", "流動資產");
    group("A", "14", "固定資產");
    group("B", "21", "流動負債");
    group("C", "31", "資本");
    group("D", "41", "營業收入");
    group("E", "51", "營業成本");
    group("F", "61", "營業費用");
    group("G", "71", "營業外收入");
    group("H", "81", "營業外費用");
    account("1101", "現金", "借");
    account("1102", "銀行存款", "借", 10000);
    account("110201", "台銀存款", "借");
    account("1401", "機器設備", "借", 500);
    account("1409", "累計折舊", "貸", 500);
    account("2101", "應付帳款", "貸");
    account("3101", "股本", "貸", 10000);
    account("4101", "銷貨收入", "貸");
    account("4102", "銷貨退回", "借");
    account("5101", "進貨", "借");
    account("6101", "薪資支出", "借");
    account("6102", "租金支出", "借");
    account("7101", "利息收入", "貸");
    account("8101", "利息費用", "借");
  }

  void group(const char* letter, const char* number, const char* name) {
    session.gConnAcct->execute(QStringLiteral("INSERT INTO 科目中類 (大類編號, 中類編號, 中類名稱, 第二名稱) VALUES (?, ?, ?, '')"),
                               {QString::fromUtf8(letter), QString::fromUtf8(number), QString::fromUtf8(name)});
  }
  void account(const char* code, const char* name, const char* side, double opening = 0) {
    session.gConnAcct->execute(
        QStringLiteral("INSERT INTO 科目清單 (科目編號, 科目名稱, 借貸別, 期初結餘) VALUES (?, ?, ?, ?)"),
        {QString::fromUtf8(code), QString::fromUtf8(name), QString::fromUtf8(side), opening});
  }
  // A voucher stored by the one voucher writer.
  void voucher(const char* number, qint32 date, const char* type, const std::vector<Entry>& entries) {
    VoucherRecord v;
    v.number = QString::fromUtf8(number);
    v.date = date;
    v.type = QString::fromUtf8(type);
    v.clerk = QStringLiteral("王小明");
    v.companyNo = QStringLiteral("A0001");
    int item = 0;
    for (const Entry& e : entries)
      v.lines.push_back({++item, QString::fromUtf8(e.code), QString::fromUtf8(e.name), QString::fromUtf8(e.summary),
                         QString::fromUtf8(e.side), e.amount});
    inSaveRun(&Session::gConnAcct, {}, [&](SaveRun& run) { StoreVoucher(run, v); });
  }
  void fixtureYear() {
    voucher("11301050001", 20240105, "現金收入", {{"1101", "現金", "借", 5000}, {"4101", "銷貨收入", "貸", 5000, "現銷"}});
    voucher("11302100001", 20240210, "現金支出", {{"5101", "進貨", "借", 6000, "現購"}, {"1101", "現金", "貸", 6000}});
    voucher("11303150001", 20240315, "轉帳", {{"1102", "銀行存款", "借", 5300}, {"4101", "銷貨收入", "貸", 5300, "匯款銷貨"}});
    voucher("11304200001", 20240420, "轉帳", {{"4102", "銷貨退回", "借", 300, "退貨"}, {"1102", "銀行存款", "貸", 300}});
    voucher("11305310001", 20240531, "現金支出",
            {{"6101", "薪資支出", "借", 2000, "五月薪資"}, {"6102", "租金支出", "借", 500, "五月房租"}, {"1101", "現金", "貸", 2500}});
    voucher("11306300001", 20240630, "轉帳", {{"1102", "銀行存款", "借", 300}, {"7101", "利息收入", "貸", 300, "存款利息"}});
    voucher("11307310001", 20240731, "轉帳", {{"8101", "利息費用", "借", 100, "借款利息"}, {"1102", "銀行存款", "貸", 100}});
    voucher("11308080001", 20240808, "轉帳", {{"1401", "機器設備", "借", 3000, "購機"}, {"2101", "應付帳款", "貸", 3000}});
    voucher("11309090001", 20240909, "轉帳", {{"2101", "應付帳款", "借", 1000}, {"1101", "現金", "貸", 1000, "付供應商"}});
    voucher("11310100001", 20241010, "轉帳", {{"110201", "台銀存款", "借", 700}, {"1102", "銀行存款", "貸", 700, "轉存"}});
    voucher("11311110001", 20241111, "現金收入", {{"1101", "現金", "借", 1000}, {"3101", "股本", "貸", 1000, "增資"}});
  }
  double voucherTotal() const {
    return session.gConnAcct->scalar(QStringLiteral("SELECT TOTAL(借方合計) FROM 傳票")).toDouble();
  }

  // The texts of a book's rows, cells joined by "|" from column 1.
  static QStringList rowTexts(const Book& b) {
    QStringList rows;
    for (const BookRow& r : b.rows) rows << r.cells.mid(1).join(QLatin1Char('|'));
    return rows;
  }
  // The first row whose column `col` holds `text`, as read.
  static std::optional<BookRow> rowWith(const Book& b, int col, const QString& text) {
    for (const BookRow& r : b.rows)
      if (r.cells.value(col) == text) return r;
    return std::nullopt;
  }
};

}  // namespace ganu::books::test
