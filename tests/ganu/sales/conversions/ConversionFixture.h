#pragma once
// Stored orders of customer C1 over the shared sales-document files, with readers of what a conversion writes:
// the notes, their lines, the order's marks and the stock.
#include <QApplication>
#include <QDialog>
#include <QTimer>

#include "ganu/core/Session.h"
#include "ganu/sales/orders/frmDCusOrder.h"
#include "tests/support/SalesDocumentFixture.h"

namespace ganu::sales::conversions::test {

class ConversionTest : public ganu::test::SalesDocumentTest<orders::frmDCusOrder> {
 protected:
  // A stored order O-number of C1 with lines (code, quantity), price 10, stock 100, numbered 1, 2, 3 ...
  void storeOrder(const QString& number, const std::vector<std::pair<QString, double>>& lines) {
    session.gConnSubTrade->execute(
        QStringLiteral("INSERT INTO 訂貨單 (編號, 廠商編號, 廠商名稱, 客戶單號, 製單員, 業務員, 部門, 單據附註, 備註, 日期, "
                       "請款日期, 匯率, 幣別, 付款方式, 稅金種類, Ts, Nu) VALUES (?, 'C1', '甲公司', 'PO-7', '王小明', "
                       "'李業務', '業務部', '急件', '備', 20240110, 20240131, '1', 'NT$', '月結', 2, 0, 0)"),
        {number});
    for (size_t i = 0; i < lines.size(); ++i)
      session.gConnSubTrade->execute(
          QStringLiteral("INSERT INTO 訂貨單明細 (編號, 品號, 品名, 庫存, 數量, 單位, 單價, 小計, 明細備註, 項次) "
                         "VALUES (?, ?, ?, 100, ?, '個', 10, ?, '註', ?)"),
          {number, lines[i].first, QString(lines[i].first + QStringLiteral("名")), lines[i].second,
           10 * lines[i].second, int(i) + 1});
  }
  void setOrder(const char* assignments, const QString& number = QStringLiteral("O1")) {
    session.gConnSubTrade->execute(
        QStringLiteral("UPDATE 訂貨單 SET ") + QString::fromUtf8(assignments) + QStringLiteral(" WHERE 編號 = ?"), {number});
  }

  std::string notes() const {
    return rows(&Session::gConnTrade,
                "SELECT 編號, 廠商編號, 批轉單號, 狀況, Ts, Nu, 對帳單號, 日期, 請款日期, 合計, 稅金, 總計, 應款, 拋轉傳票 "
                "FROM 出貨單 ORDER BY 編號");
  }
  std::string noteLines() const {
    return rows(&Session::gConnTrade,
                "SELECT 編號, 項次, 品號, 庫存, 數量, 單價, 小計, IFNULL(單號, '-'), 明細備註 FROM 出貨單明細 ORDER BY 編號, 項次");
  }
  std::string order() const {
    return rows(&Session::gConnSubTrade, "SELECT IFNULL(批轉單號, '-') FROM 訂貨單 WHERE 編號 = 'O1'") + " / " +
           rows(&Session::gConnSubTrade,
                "SELECT 項次, 庫存, 已交量, IFNULL(單號, '-') FROM 訂貨單明細 WHERE 編號 = 'O1' ORDER BY 項次");
  }
  // Every product's stock, "code=stock" joined by ",".
  QString stockText() const { return allStock().replace(QLatin1Char('\n'), QLatin1Char(',')); }
  std::string everything() const {
    return notes() + "\n" + noteLines() + "\n" + order() + "\n" + allStock().toStdString() + "\n" +
           deliveryNotes().toStdString();
  }
  // An unreviewed (or reviewed) voucher of a stored note, as the delivery window names it.
  void storeVoucher(const QString& note, const QString& reviewer = {}) {
    session.gConnAcct->execute(
        QStringLiteral("INSERT INTO 傳票 (編號, 傳票來源, 公司編號, 借方合計, 覆核) VALUES ('V1', ?, ?, 110, ?)"),
        {QString(QStringLiteral("出貨單:") + note), session.gCompanyNo, reviewer.isEmpty() ? QVariant() : QVariant(reviewer)});
    session.gConnAcct->execute(
        QStringLiteral("INSERT INTO 傳票明細 (編號, 項次, 科目名稱, 金額) VALUES ('V1', 1, '應收帳款', 110)"));
  }

  // Runs `step` on the modal dialog the next command opens.
  template <class Dialog, class Step>
  static void onNextDialog(Step step) {
    QTimer::singleShot(0, [step] {
      auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget());
      ASSERT_TRUE(d);
      step(*d);
    });
  }
};

}  // namespace ganu::sales::conversions::test
