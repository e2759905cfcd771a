// The import of contract work-order lines into the delivery note being edited: which lines are offered and what
// the stored notes shipped of them, the rows and link records it writes, the customer it hands over, the
// remembered customers, and the note's save marking the work-order lines complete or partial.
#include "ganu/sales/conversions/frmDDvrFromEw.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ganu/core/WindowRegistry.h"
#include "ganu/sales/conversions/Windows.h"
#include "ganu/sales/delivery/WorkOrderImport.h"
#include "ganu/sales/delivery/frmDDvr.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/sales/conversions/ConversionFixture.h"
#include "tests/ganu/sales/HeaderBoxes.h"
#include "tests/support/TypedNumberCells.h"

namespace ganu::sales::conversions::test {
namespace {

class WorkOrderImportTest : public ConversionTest {
 protected:
  WorkOrderImportTest() {
    registerWindows();
    session.gConnMaster->execute(QStringLiteral("INSERT INTO 客戶 (編號, 名稱, 折扣率) VALUES ('C2', '乙公司', 90)"));
    // W1: C1's, not outsourced. W2: C2's, outsourced (狀況 ticked): only lines received back are offered.
    storeWorkOrder("W1", "C1", "甲公司", 0,
                   {{"A", 100, 100, "", ""},            // offered, nothing shipped
                    {"B", 10, 0, "", ""},                // nothing completed: not offered
                    {"C", 10, 10, "", "出貨N9"},         // delivered in full: not offered
                    {"D", 50, 20, "", "分出貨N1"}});     // partly delivered: offered with what N1 carries
    storeWorkOrder("W2", "C2", "乙公司", 1, {{"A", 5, 5, "委入R1", ""}, {"B", 5, 5, "", ""}});
    storeNoteLines("N1", {{"D名《S", 30}});
    note.setCols(13);
    note.setRows(2);
  }
  ~WorkOrderImportTest() override { unregisterWindow(QStringLiteral("frmDDvrFromEw")); }

  struct Line {
    const char* code;
    double quantity, completed;
    const char* outsourced;  // 單號1
    const char* delivered;   // 單號2
  };
  void storeWorkOrder(const char* number, const char* customer, const char* name, int outsourced,
                      const std::vector<Line>& lines) {
    session.gConnAddDoc->execute(
        QStringLiteral("INSERT INTO 託工單 (編號, 廠商編號, 廠商名稱, 日期, 狀況) VALUES (?, ?, ?, 20240110, ?)"),
        {QString::fromUtf8(number), QString::fromUtf8(customer), QString::fromUtf8(name), outsourced});
    for (size_t i = 0; i < lines.size(); ++i) {
      const Line& l = lines[i];
      const QString code = QString::fromUtf8(l.code);
      session.gConnAddDoc->execute(
          QStringLiteral("INSERT INTO 託工單明細 (編號, 品號, 品名, 規格, 加工種類, 數量, 單位, 單價, 已交量, 單號1, 單號2, "
                         "明細備註, 項次) VALUES (?, ?, ?, 'S', '車', ?, '個', 2, ?, ?, ?, ?, ?)"),
          {QString::fromUtf8(number), code, QString(code + QStringLiteral("名")), l.quantity, l.completed,
           QString::fromUtf8(l.outsourced), QString::fromUtf8(l.delivered), QString(QStringLiteral("工令") + code),
           int(i) + 1});
    }
  }
  void storeNoteLines(const char* number, const std::vector<std::pair<QString, double>>& lines) {
    for (size_t i = 0; i < lines.size(); ++i)
      session.gConnTrade->execute(
          QStringLiteral("INSERT INTO 出貨單明細 (編號, 品號, 品名, 數量, 項次) VALUES (?, 'X', ?, ?, ?)"),
          {QString::fromUtf8(number), lines[i].first, lines[i].second, int(i) + 1});
  }

  std::unique_ptr<frmDDvrFromEw> dialog(const QString& customer = QStringLiteral("C1")) {
    auto d = std::make_unique<frmDDvrFromEw>();
    d->setTargetGrid(&note);
    d->setCustomer(customer);
    return d;
  }
  // The listed rows as "order/code shipping shipped", top to bottom.
  static QString listed(const frmDDvrFromEw& d) {
    QStringList rows;
    for (int r = 1; r < d.fa->Rows(); ++r)
      rows << d.fa->TextMatrix(r, 2) + QLatin1Char('/') + d.fa->TextMatrix(r, 4) + QLatin1Char(' ') +
                  d.fa->TextMatrix(r, 9) + QLatin1Char(' ') + d.fa->TextMatrix(r, 17);
    rows.sort();
    return rows.join(QLatin1Char(','));
  }
  static int rowOf(const frmDDvrFromEw& d, const char* code) {
    for (int r = 1; r < d.fa->Rows(); ++r)
      if (d.fa->TextMatrix(r, 4) == QString::fromUtf8(code)) return r;
    return -1;
  }
  std::string workOrderMarks() const {
    return rows(&Session::gConnAddDoc, "SELECT 編號, 項次, IFNULL(單號2, '') FROM 託工單明細 ORDER BY 編號, 項次");
  }

  grid::FlexGrid note;
};

TEST_F(WorkOrderImportTest, OnlyCompletedLinesNotDeliveredInFullAreOfferedForTheCustomerTyped) {
  struct Case {
    const char* customer;
    const char* listed;
  } cases[] = {{"C1", "W1/A 100 0,W1/D 0 30"},  // D: 20 completed, 30 shipped: nothing more to ship, never -10
               {"C2", "W2/A 5 0"},               // the outsourced order's line not received back stays out
               {"", "W1/A 100 0,W1/D 0 30,W2/A 5 0"},
               {"C1' OR '1'='1", ""}};          // a typed customer is a value, never part of the query
  for (const Case& c : cases) {
    SCOPED_TRACE(c.customer);
    auto d = dialog(QString::fromUtf8(c.customer));
    EXPECT_EQ(listed(*d), QString::fromUtf8(c.listed));
    EXPECT_EQ(d->windowTitle(), QStringLiteral("拋轉託工單 (共%1個)").arg(d->fa->Rows() - 1));
  }
}

TEST_F(WorkOrderImportTest, TheShippedQuantityIsWhatTheNamedNotesCarryOfTheItem) {
  storeNoteLines("N2", {{"D名《S", 5}, {"D名《S", 2}, {"D名《S《車", 40}, {"E名《S", 9}});
  struct Case {
    const char* marks;
    double shipped;
  } cases[] = {{"", 0},
               {"分出貨N1", 30},
               {"分出貨N1,出貨N2", 37},     // the line with the process in its name is another item
               {"分出貨N2,出貨n2", 7},      // one note named twice counts once
               {"出貨N404", 0}};
  for (const Case& c : cases)
    EXPECT_EQ(delivery::SumShippedQty(QString::fromUtf8(c.marks), QStringLiteral("D名《S")), c.shipped) << c.marks;
}

// The quantity to ship reads as every number cell reads it: a refused text is answered in the cell and the note
// takes what the cell held before.
TEST_F(WorkOrderImportTest, ATypedQuantityIsReadAsEveryNumberCellReadsIt) {
  auto d = dialog();
  const int a = rowOf(*d, "A");
  d->toggleRow(a);
  d->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
  ganu::test::typeNumberForms(d->fa, a, 9, *prompter, ::text::NonNumberRule::stored(0));
  d->Cmd_Ok->click();
  EXPECT_EQ(d->sOpenEntimp, 1);
  EXPECT_EQ(note.ValueMatrix(1, 4), 12);
  EXPECT_EQ(note.ValueMatrix(1, 7), 24);
}

TEST_F(WorkOrderImportTest, MarkedLinesAreWrittenWithTheirLinkRecordsAndTheQuantityTypedNeverBelowZero) {
  session.gPriceFmt = QStringLiteral("0.0");
  auto d = dialog();
  d->Cmd_Ok->click();
  EXPECT_EQ(prompter->last().text, "未選取要拋轉之項目！");
  EXPECT_EQ(d->sOpenEntimp, 0);
  const int a = rowOf(*d, "A"), dl = rowOf(*d, "D");
  d->toggleRow(a);
  d->toggleRow(dl);
  EXPECT_EQ(d->windowTitle(), "匯入託工單 (共2項)");
  d->fa->setTextMatrix(a, 9, QStringLiteral("70"));
  d->fa->onAfterEdit(a, 9);
  EXPECT_EQ(d->fa->TextMatrix(a, 12), "140.0");
  d->fa->setTextMatrix(dl, 9, QStringLiteral("-5"));
  d->fa->onAfterEdit(dl, 9);
  EXPECT_EQ(d->fa->TextMatrix(dl, 9), "0");
  EXPECT_FALSE(d->fa->onBeforeEdit(a, 8));
  EXPECT_TRUE(d->fa->onBeforeEdit(a, 10));
  note.setTextMatrix(1, 9, QStringLiteral("留"));  // columns 9 and 10 of an overwritten row stay
  d->Cmd_Ok->click();
  EXPECT_EQ(d->sOpenEntimp, 1);
  EXPECT_EQ(d->ALShake, 1);
  const int aRow = a < dl ? 1 : 2, dRow = 3 - aRow;
  QStringList cells;
  for (int c = 0; c < 13; ++c) cells << note.TextMatrix(aRow, c);
  EXPECT_EQ(cells.join(QLatin1Char('|')), QString::number(aRow) + QStringLiteral("|A|A名《S|100|70|個|2.0|140.0|30|") +
                                              (aRow == 1 ? QStringLiteral("留") : QString()) +
                                              QStringLiteral("||工令A|託工\nW1\nA\nS\n車\n100\n70"));
  EXPECT_EQ(note.TextMatrix(dRow, 12), "託工\nW1\nD\nS\n車\n50\n30");
  EXPECT_EQ(note.Rows(), 4);  // the last row was written: one empty row appended
}

TEST_F(WorkOrderImportTest, TheProcessAndRemarkChecksShapeTheItemNameAndRemark) {
  // Empty texts at the end bring no mark ("名《" would name a variant that is not there); a process keeps its place.
  struct Case {
    const char* spec;
    const char* process;
    bool withProcess, remarkAsName;
    const char* name;
    const char* remark;
  } cases[] = {{"規", "工", false, false, "名《規", "註"},
               {"規", "工", true, false, "名《規《工", "註"},
               {"規", "工", false, true, "註《規", "名《規"},
               {"規", "工", true, true, "註《規《工", "名《規《工"},
               {"", "工", false, false, "名", "註"},
               {"", "工", true, false, "名《《工", "註"},
               {"", "工", false, true, "註", "名"},
               {"規", "", true, true, "註《規", "名《規"},
               {"", "", true, false, "名", "註"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const delivery::ItemTexts t =
        delivery::importedItemTexts(QStringLiteral("名"), QString::fromUtf8(c.spec), QString::fromUtf8(c.process),
                                    QStringLiteral("註"), c.withProcess, c.remarkAsName);
    EXPECT_EQ(t.name, QString::fromUtf8(c.name));
    EXPECT_EQ(t.remark, QString::fromUtf8(c.remark));
  }
}

TEST_F(WorkOrderImportTest, ARememberedCustomerAppliesOnlyToThatCustomersNote) {
  struct Case {
    const char* list;
    const char* code;
    bool ticked;
  } cases[] = {{"C1、", "C1", true}, {"C12、", "C1", false}, {"AC1、", "C1", false}, {"C1、", "", false}};
  for (const Case& c : cases) {
    platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("DcEwToChCus"), QString::fromUtf8(c.list));
    auto d = dialog(QString::fromUtf8(c.code));
    EXPECT_EQ(d->ChkMc->isChecked(), c.ticked) << c.list << " " << c.code;
  }
  // Closing stores the choice of this customer alone; other entries stay whole.
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("DcEwToChCus"), QStringLiteral("AC1、C1、"));
  {
    auto d = dialog();
    d->ChkMc->setChecked(false);
    d->ChkA->setChecked(true);
    d->Cmd_Cancel->click();
    EXPECT_EQ(d->ALShake, 2);
  }
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("DcEwToChCus"), {}), "AC1、");
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("DcEwToDvrA"), {}), "1");
  {
    auto d = dialog(QStringLiteral("C2"));
    EXPECT_TRUE(d->ChkA->isChecked());
    d->ChkMc->setChecked(true);
    d->close();
  }
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("DcEwToChCus"), {}), "AC1、C2、");
}

TEST_F(WorkOrderImportTest, SavingNotesMarksTheWorkOrderLinePartlyThenCompletelyDelivered) {
  auto* w = new delivery::frmDDvr;
  w->addProductsDialog = [](QWidget*) {};
  w->show();
  w->RunToolbarKey(records::keys::New);
  ganu::test::box(*w, "廠商編號")->setText(QStringLiteral("C1"));
  ganu::test::box(*w, "廠商名稱")->setText(QStringLiteral("甲公司"));
  // Another customer's line: the note takes over that customer with its discount rate.
  onNextDialog<frmDDvrFromEw>([](frmDDvrFromEw& d) {
    d.listAllCustomers();
    d.customerBox->setText(QStringLiteral("C2"));
    d.customerBox->textEdited(QStringLiteral("C2"));
    EXPECT_EQ(d.customerNameBox->text(), "乙公司");
    d.toggleRow(1);
    d.Cmd_Ok->click();
  });
  w->Command4->click();
  EXPECT_EQ(ganu::test::box(*w, "廠商編號")->text(), "C2");
  EXPECT_EQ(ganu::test::box(*w, "廠商名稱")->text(), "乙公司");
  EXPECT_EQ(ganu::test::box(*w, "折扣率")->text(), "90");
  EXPECT_FALSE(w->Lab_Imp->text().isEmpty());
  w->RunToolbarKey(records::keys::Cancel);

  // C1's line A: 30 completed and shipped on a first note, then the remaining 70 once all is completed.
  session.gConnAddDoc->execute(QStringLiteral("UPDATE 託工單明細 SET 已交量 = 30 WHERE 編號 = 'W1' AND 項次 = 1"));
  for (const char* ship : {"30", "70"}) {
    SCOPED_TRACE(ship);
    w->RunToolbarKey(records::keys::New);
    ganu::test::box(*w, "廠商編號")->setText(QStringLiteral("C1"));
    ganu::test::box(*w, "廠商名稱")->setText(QStringLiteral("甲公司"));
    onNextDialog<frmDDvrFromEw>([ship](frmDDvrFromEw& d) {
      const int a = rowOf(d, "A");
      ASSERT_GT(a, 0);
      EXPECT_EQ(d.fa->TextMatrix(a, 9), QString::fromUtf8(ship));  // what is completed and not shipped yet
      d.toggleRow(a);
      d.fa->setTextMatrix(a, 9, QString::fromUtf8(ship));
      d.fa->onAfterEdit(a, 9);
      d.Cmd_Ok->click();
    });
    w->Command4->click();
    ASSERT_EQ(w->fa->TextMatrix(1, 1), "A");
    w->RunToolbarKey(records::keys::Save);
    EXPECT_EQ(rows(&Session::gConnAddDoc, "SELECT IFNULL(單號2, '') FROM 託工單明細 WHERE 編號 = 'W1' AND 項次 = 1"),
              QByteArray(ship) == "30" ? "分出貨1130115001" : "出貨1130115001,出貨1130115002");
    session.gConnAddDoc->execute(QStringLiteral("UPDATE 託工單明細 SET 已交量 = 100 WHERE 編號 = 'W1' AND 項次 = 1"));
  }
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 編號, 數量 FROM 出貨單明細 WHERE 品號 = 'A' ORDER BY 編號"),
            "1130115001 30|1130115002 70");
  // Delivered in full: no longer offered.
  EXPECT_EQ(listed(*dialog()), "W1/D 0 30");
  w->close();
}

}  // namespace
}  // namespace ganu::sales::conversions::test
