#pragma once
// The work-order schedule over the test's files: dates shown in the Republic-of-China form, customers, contract
// work orders with their lines, outsourced receipts and fixed processes, and a schedule window to drive.
#include <QTest>

#include "ganu/core/Session.h"
#include "ganu/production/schedule/ScheduleList.h"
#include "ganu/production/schedule/frmDEwkSc.h"
#include "platform/grid/FlexGrid.h"
#include "tests/support/RecordFixture.h"

namespace ganu::production::schedule::test {

// A work-order line as stored: the fields the schedule reads, the later ones left at their defaults.
struct StoredLine {
  StoredLine(QString number_, int lineNo_ = 1, QString product_ = {}, double quantity_ = 100, double delivered_ = 0,
             qint32 due_ = 0, QString receiptMarks_ = {}, QString deliveryMarks_ = {}, QString machine_ = {})
      : number(std::move(number_)), lineNo(lineNo_), product(std::move(product_)), quantity(quantity_),
        delivered(delivered_), due(due_), receiptMarks(std::move(receiptMarks_)),
        deliveryMarks(std::move(deliveryMarks_)), machine(std::move(machine_)) {}
  QString number;
  int lineNo = 1;
  QString product;
  double quantity = 100;
  double delivered = 0;
  qint32 due = 0;
  QString receiptMarks;
  QString deliveryMarks;
  QString machine;
};

class ScheduleTest : public ganu::test::DocumentTest {
 protected:
  ScheduleTest() {
    session.gYMDate = 1;
    session.gROCYearFmt = QStringLiteral("000");
    session.gDateMask = QStringLiteral("###/##/##");
    session.gDateBlank = QStringLiteral("___/__/__");
    session.gPrtNaLabel = QStringLiteral("品名規格");
    session.gCompanyName = QStringLiteral("測試公司");
    session.gConnMaster->execute(QStringLiteral("INSERT INTO 客戶 (編號, 名稱, 簡稱) VALUES ('C1', '大同公司', '大同'), "
                                                "('C2', '華新公司', NULL)"));
    session.gConnMaster->execute(QStringLiteral("INSERT INTO 產品 (編號, 名稱, 備註) VALUES ('A', '齒輪', '熱處理\r\n第二行')"));
  }
  ~ScheduleTest() override { delete window_; }

  void addWorkOrder(const QString& number, const QString& customer, qint32 date = 20240110) {
    const QString name = customer == QLatin1String("C1") ? QStringLiteral("大同公司") : QStringLiteral("華新公司");
    session.gConnAddDoc->execute(QStringLiteral("INSERT INTO 託工單 (編號, 廠商編號, 廠商名稱, 日期, 單據附註) VALUES (?, ?, ?, ?, '急件')"),
                                 {number, customer, name, date});
  }
  void addLine(const StoredLine& l) {
    session.gConnAddDoc->execute(
        QStringLiteral("INSERT INTO 託工單明細 (編號, 項次, 品號, 品名, 規格, 加工種類, 數量, 單位, 已交量, 交單位, 預交日, "
                       "單號1, 單號2, 製別, 明細備註) VALUES (?, ?, ?, ?, '10mm', '電鍍', ?, '個', ?, 0, ?, ?, ?, ?, '備')"),
        {l.number, l.lineNo, l.product, QString(l.product + QStringLiteral("名")), l.quantity, l.delivered, l.due,
         l.receiptMarks.isEmpty() ? QVariant() : QVariant(l.receiptMarks),
         l.deliveryMarks.isEmpty() ? QVariant() : QVariant(l.deliveryMarks),
         l.machine.isEmpty() ? QVariant() : QVariant(l.machine)});
  }
  void addMachine(const QString& code, const QString& name, double capacity) {
    session.gConnProd->execute(QStringLiteral("INSERT INTO 加工項目 (編號, 名稱, 數量, 固定製程) VALUES (?, ?, ?, 1)"),
                               {code, name, capacity});
  }

  // The schedule window, opened afresh.
  frmDEwkSc* open() {
    delete window_;
    window_ = new frmDEwkSc;
    window_->show();
    window_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window_));
    return window_;
  }

  // The texts of one grid row, columns `from` to `to`, joined by "|".
  static QString rowText(const grid::FlexGrid* g, int row, int from, int to) {
    QStringList cells;
    for (int c = from; c <= to; ++c) cells << g->TextMatrix(row, c);
    return cells.join(QLatin1Char('|'));
  }
  // 託工單明細 as "編號/項次 已交量 交單位 製別 預交日" lines, and 完工紀錄 as "日期 完工量 單位" lines.
  std::string stored() const {
    return rows(&Session::gConnAddDoc, "SELECT 編號 || '/' || 項次, 已交量, 交單位, IFNULL(製別, '-'), 預交日 "
                                       "FROM 託工單明細 ORDER BY 編號, 項次") +
           "\n" + rows(&Session::gConnAddDoc, "SELECT 日期, 完工量, 單位 FROM 完工紀錄 ORDER BY 日期");
  }

 private:
  frmDEwkSc* window_ = nullptr;
};

}  // namespace ganu::production::schedule::test
