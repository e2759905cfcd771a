// A staging that fails stops the print: the print options dialog shows the error box and closes without
// printing, and the scratch tables keep what they held before (no partial rows).
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ganu/print/options/frmPrintSel.h"
#include "ganu/print/staging/Windows.h"
#include "platform/report/Output.h"
#include "platform/report/Printers.h"
#include "tests/ganu/print/staging/StagingFixture.h"

namespace ganu::print::staging::test {
namespace {

// One test stages a voucher range twice through the real dialog, the second time with a trigger in
// the scratch database that makes a write fail, and compares the scratch tables before and after.
// The fixture supplies the source vouchers, one made-up printer and the registered stagings, and
// removes the last two when it is destroyed.
class NoPrinters : public report::PrinterList {
 public:
  QStringList names() const override { return {QStringLiteral("Printer")}; }
  QString systemDefault() const override { return QStringLiteral("Printer"); }
  std::optional<QSizeF> paperInches(const QString&) const override { return std::nullopt; }
};

class StagingFailureTest : public StagingTest {
 protected:
  StagingFailureTest() { previous_ = report::setPrinters(std::make_shared<NoPrinters>()); }
  // Gives back the list that setPrinters returned in the constructor and empties the stagings that
  // registerWindows put in, as both are shared beyond this fixture.
  ~StagingFailureTest() override {
    report::setPrinters(previous_);
    report::setCurrentPrinter({});
    for (const char* kind : {"對帳單", "發票單", "傳票", "薪資單", "進銷貨明細"})
      frmPrintSel::setStaging(QString::fromUtf8(kind), {});
  }
  void SetUp() override {
    // The base class goes first, because the lines after it already use the session's connections.
    StagingTest::SetUp();
    registerWindows();
    session.gQtyFmt = QStringLiteral("0");
    session.gConnAcct->execute(QStringLiteral(
        "INSERT INTO 傳票 (編號, 日期, 借方合計, 貸方合計) VALUES ('V1', 20240101, 5, 5), ('V2', 20240102, 7, 7)"));
    session.gConnAcct->execute(QStringLiteral(
        "INSERT INTO 傳票明細 (編號, 項次, 科目編號, 借貸欄, 金額) VALUES ('V1', 1, '1101', '借', 5), "
        "('V1', 2, '2101', '貸', 5), ('V2', 1, '1101', '借', 7), ('V2', 2, '2101', '貸', 7)"));
  }
  // The dialog for the voucher range V1..V2 in the split layout, confirmed.
  int printVouchers() {
    // V1 to V2 covers both vouchers, so a run reaches V2 only after V1 has been written.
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

TEST_F(StagingFailureTest, AnInjectedDatabaseErrorStopsThePrintAndKeepsTheEarlierRows) {
  ASSERT_EQ(printVouchers(), 1);
  EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("傳票格式轉換完成，共 2 筆！")});
  const QStringList before = printLines();
  ASSERT_EQ(before.size(), 2);

  // The second voucher's line fails to be written.
  session.gConnTemp->execute(QStringLiteral(
      "CREATE TRIGGER stop_v2 BEFORE INSERT ON 列印明細 WHEN NEW.編號 = 'V2' BEGIN SELECT RAISE(ABORT, 'disk full'); "
      "END"));
  // Drops the completion message of the first run, so that the count of one below stands for the
  // error box alone.
  prompter->clear();
  EXPECT_EQ(printVouchers(), 0);
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().title, QStringLiteral("錯誤"));
  EXPECT_TRUE(prompter->last().text.contains(QStringLiteral("disk full"))) << prompter->last().text.toStdString();
  // The lines are compared by content and not just counted. A run cut short would leave V1 without
  // V2, one line where there were two.
  EXPECT_EQ(printLines(), before);
  EXPECT_EQ(printHeaders().size(), 2);
  // Shows that the failed run ended its transaction and did not merely stop in the middle of it.
  EXPECT_FALSE(session.gConnTemp->inTransaction());
}

}  // namespace
}  // namespace ganu::print::staging::test
