// The print options dialog's OK runs the staging of its kind with the choices of its frame; a staging that fails
// stops the print: the dialog shows the error box and closes without printing, and the scratch tables keep what
// they held before (no partial rows).
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ganu/print/options/frmPrintSel.h"
#include "platform/grid/FlexGrid.h"
#include "ganu/print/staging/Windows.h"
#include "platform/report/Output.h"
#include "platform/report/Printers.h"
#include "tests/ganu/print/staging/StagingFixture.h"

namespace ganu::print::staging::test {
namespace {

// The tests fill the source databases, confirm a real print options dialog and read what its
// staging left in the scratch database. The fixture puts a stand-alone printer list in place and
// registers the stagings with the dialog class, and takes both back at the end, since they are
// held outside the single test. A confirmed dialog returns PrtYn, 1 when the print may go on and 0
// when the staging failed. Message boxes gather in the prompter until a test clears it.
class NoPrinters : public report::PrinterList {
 public:
  QStringList names() const override { return {QStringLiteral("Printer")}; }
  QString systemDefault() const override { return QStringLiteral("Printer"); }
  std::optional<QSizeF> paperInches(const QString&) const override { return std::nullopt; }
};

class PrintSelStagingTest : public StagingTest {
 protected:
  PrintSelStagingTest() { previous_ = report::setPrinters(std::make_shared<NoPrinters>()); }
  // The printer list, the current printer and the stagings are not members of the fixture and
  // would carry over into the next test. Setting an empty function takes a kind's staging away
  // again.
  ~PrintSelStagingTest() override {
    report::setPrinters(previous_);
    report::setCurrentPrinter({});
    for (const char* kind : {"對帳單", "發票單", "傳票", "薪資單", "進銷貨明細"})
      frmPrintSel::setStaging(QString::fromUtf8(kind), {});
  }
  void SetUp() override {
    StagingTest::SetUp();
    registerWindows();
    session.gQtyFmt = QStringLiteral("0");
    // Two balanced vouchers of 5 and 7, each with one debit and one credit line. In the split
    // layout the two sides share a print line, so four source lines become two printed ones.
    session.gConnAcct->execute(QStringLiteral(
        "INSERT INTO 傳票 (編號, 日期, 借方合計, 貸方合計) VALUES ('V1', 20240101, 5, 5), ('V2', 20240102, 7, 7)"));
    session.gConnAcct->execute(QStringLiteral(
        "INSERT INTO 傳票明細 (編號, 項次, 科目編號, 借貸欄, 金額) VALUES ('V1', 1, '1101', '借', 5), "
        "('V1', 2, '2101', '貸', 5), ('V2', 1, '1101', '借', 7), ('V2', 2, '2101', '貸', 7)"));
  }
  // The dialog of a kind, shown, set up by `choose` and confirmed: PrtYn.
  int confirm(const QString& kind, const std::function<void(frmPrintSel&)>& choose, grid::FlexGrid* lines = nullptr) {
    // Kind and grid are handed over before the dialog is shown, and the choices are made once its
    // pending events have run. The click is handled before it returns, so PrtYn can be read from
    // the local dialog straight away.
    frmPrintSel dialog;
    dialog.PrKg = kind;
    dialog.callerLines = lines;
    dialog.show();
    QApplication::processEvents();
    choose(dialog);
    dialog.Cmd_Ok->click();
    return dialog.PrtYn;
  }
  // The dialog for the voucher range V1..V2 in the split layout, confirmed.
  int printVouchers() {
    frmPrintSel dialog;
    dialog.PrKg = QStringLiteral("傳票");
    dialog.shownNumber = QStringLiteral("V1");
    dialog.show();
    QApplication::processEvents();
    dialog.optionButton(QStringLiteral("Op2"), 1)->setChecked(true);
    dialog.optionButton(QStringLiteral("Opt2"), 0)->setChecked(true);
    dialog.Txt3[0]->setText(QStringLiteral("V1"));
    dialog.Txt3[1]->setText(QStringLiteral("V2"));
    dialog.Cmd_Ok->click();
    return dialog.PrtYn;
  }

 private:
  std::shared_ptr<report::PrinterList> previous_;
};

TEST_F(PrintSelStagingTest, AnInjectedDatabaseErrorStopsThePrintAndKeepsTheEarlierRows) {
  // This run has to succeed: its two lines are the earlier rows that the failing run must leave
  // alone.
  ASSERT_EQ(printVouchers(), 1);
  EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("傳票格式轉換完成，共 2 筆！")});
  const QStringList before = printLines();
  ASSERT_EQ(before.size(), 2);

  // The second voucher's line fails to be written.
  session.gConnTemp->execute(QStringLiteral(
      "CREATE TRIGGER stop_v2 BEFORE INSERT ON 列印明細 WHEN NEW.編號 = 'V2' BEGIN SELECT RAISE(ABORT, 'disk full'); "
      "END"));
  prompter->clear();
  // V1 is written before the trigger stops V2. RAISE(ABORT) undoes just the failing insert and
  // leaves the transaction open, so the old rows come back only if the staging rolls back the
  // whole run itself.
  EXPECT_EQ(printVouchers(), 0);
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().title, QStringLiteral("錯誤"));
  EXPECT_TRUE(prompter->last().text.contains(QStringLiteral("disk full"))) << prompter->last().text.toStdString();
  EXPECT_EQ(printLines(), before);
  EXPECT_EQ(printHeaders().size(), 2);
  // A transaction left open here would hold up the next staging on this connection.
  EXPECT_FALSE(session.gConnTemp->inTransaction());
}

TEST_F(PrintSelStagingTest, OkStagesEachKindWithTheChoicesOfItsFrame) {
  addPartner(QStringLiteral("客戶"), QStringLiteral("C01"), QStringLiteral("甲公司"));
  // The number begins with 11205, the year 112 and the month 05 that are typed into the boxes
  // below.
  addStatement(QStringLiteral("應收對帳單"), QStringLiteral("112050001"), QStringLiteral("C01"));
  EXPECT_EQ(confirm(QStringLiteral("應收對帳單"),
                    [](frmPrintSel& d) {
                      d.optionButton(QStringLiteral("Option1"), 0)->setChecked(true);
                      d.Txt2[0]->setText(QStringLiteral("112"));
                      d.Txt2[1]->setText(QStringLiteral("05"));
                    }),
            1);
  EXPECT_EQ(dump(*session.gConnTemp, QStringLiteral("SELECT 編號 FROM 暫存客戶")), QStringList{QStringLiteral("C01")});

  session.gConnStmt->execute(QStringLiteral("INSERT INTO 發票單 (編號, 日期, 總計) VALUES ('AB01', 20230503, 5)"));
  EXPECT_EQ(confirm(QStringLiteral("發票單"),
                    [](frmPrintSel& d) {
                      d.optionButton(QStringLiteral("Op4"), 1)->setChecked(true);
                      d.optionButton(QStringLiteral("Op6"), 1)->setChecked(true);
                      d.Txt4[0]->setText(QStringLiteral("AB00"));
                      d.Txt4[1]->setText(QStringLiteral("AB99"));
                    }),
            1);
  // The amount 5 is staged as the formal numeral 伍 in the column 元.
  EXPECT_EQ(dump(*session.gConnTemp, QStringLiteral("SELECT 編號, 元 FROM 發票單")), QStringList{QStringLiteral("AB01|伍")});

  session.gConnPayroll->execute(QStringLiteral("INSERT INTO 薪資單 (編號, 姓名) VALUES ('0940301-S1', '王')"));
  EXPECT_EQ(confirm(QStringLiteral("薪資單"),
                    [](frmPrintSel& d) {
                      d.optionButton(QStringLiteral("Opt1"), 2)->setChecked(true);
                      // The boxes take short forms: 94 and 3 have to be widened to 094 and 03 to
                      // match the number 0940301-S1.
                      d.Txt6[0]->setText(QStringLiteral("94"));
                      d.Txt6[1]->setText(QStringLiteral("3"));
                    }),
            1);
  EXPECT_EQ(dump(*session.gConnTemp, QStringLiteral("SELECT 編號, A03 FROM 列印")), QStringList{QStringLiteral("0940301-S1|王")});

  // The detailed trade query hands over its grid with its party kind.
  grid::FlexGrid lines;
  // Row 0 is the heading. Row 1 carries the party in column 1 and the document number in column 8
  // and becomes the header record; row 2 becomes its one print line.
  lines.setCols(9);
  lines.setRows(3);
  lines.setProperty("partyKind", 2);
  for (int c = 1; c < 9; ++c) lines.setTextMatrix(2, c, QStringLiteral("v%1").arg(c));
  lines.setTextMatrix(1, 1, QStringLiteral("小王"));
  lines.setTextMatrix(1, 8, QStringLiteral("N00000001"));
  EXPECT_EQ(confirm(QStringLiteral("進銷貨明細"), [](frmPrintSel&) {}, &lines), 1);
  // The payroll row staged before is gone from 列印, as a staging replaces what an earlier one left
  // there.
  EXPECT_EQ(dump(*session.gConnTemp, QStringLiteral("SELECT 編號, A01 FROM 列印")), QStringList{QStringLiteral("N00000001|小王")});
  EXPECT_EQ(printLines().size(), 1);
  // The prompter was not cleared in between, so this is the full list of boxes from all four
  // dialogs, in order; an error box from one of them would show up here.
  EXPECT_EQ(shownTexts(), (QStringList{QStringLiteral("客戶資料整理完成，共 1 筆！"), QStringLiteral("發票資料整理完成，共 1 筆！"),
                                       QStringLiteral("薪資單格式轉換完成，共 1 筆！"),
                                       QStringLiteral("進銷貨明細資料整理完成，共 1 筆！")}));
}

}  // namespace
}  // namespace ganu::print::staging::test
