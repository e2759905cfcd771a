// The master-table and product queries over a real data folder.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "ganu/core/Dates.h"
#include "ganu/core/Session.h"
#include "ganu/print/queries/frmCusFind.h"
#include "ganu/print/queries/frmPRTFind.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/print/queries/QueryTestSupport.h"

namespace ganu::queries {
namespace {

// Drives the customer, supplier, bank-book and product query dialogs against real tables, calling
// their click handlers directly instead of sending mouse events. A test first sets the table,
// rights or stored settings it needs and only then calls load() or exec(), because opening the
// dialog reads them. A search then fills the grid fa, and go-to puts the current row's code in
// ToPrtNo. The tests build on the session, settings and prompter of the base fixture and on the
// rows seeded here.
class MasterFindTest : public test::QueryWindowTest {
 protected:
  MasterFindTest() {
    session.gConnMaster->execute(QStringLiteral("INSERT INTO 客戶 (編號, 名稱) VALUES ('C1', '大同'), ('C2', '五金行')"));
    session.gConnMaster->execute(QStringLiteral(
        "INSERT INTO 產品 (編號, 名稱, 庫存, 合計成本, 售價, 機密備註) VALUES ('P1', '螺絲', 10, 2, 5, '底價')"));
  }
};

TEST_F(MasterFindTest, CustomersHaveNoPeriodAndTheQuickPickFillsCodeOrName) {
  frmCusFind dialog;
  dialog.STy = QStringLiteral("客戶");
  dialog.load();
  EXPECT_EQ(dialog.SetTy, QStringLiteral("CusFind2"));
  EXPECT_FALSE(dialog.MBox_Imp[0]->isVisibleTo(&dialog));
  EXPECT_EQ(dialog.fieldsShown().first(), QStringLiteral("編號"));
  int askedList = -1;
  // The last member selects what the quick pick puts in the box: column 2 gives the name 五金行,
  // column 1 the code C2.
  QuickPick answer{QStringLiteral("C2"), QStringLiteral("五金行"), 2};
  const auto keep = QueryDialog::quickPick;
  QueryDialog::quickPick = [&](QWidget*, int list) -> std::optional<QuickPick> {
    askedList = list;
    return answer;
  };
  dialog.Cmd_FSQ_Click(0);
  EXPECT_EQ(askedList, 0);
  EXPECT_EQ(dialog.CmbTxt[0]->currentText(), QStringLiteral("五金行"));
  answer.column = 1;
  dialog.Cmd_FSQ_Click(0);
  EXPECT_EQ(dialog.CmbTxt[0]->currentText(), QStringLiteral("C2"));
  // The stub refers to local variables of this test, so it is put back before an ASSERT can leave
  // the test early.
  QueryDialog::quickPick = keep;
  dialog.Command1_Click();
  ASSERT_EQ(dialog.fa->Rows(), 2);
  dialog.Command5_Click();
  EXPECT_EQ(dialog.ToPrtNo, QStringLiteral("C2"));
}

// A table that cannot be read, or stored lists that share no column, end the opening with the error box: the
// dialog returns to its caller by itself.
TEST_F(MasterFindTest, AnUnreadableTableOrStoredListsReturnToTheCallerWithTheErrorBox) {
  platform::SaveSetting(QStringLiteral("SQLStr"), QStringLiteral("FacFind21"), QStringLiteral("編號,名稱"));
  platform::SaveSetting(QStringLiteral("SQLStr"), QStringLiteral("FacFind22"), QStringLiteral("電話,地址"));
  // The first pass fails on the missing table, the second on the lists above, which 廠商 reads under
  // FacFind2 plus 1 or 2.
  for (const QString& table : {QStringLiteral("不存在的表"), QStringLiteral("廠商")}) {
    prompter->shown.clear();
    frmCusFind dialog;
    dialog.STy = table;
    dialog.SetTy = table == QStringLiteral("廠商") ? QStringLiteral("FacFind2") : QString();
    bool forced = false;
    // exec() blocks until the dialog closes. Should it stay open, this timer ends it after five
    // seconds; forced tells that apart from a return by itself, since both give Rejected.
    QTimer::singleShot(5000, &dialog, [&] {
      forced = true;
      dialog.reject();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected) << table.toStdString();
    EXPECT_FALSE(forced) << table.toStdString();
    ASSERT_EQ(prompter->shown.size(), 1u) << table.toStdString();
    EXPECT_EQ(prompter->last().title, QStringLiteral("錯誤"));
    EXPECT_TRUE(dialog.ToPrtNo.isEmpty());
  }
  EXPECT_TRUE(prompter->last().text.startsWith(QStringLiteral("380 ")));
}

TEST_F(MasterFindTest, BankBooksOpenWithThirtyDaysAndDatePickers) {
  frmCusFind dialog;
  dialog.STy = QStringLiteral("銀行收支");
  dialog.load();
  EXPECT_TRUE(dialog.MBox_Imp[0]->isVisibleTo(&dialog));
  EXPECT_TRUE(dialog.Cmd_Date[0]->isVisibleTo(&dialog));
  EXPECT_EQ(dialog.MBox_Imp[0]->text(), FormatDispDate(QDate(2023, 12, 16)));
}

TEST_F(MasterFindTest, ThePriceRightKeepsCostsAndPricesOutOfTheProductQuery) {
  // A value of 1 withholds the columns here. Both rights are set before load(), which builds the
  // column lists.
  session.gPriceRight = 1;
  session.gConfNoteRight = 1;
  session.gQtyFmt = session.gPriceFmt = QStringLiteral("0");
  frmPRTFind dialog;
  dialog.load();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("產品查詢 [王小明]"));
  EXPECT_EQ(dialog.CmbBy[0]->count(), 2);  // "*" and "="
  for (const char* kept : {"售價", "合計成本", "成本", "建議售價", "機密備註"}) {
    EXPECT_FALSE(dialog.fieldsShown().contains(QString::fromUtf8(kept))) << kept;
    EXPECT_EQ(dialog.CmbSql[0]->findText(QString::fromUtf8(kept)), -1) << kept;
  }
  dialog.Command1_Click();
  for (int c = 1; c < dialog.fa->Cols(); ++c) EXPECT_NE(dialog.fa->TextMatrix(0, c), QStringLiteral("售價"));
  EXPECT_EQ(dialog.LabTotalValue[0]->text(), QStringLiteral("庫存合計：10"));
  // P1 has 庫存 10 and 售價 5, yet the price total stays 0 because the price is withheld.
  EXPECT_EQ(dialog.LabTotalValue[2]->text(), QStringLiteral("總售價：0"));
}

}  // namespace
}  // namespace ganu::queries
