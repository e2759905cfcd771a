// The document search over the delivery notes of a real data folder.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "ganu/core/Dates.h"
#include "ganu/core/Session.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/dialogs/frmToExcel.h"
#include "ganu/print/queries/frmDIMPFind.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/print/queries/QueryTestSupport.h"
#include "tests/ganu/print/queries/RecordStandIn.h"
#include "tests/support/GridTexts.h"

namespace ganu::queries {
namespace {

using test::RecordStandIn;

// Exercises the document search from opening to go-to, export and column settings, on delivery
// notes written to a real database. The fixture names the document kind but leaves load() to each
// test, so that rights, stored lists or dropped tables can be arranged first. A condition row then
// feeds Command1_Click, which fills the grid fa and the totals, and Command5_Click hands back the
// number of the current line. Stored choices live in the section SQLStr under SetTy plus a digit:
// 1 and 2 for columns, 3 for sorting, 4 for widths, 5 for the use-widths tick.
class DocumentFindTest : public test::QueryWindowTest {
 protected:
  // Each line gives product, quantity and unit price. D001 adds up to quantity 10 + 2 + 1 = 13 and
  // amount 50 + 60 + 5 = 115, tax line included. D003 is dated a year earlier so that the default
  // period leaves it out.
  DocumentFindTest() {
    addDelivery(QStringLiteral("D001"), 20240110, QStringLiteral("C1"),
                {{QStringLiteral("P1"), 10, 5}, {QStringLiteral("P2"), 2, 30}, {QStringLiteral("SalesTax"), 1, 5}});
    addDelivery(QStringLiteral("D002"), 20240112, QStringLiteral("C2"), {{QStringLiteral("P1"), 4, 5}});
    addDelivery(QStringLiteral("D003"), 20230101, QStringLiteral("C1"), {{QStringLiteral("P3"), 1, 1}});
    dialog.STy = QStringLiteral("出貨單");
    dialog.SetTy = QStringLiteral("DDvrFind");
  }
  // Fills the first condition row and searches. The order matters: CmbSql_Click rebuilds the
  // operator list for the column's type and picks a default, so an operator set before it would be
  // lost.
  void search(const QString& field, const QString& op, const QString& value) {
    dialog.CmbSql[0]->setCurrentText(field);
    dialog.CmbSql_Click(0);
    dialog.CmbBy[0]->setCurrentText(op);
    dialog.CmbTxt[0]->setEditText(value);
    dialog.Command1_Click();
  }
  // The texts of one grid column from the data rows, without the header.
  QStringList column(int col) const { return ganu::test::columnTexts(*dialog.fa, col); }
  // Finds a column by its exact header text, or returns -1 when the grid lacks it. Column 0 is not
  // searched; the data columns start at 1.
  int columnOf(const QString& header) const {
    for (int c = 1; c < dialog.fa->Cols(); ++c)
      if (dialog.fa->TextMatrix(0, c) == header) return c;
    return -1;
  }
  // Rows two to five and every connector closed, as they are before the first connector is chosen.
  void expectOnlyTheFirstRowOpen() const {
    // Starts at 1 because the first row is left to the caller: its state is not checked here.
    for (int i = 1; i < 5; ++i) {
      EXPECT_FALSE(dialog.CmbSql[i]->isEnabled()) << i;
      EXPECT_FALSE(dialog.CmbTxt[i]->isEnabled()) << i;
      EXPECT_FALSE(dialog.Cmd_FSQ[i]->isEnabled()) << i;
    }
    for (QComboBox* box : dialog.CmbAO) EXPECT_FALSE(box->isEnabled());
  }
  // A new dialog for each test, not yet loaded. Tests that need another kind either change STy and
  // SetTy before load() or create their own dialog.
  frmDIMPFind dialog;
};

TEST_F(DocumentFindTest, OpensOnTheKindWithEveryColumnAndOnlyTheFirstRowEnabled) {
  dialog.load();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("出貨單查詢 [王小明]"));
  EXPECT_EQ(dialog.fieldsAll().first(), QStringLiteral("出貨單.編號"));
  EXPECT_EQ(dialog.fieldsShown(), dialog.fieldsAll());
  // Both tables have a 編號, so the note's own is listed with its table name and the detail line's
  // is left out.
  EXPECT_FALSE(dialog.fieldsAll().contains(QStringLiteral("出貨單明細.編號")));
  EXPECT_TRUE(dialog.fieldsAll().contains(QStringLiteral("明細備註")));
  // The period: sixty days before today (2024-01-15 in the tests) to today.
  EXPECT_EQ(dialog.MBox_Imp[0]->text(), FormatDispDate(QDate(2023, 11, 16)));
  EXPECT_EQ(dialog.MBox_Imp[1]->text(), FormatDispDate(QDate(2024, 1, 15)));
  EXPECT_TRUE(dialog.CmbSql[0]->isEnabled());
  EXPECT_EQ(dialog.CmbBy[0]->currentText(), QStringLiteral("*"));
  for (int i = 1; i < 5; ++i) EXPECT_FALSE(dialog.CmbSql[i]->isEnabled()) << i;
  for (QComboBox* box : dialog.CmbAO) {
    EXPECT_FALSE(box->isEnabled());
    EXPECT_TRUE(box->currentText().isEmpty());
  }
}

TEST_F(DocumentFindTest, AValueEnablesItsConnectorAndAConnectorTheNextRow) {
  dialog.load();
  // Changing the text is enough to enable the connector, with no handler called. Choosing a
  // connector, below, does need CmbAO_Click before the next row opens.
  dialog.CmbTxt[0]->setEditText(QStringLiteral("C1"));
  EXPECT_TRUE(dialog.CmbAO[0]->isEnabled());
  EXPECT_FALSE(dialog.CmbSql[1]->isEnabled());
  dialog.CmbAO[0]->setCurrentText(QStringLiteral("OR"));
  dialog.CmbAO_Click(0);
  EXPECT_TRUE(dialog.CmbSql[1]->isEnabled());
  EXPECT_TRUE(dialog.CmbTxt[1]->isEnabled());
  // Emptying the value again keeps the connector; the empty connector disables and empties the row.
  dialog.CmbTxt[1]->setEditText(QStringLiteral("x"));
  dialog.CmbTxt[0]->setEditText(QString());
  EXPECT_TRUE(dialog.CmbAO[0]->isEnabled());
  // Index 2 is the empty connector. Choosing it, not emptying the value, is what closes the next
  // row and drops the x typed there.
  dialog.CmbAO[0]->setCurrentIndex(2);
  dialog.CmbAO_Click(0);
  EXPECT_FALSE(dialog.CmbSql[1]->isEnabled());
  EXPECT_TRUE(dialog.CmbTxt[1]->currentText().isEmpty());
}

// The number column 數量 offers six operators and starts on "=", the text column 品號 three and starts
// on "*". The handler has to run after each change of column for the list to follow.
TEST_F(DocumentFindTest, TheOperatorsFollowTheColumnsType) {
  dialog.load();
  dialog.CmbSql[0]->setCurrentText(QStringLiteral("數量"));
  dialog.CmbSql_Click(0);
  EXPECT_EQ(dialog.CmbBy[0]->count(), 6);
  EXPECT_EQ(dialog.CmbBy[0]->currentText(), QStringLiteral("="));
  dialog.CmbSql[0]->setCurrentText(QStringLiteral("品號"));
  dialog.CmbSql_Click(0);
  EXPECT_EQ(dialog.CmbBy[0]->count(), 3);
  EXPECT_EQ(dialog.CmbBy[0]->currentText(), QStringLiteral("*"));
}

TEST_F(DocumentFindTest, FindsEveryLineInThePeriodWithTotalsAndLeavesTaxLinesOut) {
  // The price format gives the average its two decimals: 110 / 12 = 9.1666… is shown as 9.17.
  session.gPriceFmt = QStringLiteral("0.00");
  dialog.load();
  search(QStringLiteral("廠商編號"), QStringLiteral("="), QStringLiteral("C1"));
  // D003 lies before the period; each line of D001 is a row.
  EXPECT_EQ(column(1), QStringList({"D001", "D001", "D001"}));
  EXPECT_EQ(dialog.LabTotalValue[0]->text(), QStringLiteral("13"));   // 數量合
  EXPECT_EQ(dialog.LabTotalValue[2]->text(), QStringLiteral("115"));  // 小計合
  // The tick takes the SalesTax line, quantity 1 at 5, out of the totals at the next search: 13
  // becomes 12 and 115 becomes 110.
  dialog.Check1->setChecked(true);
  dialog.Command1_Click();
  EXPECT_EQ(dialog.LabTotalValue[0]->text(), QStringLiteral("12"));
  EXPECT_EQ(dialog.LabTotalValue[2]->text(), QStringLiteral("110"));
  EXPECT_EQ(dialog.LabTotalValue[3]->text(), QStringLiteral("9.17"));  // 均價 = 110 / 12

  // A search that finds nothing says so and leaves the rows on screen.
  prompter->clear();
  search(QStringLiteral("廠商編號"), QStringLiteral("="), QStringLiteral("NOBODY"));
  EXPECT_EQ(prompter->last().text, QStringLiteral("查無資料，請重新設定查詢條件!"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("查無資料"));
  // These are still the three lines of D001: the tick removed the tax line from the totals, not
  // from the grid.
  EXPECT_EQ(column(1).size(), 3);
}

TEST_F(DocumentFindTest, GoToReturnsTheNumberOfTheCurrentLine) {
  dialog.load();
  search(QStringLiteral("品號"), QStringLiteral("="), QStringLiteral("P1"));
  // Go-to below relies on this order: grid row 2 has to be the line of D002. The selected column,
  // 3, has no bearing on the number returned.
  ASSERT_EQ(column(1), QStringList({"D001", "D002"}));
  dialog.fa->select(2, 3);
  dialog.Command5_Click();
  EXPECT_EQ(dialog.ToPrtNo, QStringLiteral("D002"));
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(DocumentFindTest, GoToOpensTheRecordInItsWindowOrJustReturnsItsNumber) {
  registerWindow(QStringLiteral("frmDDvr"), [] { return new RecordStandIn; });
  dialog.OpenRecordOnGoTo = true;
  dialog.load();
  search(QStringLiteral("品號"), QStringLiteral("="), QStringLiteral("P2"));
  RecordStandIn::lastShown.clear();
  dialog.Command5_Click();
  EXPECT_EQ(RecordStandIn::lastShown, QStringLiteral("D001"));
  // The window opened is the program's one instance of it: the main window's command finds it loaded, and a
  // second go-to reuses it.
  QWidget* opened = loadedWindow(QStringLiteral("frmDDvr"));
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(loadWindow(QStringLiteral("frmDDvr")), opened);
  frmDIMPFind second;
  second.STy = QStringLiteral("出貨單");
  second.OpenRecordOnGoTo = true;
  second.load();
  // No column or operator is chosen here: the first row already stands on the note's number with
  // "*", so typing D002 is enough. SetTy is left empty as well.
  second.CmbTxt[0]->setEditText(QStringLiteral("D002"));
  second.Command1_Click();
  second.Command5_Click();
  EXPECT_EQ(RecordStandIn::lastShown, QStringLiteral("D002"));
  int standIns = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<RecordStandIn*>(w)) ++standIns;
  EXPECT_EQ(standIns, 1);
  opened->close();
  // Removing the registration sets up the last case, in which go-to has no window to open.
  unregisterWindow(QStringLiteral("frmDDvr"));

  // Without the window the number alone is the answer.
  frmDIMPFind again;
  again.STy = QStringLiteral("出貨單");
  again.OpenRecordOnGoTo = true;
  again.load();
  again.CmbTxt[0]->setEditText(QStringLiteral("D002"));
  again.Command1_Click();
  again.Command5_Click();
  EXPECT_EQ(again.ToPrtNo, QStringLiteral("D002"));
}

TEST_F(DocumentFindTest, LeavingOrClosingReturnsNothing) {
  dialog.load();
  dialog.CmdExit_Click();
  EXPECT_TRUE(dialog.ToPrtNo.isEmpty());
  // Before the first search the grid has one empty row: go-to returns the empty text.
  frmDIMPFind fresh;
  fresh.STy = QStringLiteral("出貨單");
  fresh.load();
  fresh.Command5_Click();
  EXPECT_TRUE(fresh.ToPrtNo.isEmpty());
}

TEST_F(DocumentFindTest, TheStockPriceRightKeepsPriceColumnsOutOfGridConditionsAndTotals) {
  // Must be set before load(), which leaves the price columns out of the shown fields and the
  // condition lists. The search then has no price column to put in the grid.
  session.gStockPriceRight = 1;
  dialog.load();
  for (const char* price : {"單價", "小計", "合計", "稅金", "總計"}) {
    EXPECT_FALSE(dialog.fieldsShown().contains(QString::fromUtf8(price))) << price;
    EXPECT_EQ(dialog.CmbSql[0]->findText(QString::fromUtf8(price)), -1) << price;
  }
  dialog.Command1_Click();
  EXPECT_EQ(columnOf(QStringLiteral("單價")), -1);
  EXPECT_EQ(columnOf(QStringLiteral("小計")), -1);
  // The quantity total is blank too, not only the amount: with this right set, neither is shown.
  EXPECT_TRUE(dialog.LabTotalValue[0]->text().isEmpty());
  EXPECT_TRUE(dialog.LabTotalValue[2]->text().isEmpty());
}

TEST_F(DocumentFindTest, StoredListsShowTheirColumnsInTheirOrderSortedAndSkipUnknownNames) {
  const QString s = QStringLiteral("SQLStr");
  // List 2 says which columns are shown and list 1 in what order. 日期 is only in list 1 and 不在清單
  // only in list 2, so both drop out, as does the entry that is no column name. That leaves 編號,
  // 數量, 品號.
  platform::SaveSetting(s, QStringLiteral("DDvrFind1"), QStringLiteral("出貨單.編號,數量,品號,日期,x; DROP TABLE 出貨單"));
  platform::SaveSetting(s, QStringLiteral("DDvrFind2"), QStringLiteral("品號,出貨單.編號,數量,x; DROP TABLE 出貨單,不在清單"));
  platform::SaveSetting(s, QStringLiteral("DDvrFind3"), QStringLiteral("數量 DESC,品號; DELETE FROM 出貨單"));
  dialog.load();
  EXPECT_EQ(dialog.fieldsShown(), QStringList({"出貨單.編號", "數量", "品號"}));
  dialog.Command1_Click();
  // Column 2 is 數量, sorted downwards by value: as text, 4 and 2 would come before 10. The second
  // sort entry is not a plain column name and is skipped.
  EXPECT_EQ(column(2), QStringList({"10", "4", "2", "1"}));
  // All three notes are still there, D003 included, so the statements inside the stored lists were
  // not run.
  EXPECT_EQ(session.gConnTrade->query(QStringLiteral("SELECT COUNT(*) FROM 出貨單")).value(0, 0).toInt(), 3);
}

TEST_F(DocumentFindTest, AKeySharedWithAnotherKindUsesOnlyThisKindsColumns) {
  // 傳票 and 發票單 share DAccCk; a list saved from 發票單 read for 出貨單 here stands for the same test.
  platform::SaveSetting(QStringLiteral("SQLStr"), QStringLiteral("DDvrFind1"), QStringLiteral("發票單.編號,發票金額,品號"));
  platform::SaveSetting(QStringLiteral("SQLStr"), QStringLiteral("DDvrFind2"), QStringLiteral("發票單.編號,發票金額,品號"));
  dialog.load();
  // 發票單.編號 is taken as this kind's own number column, while 發票金額 has no counterpart here and is
  // dropped. As some columns remain, no error box appears.
  EXPECT_EQ(dialog.fieldsShown(), QStringList({"出貨單.編號", "品號"}));
  EXPECT_TRUE(prompter->shown.empty());
}

TEST_F(DocumentFindTest, AKindWhoseTablesAreMissingSaysSoAndSearchesNothing) {
  // A data folder from before the kind's tables were delivered.
  session.gConnProd->execute(QStringLiteral("DROP TABLE 製令單明細"));
  session.gConnProd->execute(QStringLiteral("DROP TABLE 製令單"));
  dialog.STy = QStringLiteral("製令單");
  dialog.SetTy = QStringLiteral("DMkgFind");
  dialog.load();
  ASSERT_FALSE(prompter->shown.empty());
  EXPECT_EQ(prompter->last().title, QStringLiteral("錯誤"));
  EXPECT_TRUE(prompter->last().text.contains(QStringLiteral("製令單")));
  EXPECT_FALSE(dialog.loadDone());
  expectOnlyTheFirstRowOpen();
  dialog.Command1_Click();
  // After a failed load a search ends with this message instead of querying the missing tables.
  EXPECT_EQ(prompter->last().text, QStringLiteral("無查詢條件或錯誤!"));
}

TEST_F(DocumentFindTest, StoredListsWithNoNameInCommonStopTheLoadingWithTheErrorBox) {
  platform::SaveSetting(QStringLiteral("SQLStr"), QStringLiteral("DDvrFind1"), QStringLiteral("出貨單.編號,品號"));
  platform::SaveSetting(QStringLiteral("SQLStr"), QStringLiteral("DDvrFind2"), QStringLiteral("數量,單價"));
  dialog.load();
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().title, QStringLiteral("錯誤"));
  EXPECT_TRUE(prompter->last().text.startsWith(QStringLiteral("380 ")));
  EXPECT_FALSE(dialog.loadDone());
  EXPECT_EQ(dialog.CmbSql[0]->count(), 0);
  expectOnlyTheFirstRowOpen();
  dialog.CmbTxt[0]->setEditText(QStringLiteral("P1"));
  // After a normal load this same typing enables the connector; with loading stopped it must stay
  // closed.
  EXPECT_FALSE(dialog.CmbAO[0]->isEnabled());
  dialog.Command1_Click();
  EXPECT_EQ(prompter->last().text, QStringLiteral("無查詢條件或錯誤!"));
  // One header and one empty row, as before any search: the refused search left the grid alone.
  EXPECT_EQ(dialog.fa->Rows(), 2);
}

TEST_F(DocumentFindTest, ExportWritesTheResultGrid) {
  dialog.load();
  search(QStringLiteral("品號"), QStringLiteral("="), QStringLiteral("P1"));
  // Armed before the click, because Cmd_Excel_Click opens a modal window and does not return until
  // that closes. The callback fills in folder and file name and confirms from inside it.
  test::onNextModal<dialogs::frmToExcel>([this](dialogs::frmToExcel& w) {
    w.Txt4->setText(tempPath());
    w.Txt3->setText(QStringLiteral("deliveries"));
    w.Cmd_Ok->click();
  });
  dialog.Cmd_Excel_Click();
  QFile file(tempPath(QStringLiteral("deliveries.xls")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Despite its .xls name the file is plain text in the local 8-bit encoding, with tabs between
  // cells and CRLF after rows. The header and the two P1 lines make at least three.
  const QStringList lines = QString::fromLocal8Bit(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  ASSERT_GE(lines.size(), 3);
  EXPECT_TRUE(lines.last().startsWith(QStringLiteral("D002\t")));
}

TEST_F(DocumentFindTest, TheSettingsButtonSearchesAgainOnlyWhenColumnsOrSortChanged) {
  dialog.load();
  const auto keep = QueryDialog::runColumnSettings;
  QueryDialog::runColumnSettings = [](QueryDialog&) {};  // cancelled
  dialog.CmbTxt[0]->setEditText(QStringLiteral("D00"));
  dialog.Command4_Click();
  EXPECT_TRUE(dialog.CmbTxt[0]->currentText().isEmpty());  // the rows are reset all the same
  EXPECT_EQ(dialog.fa->Rows(), 2);                          // and nothing was searched
  // This stub acts like a confirmed change by storing a new column list. The dialog compares the
  // lists after the settings close, and the difference makes it search again.
  QueryDialog::runColumnSettings = [](QueryDialog&) {
    platform::SaveSetting(QStringLiteral("SQLStr"), QStringLiteral("DDvrFind2"), QStringLiteral("出貨單.編號,品號"));
  };
  dialog.Command4_Click();
  QueryDialog::runColumnSettings = keep;
  EXPECT_EQ(dialog.fa->Cols(), 3);
  // The typed D00 was emptied by the button, so only the period limits the rows: all lines of D001
  // and D002, without D003.
  EXPECT_EQ(column(2), QStringList({"P1", "P2", "SalesTax", "P1"}));
}

TEST_F(DocumentFindTest, AStatementKindSearchesByMonthWithItsArrows) {
  // Only the number is stored with a statement, no date, so the month searched has to come from
  // its leading digits: 11212 falls in 112/12 and 11301 in 113/01.
  session.gConnStmt->execute(QStringLiteral("INSERT INTO 應收對帳單 (編號) VALUES ('11212001'), ('11301001')"));
  session.gConnStmt->execute(
      QStringLiteral("INSERT INTO 應收對帳單明細 (編號, 數量) VALUES ('11212001', 1), ('11301001', 2)"));
  frmDIMPFind statements;
  statements.STy = QStringLiteral("應收對帳單");
  statements.load();
  EXPECT_EQ(statements.LabPRT1->text(), QStringLiteral("對帳期間："));
  EXPECT_EQ(statements.MBox_Imp[0]->text(), QStringLiteral("113/01"));
  EXPECT_FALSE(statements.Cmd_Date[0]->isVisibleTo(&statements));
  EXPECT_TRUE(statements.UpDnUp[0]->isVisibleTo(&statements));
  // One step back from 113/01 crosses the year to 112/12. The end month stays, so the search finds
  // both statements: header plus two rows. Stepping forward again leaves only 11301001.
  statements.UpDn_Click(0, -1);
  EXPECT_EQ(statements.MBox_Imp[0]->text(), QStringLiteral("112/12"));
  statements.Command1_Click();
  EXPECT_EQ(statements.fa->Rows(), 3);
  statements.UpDn_Click(0, 1);
  statements.Command1_Click();
  ASSERT_EQ(statements.fa->Rows(), 2);
  EXPECT_EQ(statements.fa->TextMatrix(1, 1), QStringLiteral("11301001"));
}

TEST_F(DocumentFindTest, PhraseKeysInAValueBox) {
  dialog.load();
  const auto keep = QueryDialog::pickPhrase;
  QueryDialog::pickPhrase = [](QWidget*) { return QStringLiteral("月結"); };
  dialog.CmbTxt[0]->setEditText(QStringLiteral("客戶"));
  QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
  // sendEvent delivers the key at once and does not take ownership, so the event can live on the
  // stack and the stub can be put back right after. The phrase is added behind the text already
  // typed.
  QApplication::sendEvent(dialog.CmbTxt[0]->lineEdit(), &f5);
  QueryDialog::pickPhrase = keep;
  EXPECT_EQ(dialog.CmbTxt[0]->currentText(), QStringLiteral("客戶月結"));
}

TEST_F(DocumentFindTest, TheUseWidthsTickIsKeptAndAppliesTheStoredWidths) {
  // The widths belong to the shown columns in order, and the trailing comma does no harm. They are
  // checked after a search, within 20 units either way.
  platform::SaveSetting(QStringLiteral("SQLStr"), QStringLiteral("DDvrFind4"), QStringLiteral("1200,800,"));
  platform::SaveSetting(QStringLiteral("SQLStr"), QStringLiteral("DDvrFind5"), QStringLiteral("1"));
  dialog.load();
  EXPECT_TRUE(dialog.Check2->isChecked());
  dialog.Command1_Click();
  EXPECT_NEAR(dialog.fa->ColWidth(1), 1200, 20);
  EXPECT_NEAR(dialog.fa->ColWidth(2), 800, 20);
  dialog.Check2->setChecked(false);
  dialog.CmdExit_Click();
  EXPECT_EQ(platform::GetSetting(QStringLiteral("SQLStr"), QStringLiteral("DDvrFind5")), QStringLiteral("0"));
}

}  // namespace
}  // namespace ganu::queries
