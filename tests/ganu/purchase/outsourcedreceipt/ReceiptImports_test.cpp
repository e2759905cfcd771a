// The outsourced receipt's two line imports: which work-order and delivery lines are offered and with what
// quantities, the receipt lines and link records OK writes from the grid's current row on (and what the save then
// marks), the processor handed over, nothing marked, and the list widths kept.
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "ganu/core/WindowRegistry.h"
#include "ganu/documents/DocumentDialogs.h"
#include "ganu/purchase/outsourcing/OutsourcedLines.h"
#include "ganu/purchase/outsourcing/frmDEntIFromED.h"
#include "ganu/purchase/outsourcing/frmDEntIFromWk.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/purchase/HeaderBoxes.h"
#include "tests/ganu/purchase/outsourcedreceipt/OutsourcedReceiptFixture.h"
#include "tests/support/TypedNumberCells.h"

namespace ganu::purchase::outsourcing::test {
namespace {

class ReceiptImportTest : public OutsourcedReceiptTest {
 protected:
  // Runs the import of `Dialog` from the receipt's button, `act` working the dialog while it is shown.
  template <class Dialog>
  void runImport(frmDEntImp* w, QPushButton* button, std::function<void(Dialog*)> act) {
    int runs = 0;
    registerWindow(QString::fromUtf8(Dialog::staticMetaObject.className()).section(QStringLiteral("::"), -1), [&] {
      auto* d = new Dialog;
      QTimer::singleShot(0, d, [d, &act, &runs] {
        ++runs;
        act(d);
        if (d->isVisible()) d->Cmd_Cancel->click();
      });
      return d;
    });
    button->click();
    EXPECT_EQ(runs, 1);
  }
  static QStringList row(const grid::FlexGrid* g, int r, std::initializer_list<int> cols) {
    QStringList out;
    for (int c : cols) out << g->TextMatrix(r, c);
    return out;
  }
};

// Work orders W1 (box "委外" ticked, customer K1 known by its short name) and W2 (ticked, an unknown customer
// K9), W3 of K9 under another name, W4 not ticked. W1 line 1 was taken in part by receipts A and B.
class WorkOrderImportTest : public ReceiptImportTest {
 protected:
  WorkOrderImportTest() {
    session.gConnMaster->execute(QStringLiteral("INSERT INTO 客戶 (編號, 名稱, 簡稱) VALUES ('K1', '甲公司', '甲')"));
    session.gConnAddDoc->execute(QStringLiteral(
        "INSERT INTO 託工單 (編號, 廠商編號, 廠商名稱, 日期, 狀況) VALUES ('W1', 'K1', '甲公司全名', 20240105, 1), "
        "('W2', 'K9', '無名一', 20240106, 1), ('W3', 'K9', '無名二', 20240107, 1), ('W4', 'K1', '', 20240108, 0)"));
    session.gConnAddDoc->execute(QStringLiteral(
        "INSERT INTO 託工單明細 (編號, 品號, 品名, 規格, 加工種類, 數量, 單位, 單價, 小計, 已交量, 預交日, 單號1, "
        "明細備註, 項次) VALUES "
        "('W1', 'A', 'A名', '10mm', '電鍍', 100, '個', 3, 300, 60, 20240120, '委入分RA,委入分RB', '急', 2), "
        "('W1', 'B', 'B名', '', '烤漆', 10, '個', 5, 50, 0, 0, '委入RC', '', 3), "
        "('W2', 'C', 'C名', '', '電鍍', 8, '箱', 2, 16, 0, 0, '', '', 1), "
        "('W3', 'D', 'D名', '', '電鍍', 4, '個', 1, 4, 0, 0, NULL, '', 1), "
        "('W4', 'A', 'A名', '', '電鍍', 9, '個', 1, 9, 0, 0, '', '', 1)"));
    // Receipt A's matching line 30, B's 20; B's line of another customer and C's line do not count.
    session.gConnSubTrade->execute(QStringLiteral(
        "INSERT INTO 委入單明細 (編號, 品號, 規格, 加工種類, 數量, 已交量, 明細備註, 項次) VALUES "
        "('RA', 'A', '10mm', '電鍍', 100, 30, '甲', 1), ('RB', 'A', '10mm', '電鍍', 100, 20, '甲', 1), "
        "('RB', 'A', '10mm', '電鍍', 100, 7, '乙', 2), ('RC', 'A', '10mm', '電鍍', 100, 5, '甲', 1)"));
  }
};

TEST_F(WorkOrderImportTest, OpenLinesAreListedWithWhatReceiptsBroughtIn) {
  EXPECT_EQ(SumReceivedForWorkOrderLine(QStringLiteral("委入分RA,委入分RB"), QStringLiteral("A"),
                                        QStringLiteral("10mm"), QStringLiteral("電鍍"), 100, QStringLiteral("甲")),
            50);
  EXPECT_EQ(SumReceivedForWorkOrderLine(QString(), QStringLiteral("A"), QStringLiteral("10mm"),
                                        QStringLiteral("電鍍"), 100, QStringLiteral("甲")),
            0);
  frmDEntImp* w = newReceipt({});
  runImport<frmDEntIFromWk>(w, w->Command1, [](frmDEntIFromWk* d) {
    // W1 line 3 is received in full and W4 is not sent out: three lines, K9's name from its first work order.
    EXPECT_EQ(d->windowTitle(), "拋轉委外入庫單 (共3個)");
    ASSERT_EQ(d->fa->Rows(), 4);
    EXPECT_EQ(row(d->fa, 1, {1, 2, 4, 8, 9, 10, 13, 14, 16, 17, 19}).join('|'),
              "甲|W1|A|100|50|個|60|40|委入分RA,委入分RB|50|個");
    EXPECT_EQ(row(d->fa, 2, {1, 2}).join('|'), "無名一|W2");
    EXPECT_EQ(row(d->fa, 3, {1, 2}).join('|'), "無名一|W3");
    d->Cmd_Ok->click();  // nothing marked
    EXPECT_TRUE(d->isVisible());
  });
  EXPECT_EQ(prompter->last().text, "未選取要拋轉之項目！");
  EXPECT_EQ(prompter->last().title, "未選取");
}

// Three lines written from row 2 of a grid of rows 0 to 4 overwrite rows 2 to 4 (but their 單號) and leave an
// empty row 5; the link's last field is what comes in now and before; the save marks W1's line partly.
TEST_F(WorkOrderImportTest, MarkedLinesAreWrittenFromTheCurrentRowAndMarkedBySave) {
  frmDEntImp* w = newReceipt({{QStringLiteral("A"), 1}, {QStringLiteral("B"), 2}, {QStringLiteral("C"), 3}});
  w->fa->setTextMatrix(2, receiptcol::kMarks, QStringLiteral("keep"));
  w->fa->setRow(2);
  runImport<frmDEntIFromWk>(w, w->Command1, [](frmDEntIFromWk* d) {
    d->toggleLine(3);
    d->toggleLine(1);
    d->toggleLine(2);
    d->toggleLine(2);
    d->toggleLine(2);
    EXPECT_EQ(d->windowTitle(), "匯入託工單 (共3項)");
    d->fa->setTextMatrix(1, ReceiptImportDialog::kReceive, QStringLiteral("30"));
    d->Cmd_Ok->click();
    EXPECT_EQ(d->sOpenEntimp, 1);
  });
  ASSERT_EQ(w->fa->Rows(), 6);
  EXPECT_EQ(row(w->fa, 1, {1, 5}).join('|'), "A|1");
  EXPECT_EQ(row(w->fa, 2, {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13}).join('|'), "2|A|10mm|電鍍|100|個|3|300|30|個|keep|甲");
  EXPECT_EQ(w->fa->TextMatrix(2, receiptcol::kRecord), sourceLinkText({SourceLink::Kind::WorkOrder, QStringLiteral("W1"), 2,
                                                      QStringLiteral("A"), QStringLiteral("10mm"),
                                                      QStringLiteral("電鍍"), 100, 80}));
  EXPECT_EQ(row(w->fa, 3, {1, 13}).join('|'), "C|無名一");
  EXPECT_EQ(row(w->fa, 4, {1, 13}).join('|'), "D|無名一");
  EXPECT_EQ(w->fa->TextMatrix(5, linecol::kCode), "");
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(browsing(w));
  EXPECT_EQ(rows(&Session::gConnAddDoc, "SELECT 編號, 項次, IFNULL(單號1, '') FROM 託工單明細 ORDER BY 編號, 項次"),
            "W1 2 委入分RA,委入分RB,委入分1130115001|W1 3 委入RC|W2 1 委入1130115001|W3 1 委入1130115001|W4 1 ");
}

// What comes in reads as every number cell reads it: a refused text is answered in the cell and the receipt takes
// what the cell held before, as its 已交量.
TEST_F(WorkOrderImportTest, ATypedQuantityIsReadAsEveryNumberCellReadsIt) {
  frmDEntImp* w = newReceipt({});
  runImport<frmDEntIFromWk>(w, w->Command1, [this](frmDEntIFromWk* d) {
    d->toggleLine(1);
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    ganu::test::typeNumberForms(d->fa, 1, ReceiptImportDialog::kReceive, *prompter, ::text::NonNumberRule::keptAs(0));
    d->Cmd_Ok->click();
    EXPECT_EQ(d->sOpenEntimp, 1);
  });
  EXPECT_EQ(row(w->fa, 1, {linecol::kCode, linecol::kQuantity, linecol::kDelivered}).join('|'), "A|100|12");
}

// Delivery D1 of F1: line 1 of 100 with 30 back, line 2 received in full, line 3 at a price of 2.5; D2 of another
// processor.
class DeliveryImportTest : public ReceiptImportTest {
 protected:
  DeliveryImportTest() {
    storeDelivery(QStringLiteral("D1"), {{QStringLiteral("A"), 100}, {QStringLiteral("B"), 5}, {QStringLiteral("C"), 8}});
    session.gConnSubTrade->execute(QStringLiteral(
        "UPDATE 委出單明細 SET 已交量 = CASE 項次 WHEN 1 THEN 30 WHEN 2 THEN 5 ELSE 0 END, "
        "單價 = CASE 項次 WHEN 3 THEN 2.5 ELSE 單價 END, 單號 = CASE 項次 WHEN 1 THEN '分委X1' ELSE '' END"));
    session.gConnSubTrade->execute(QStringLiteral(
        "INSERT INTO 委出單 (編號, 廠商編號, 廠商名稱) VALUES ('D2', 'F2', '別家')"));
    session.gConnSubTrade->execute(QStringLiteral(
        "INSERT INTO 委出單明細 (編號, 品號, 數量, 已交量, 項次) VALUES ('D2', 'A', 9, 0, 1)"));
  }
  std::string deliveryLines() const {
    return rows(&Session::gConnSubTrade, "SELECT 項次, 已交量, IFNULL(單號, '') FROM 委出單明細 WHERE 編號 = 'D1' ORDER BY 項次");
  }
};

TEST_F(DeliveryImportTest, TheOpenQuantityIsReceivedAndTheSaveMarksByWhatCameIn) {
  struct Case {
    const char* receive;  // 委入量 typed, or nullptr for the proposed one
    const char* cells;    // receipt columns 5, 7, 8, 9
    double receivedTotal;
    const char* marked;
  };
  const Case cases[] = {
      {nullptr, "70|10.00|700.00|100", 100, "1 100 委X1,委1130115001|2 5 |3 0 "},
      {"50", "50|10.00|500.00|80", 80, "1 80 分委X1,分委1130115001|2 5 |3 0 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.receive ? c.receive : "proposed");
    frmDEntImp* w = newReceipt({});
    runImport<frmDEntIFromED>(w, w->Command4, [&c](frmDEntIFromED* d) {
      EXPECT_EQ(d->windowTitle(), "拋轉委外入庫單 (共2個)");
      ASSERT_EQ(d->fa->Rows(), 3);
      EXPECT_EQ(row(d->fa, 1, {1, 2, 8, 9, 13, 14, 16, 18}).join('|'), "加工廠|D1|100|70|30|70|分委X1|1");
      d->toggleLine(1);
      if (c.receive) d->fa->setTextMatrix(1, ReceiptImportDialog::kReceive, QString::fromUtf8(c.receive));
      d->Cmd_Ok->click();
    });
    ASSERT_EQ(w->fa->Rows(), 3);
    EXPECT_EQ(row(w->fa, 1, {5, 7, 8, 9}).join('|'), c.cells);
    EXPECT_EQ(w->fa->TextMatrix(1, receiptcol::kRecord), sourceLinkText({SourceLink::Kind::Delivery, QStringLiteral("D1"), 1,
                                                        QStringLiteral("A"), QString(), QStringLiteral("電鍍"), 100,
                                                        c.receivedTotal}));
    w->RunToolbarKey(keys::Save);
    ASSERT_TRUE(browsing(w));
    EXPECT_EQ(deliveryLines(), c.marked);
    // The next case starts from the fixture's delivery again.
    session.gConnSubTrade->execute(QStringLiteral("UPDATE 委出單明細 SET 已交量 = 30, 單號 = '分委X1' WHERE 編號 = 'D1' AND 項次 = 1"));
    session.gConnSubTrade->execute(QStringLiteral("DELETE FROM 委入單"));
    session.gConnSubTrade->execute(QStringLiteral("DELETE FROM 委入單明細"));
    closeWindows();
  }
}

// What comes in reads as every number cell reads it: a refused text is answered in the cell and the receipt takes
// what the cell held before, with its amount.
TEST_F(DeliveryImportTest, ATypedQuantityIsReadAsEveryNumberCellReadsIt) {
  frmDEntImp* w = newReceipt({});
  runImport<frmDEntIFromED>(w, w->Command4, [this](frmDEntIFromED* d) {
    d->toggleLine(1);
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    ganu::test::typeNumberForms(d->fa, 1, ReceiptImportDialog::kReceive, *prompter, ::text::NonNumberRule::keptAs(0));
    d->Cmd_Ok->click();
    EXPECT_EQ(d->sOpenEntimp, 1);
  });
  EXPECT_EQ(w->fa->ValueMatrix(1, linecol::kQuantity), 12);
  EXPECT_EQ(w->fa->ValueMatrix(1, linecol::kAmount), 120);
}

// Another processor picked in the dialog: the list stays that of F1, OK hands the new one to the receipt; the
// price times 委入量 gives the amount in the price format.
TEST_F(DeliveryImportTest, APickedProcessorIsHandedOverAndTheListStays) {
  documents::documentDialogs().pickPartner = [](QWidget*, const QString&) {
    return std::optional<documents::CodeAndName>({QStringLiteral("F2"), QStringLiteral("別家")});
  };
  frmDEntImp* w = newReceipt({});
  runImport<frmDEntIFromED>(w, w->Command4, [](frmDEntIFromED* d) {
    d->Cmd_FacData->click();
    EXPECT_EQ(d->processorName()->text(), "別家");
    ASSERT_EQ(d->fa->Rows(), 3);
    EXPECT_EQ(d->fa->TextMatrix(2, ReceiptImportDialog::kDocument), "D1");
    d->toggleLine(2);
    d->fa->setTextMatrix(2, ReceiptImportDialog::kReceive, QStringLiteral("4"));
    d->Cmd_Ok->click();
  });
  documents::documentDialogs().pickPartner = nullptr;
  EXPECT_EQ(row(w->fa, 1, {1, 5, 7, 8}).join('|'), "C|4|2.50|10.00");
  EXPECT_EQ(ganu::test::box(*w, "廠商編號")->text(), "F2");
  EXPECT_EQ(ganu::test::box(*w, "廠商名稱")->text(), "別家");
}

// The widths are kept however the dialog closes; a delivery list stored with 16 widths gives the last two 900.
TEST_F(ReceiptImportTest, TheListWidthsAreKept) {
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("DcEiFromEDLWs"),
                        QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,"));
  frmDEntImp* w = newReceipt({});
  runImport<frmDEntIFromED>(w, w->Command4, [](frmDEntIFromED* d) {
    EXPECT_EQ(d->fa->ColWidth(16), 16);
    EXPECT_EQ(d->fa->ColWidth(18), 900);
    d->fa->setColWidth(1, 1500);
  });
  EXPECT_TRUE(platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("DcEiFromEDLWs"), QString())
                  .startsWith(QStringLiteral("1500,2,3,")));
  runImport<frmDEntIFromWk>(w, w->Command1, [](frmDEntIFromWk* d) {
    EXPECT_EQ(d->fa->ColWidth(19), 700);
    d->fa->setColWidth(18, 1234);
  });
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("DcEiFromWkLWs"), QString()),
            "1200,1000,700,1000,1800,1500,1000,700,700,900,900,900,900,900,900,900,1000,1234,");
}

}  // namespace
}  // namespace ganu::purchase::outsourcing::test
