// The shortage analysis, its outsourcing dialog, the daily stock report and the raw-material statistics as the
// user works them: keyboard only where they take input, the rights the conversions need, the progress window's
// Cancel, and each printout to PDF.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "ganu/core/UiHooks.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/stock/Windows.h"
#include "ganu/stock/frmDateStock.h"
#include "ganu/stock/frmPRTNoQsp.h"
#include "ganu/stock/frmPRTNoQspToEd.h"
#include "ganu/stock/frmPRT_Us.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/stock/StockFixture.h"
#include "tests/support/KeyInput.h"
#include "tests/support/layout/LayoutCheck.h"
#include "tests/support/PrintToPdf.h"
#include "tests/support/TypedNumberCells.h"

namespace ganu::stock::test {
namespace {

using ganu::test::typeCell;
using platform::Answer;

// A progress window that records what it was told and asks to stop at a given percentage.
class ScriptedProgress : public ProgressWindow {
 public:
  ScriptedProgress(std::vector<int>& seen, int stopAt) : seen_(seen), stopAt_(stopAt) {}
  void setCaption(const QString&) override {}
  void setStatus(const QString&) override {}
  void setPercent(const QString&) override {}
  void setItem(const QString&) override {}
  void setMaximum(int) override {}
  void setValue(int value) override { seen_.push_back(value); }
  void offerStop() override { offered_ = true; }
  bool stopRequested() const override { return offered_ && !seen_.empty() && seen_.back() >= stopAt_; }

 private:
  std::vector<int>& seen_;
  int stopAt_;
  bool offered_ = false;
};

class StockWindowsTest : public StockTest {
 protected:
  StockWindowsTest() {
    product("A", 10, 30, 33.3);
    product("B", 0, 5, 0.75, "kg");
    session.gConnMaster->execute(QStringLiteral("INSERT INTO 廠商 (編號, 名稱) VALUES ('F1', '加工廠')"));
    session.gDefTax = 2;
  }
  QString print(const QString& name, int mode, const std::function<void()>& run) {
    return ganu::test::printToPdf(session, tempPath(QStringLiteral("out/") + name), mode, run);
  }
  // A button pressed from the keyboard: focused and Space.
  static void press(QPushButton* b) {
    b->setFocus();
    QTest::keyClick(b, Qt::Key_Space);
  }
  template <class W>
  W* shown(W* w) {
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    return w;
  }
};

TEST_F(StockWindowsTest, TheShortageListIsTickedAndChangedByKeyboardAndBecomesAPurchaseOrder) {
  auto* w = shown(new frmPRTNoQsp);
  ASSERT_EQ(w->fa->Rows(), 3);
  EXPECT_EQ(w->windowTitle(), "不足量分析  [王小明]");
  EXPECT_EQ(w->fa->TextMatrix(1, frmPRTNoQsp::ColPrt), "A\tA名");
  EXPECT_EQ(w->fa->TextMatrix(1, frmPRTNoQsp::ColShort), "-20");
  EXPECT_EQ(w->fa->TextMatrix(2, frmPRTNoQsp::ColToQty), "5");
  // Nothing ticked: no vendor prompt, nothing written.
  int prompts = 0;
  w->vendorPrompt = [&](QWidget*) {
    ++prompts;
    return std::make_pair(QStringLiteral("F1"), QStringLiteral("加工廠"));
  };
  w->Command4->click();
  EXPECT_EQ(prompter->last().text, "請先選取要拋轉之項目！");
  EXPECT_EQ(prompter->last().title, "拋轉採購");
  EXPECT_EQ(prompts, 0);
  // Keyboard: Space ticks row 2; only the tick and quantity columns take input.
  w->fa->setFocus();
  w->fa->select(2, frmPRTNoQsp::ColTick);
  QTest::keyClick(w->fa, Qt::Key_Space);
  EXPECT_TRUE(w->fa->CellChecked(2, frmPRTNoQsp::ColTick));
  w->fa->select(2, frmPRTNoQsp::ColToQty);
  QTest::keyClick(w->fa, Qt::Key_F2);
  QApplication::processEvents();
  if (QLineEdit* editor = w->fa->findChild<QLineEdit*>()) {
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("7.5"));
    QTest::keyClick(editor, Qt::Key_Return);
  }
  EXPECT_EQ(w->fa->TextMatrix(2, frmPRTNoQsp::ColToQty), "7.5");
  w->fa->select(2, frmPRTNoQsp::ColStock);
  EXPECT_FALSE(w->fa->EditCell());
  prompter->queue(Answer::No);
  w->Command4->click();
  EXPECT_EQ(prompter->last().text, "拋轉採購單完成，單號：1130115001，\r\n請問是否開啟採購單？");
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 品號, 數量, 小計 FROM 採購單明細"), "B 7.5 5.63");
  EXPECT_TRUE(w->isVisible());
  // Select all and none touch the ticks only.
  w->Command2->click();
  EXPECT_TRUE(w->fa->CellChecked(1, 0) && w->fa->CellChecked(2, 0));
  w->Command3->click();
  EXPECT_FALSE(w->fa->CellChecked(1, 0) || w->fa->CellChecked(2, 0));
  EXPECT_EQ(w->fa->TextMatrix(2, frmPRTNoQsp::ColToQty), "7.5");
  const QString pdf = print(QStringLiteral("shortage"), 3, [&] { w->Cmd_Print->click(); });
  EXPECT_TRUE(pdf.contains(QStringLiteral("不足量分析報表"))) << pdf.toStdString();
  EXPECT_TRUE(pdf.contains(QStringLiteral("A名"))) << pdf.toStdString();
  w->close();
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("PRTNoQspLWs")).count(QLatin1Char(',')), 10);
}

// The quantity to order and the outsourced step's quantity and price read as every number cell reads them: a refused
// text is answered in the cell and the order or delivery takes what the cell held before.
TEST_F(StockWindowsTest, TheShortageListsTypedNumbersAreReadAsEveryNumberCellReadsThem) {
  auto* w = shown(new frmPRTNoQsp);
  w->fa->setCellChecked(2, frmPRTNoQsp::ColTick, true);  // B
  ganu::test::typeNumberForms(w->fa, 2, frmPRTNoQsp::ColToQty, *prompter, ::text::NonNumberRule::keptAs(0));
  w->vendorPrompt = [](QWidget*) { return std::make_pair(QStringLiteral("F1"), QStringLiteral("加工廠")); };
  prompter->queue(Answer::No);
  w->Command4->click();
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 品號, 數量, 小計 FROM 採購單明細"), "B 12 9");
  w->close();

  step("A", 1, "電鍍", 10, "加工廠");
  frmPRTNoQspToEd dialog({{QStringLiteral("A"), QStringLiteral("甲"), 3, QStringLiteral("MK1")}});
  shown(&dialog);
  for (int col : {frmPRTNoQspToEd::ColQty, frmPRTNoQspToEd::ColPrice}) {
    SCOPED_TRACE(col);
    ganu::test::typeNumberForms(dialog.fa, 1, col, *prompter);
  }
  dialog.fa->setCellChecked(1, frmPRTNoQspToEd::ColTick, true);
  press(dialog.Cmd_Ok);
  EXPECT_EQ(prompter->last().title, "轉委外單");
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 品號, 數量, 單價 FROM 委出單明細"), "A 12 12");
  press(dialog.Cmd_Cancel);
}

TEST_F(StockWindowsTest, TheConversionsNeedTheAddRightOfTheirTargets) {
  setRights(QStringLiteral("P00001"), 24, QStringLiteral("0111111"));
  setRights(QStringLiteral("P00001"), 29, QStringLiteral("0111111"));
  auto* w = shown(new frmPRTNoQsp);
  w->Command2->click();
  int prompts = 0;
  w->vendorPrompt = [&](QWidget*) {
    ++prompts;
    return std::make_pair(QStringLiteral("F1"), QStringLiteral("加工廠"));
  };
  w->Command4->click();
  EXPECT_EQ(prompts, 0);
  EXPECT_TRUE(prompter->last().text.contains(QStringLiteral("新增")));
  frmPRTNoQspToEd dialog(w->tickedRows());
  dialog.fa->setCellChecked(1, frmPRTNoQspToEd::ColTick, true);
  dialog.Cmd_Ok->click();
  EXPECT_TRUE(prompter->last().text.contains(QStringLiteral("新增")));
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT (SELECT COUNT(*) FROM 採購單) + (SELECT COUNT(*) FROM 委出單)"), "0");
}

TEST_F(StockWindowsTest, TheOutsourcingDialogRemembersItsTaxModeAndConvertsTheTickedSteps) {
  step("A", 1, "電鍍", 10, "加工廠");
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("PQspToEdTax"), QStringLiteral("2"));
  {
    frmPRTNoQspToEd dialog({{QStringLiteral("A"), QStringLiteral("甲"), 3, QStringLiteral("MK1")}});
    shown(&dialog);
    EXPECT_TRUE(dialog.Op7[2]->isChecked());
    press(dialog.Cmd_Ok);
    EXPECT_EQ(prompter->last().text, "未選取要拋轉之項目！");
    EXPECT_EQ(prompter->last().title, "未選取");
    dialog.fa->setFocus();
    dialog.fa->select(1, frmPRTNoQspToEd::ColTick);
    QTest::keyClick(dialog.fa, Qt::Key_Space);
    EXPECT_TRUE(dialog.fa->CellChecked(1, frmPRTNoQspToEd::ColTick));
    dialog.Op7[0]->setFocus();
    QTest::keyClick(dialog.Op7[0], Qt::Key_Space);
    EXPECT_TRUE(dialog.Op7[0]->isChecked());
    press(dialog.Cmd_Ok);
    EXPECT_EQ(prompter->last().text, "轉委外出貨單完成！\r\n單號：1130115001");
    EXPECT_EQ(prompter->last().title, "轉委外單");
    EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 廠商編號, 稅金種類, 總計 FROM 委出單"), "F1 0 30");
    // The converted row can no longer be ticked: a second 確定 writes nothing and says why.
    EXPECT_FALSE(dialog.fa->CellChecked(1, frmPRTNoQspToEd::ColTick));
    dialog.fa->setFocus();
    dialog.fa->select(1, frmPRTNoQspToEd::ColTick);
    QTest::keyClick(dialog.fa, Qt::Key_Space);
    EXPECT_FALSE(dialog.fa->CellChecked(1, frmPRTNoQspToEd::ColTick));
    press(dialog.Cmd_Ok);
    EXPECT_EQ(prompter->last().text, "未選取要拋轉之項目！");
    dialog.fa->setCellChecked(1, frmPRTNoQspToEd::ColTick, true);  // however it came to be ticked
    press(dialog.Cmd_Ok);
    EXPECT_EQ(prompter->last().text, "第 1 列 A 已轉入委外出貨單 1130115001，不再拋轉！");
    EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT COUNT(*) FROM 委出單"), "1");
    press(dialog.Cmd_Cancel);
  }
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("PQspToEdTax")), "0");
}

TEST_F(StockWindowsTest, TheOutsourcingDialogRefusesARowWithoutStepsAndReadsAVendorCode) {
  step("A", 1, "電鍍", 10, "加工廠");
  session.gConnMaster->execute(QStringLiteral("INSERT INTO 廠商 (編號, 名稱) VALUES ('F2', '電鍍廠')"));
  frmPRTNoQspToEd dialog({{QStringLiteral("A"), QStringLiteral("甲"), 3, QStringLiteral("MK1")},
                          {QStringLiteral("B"), QStringLiteral("乙"), 4, {}}});
  shown(&dialog);
  ASSERT_EQ(dialog.fa->Rows(), 3);
  dialog.fa->setCellChecked(1, frmPRTNoQspToEd::ColTick, true);
  dialog.fa->setCellChecked(2, frmPRTNoQspToEd::ColTick, true);
  press(dialog.Cmd_Ok);
  EXPECT_EQ(prompter->last().text,
            "第 2 列 B 沒有加工流程及廠商，無法拋轉委外出貨單！\r\n請填入加工種類、數量、單價及廠商，或取消勾選。");
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT COUNT(*) FROM 委出單"), "0");
  // Filled in by hand, the vendor typed by its code: the supplier's name shows and the product's unit comes in.
  for (const auto& [col, typed] : {std::pair{frmPRTNoQspToEd::ColProcess, "烤漆"}, std::pair{frmPRTNoQspToEd::ColQty, "4"},
                                   std::pair{frmPRTNoQspToEd::ColPrice, "2"}, std::pair{frmPRTNoQspToEd::ColVendor, "F2"}}) {
    dialog.fa->select(2, col);
    typeCell(dialog.fa, QString::fromUtf8(typed));
  }
  EXPECT_EQ(dialog.fa->TextMatrix(2, frmPRTNoQspToEd::ColVendor), "電鍍廠");
  EXPECT_EQ(dialog.fa->TextMatrix(2, frmPRTNoQspToEd::ColUnit), "kg");
  press(dialog.Cmd_Ok);
  EXPECT_EQ(prompter->last().text, "轉委外出貨單完成！\r\n單號：1130115001、1130115002");
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 編號, 廠商編號, 廠商名稱 FROM 委出單 ORDER BY 編號"),
            "1130115001 F1 加工廠|1130115002 F2 電鍍廠");
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 品號, 數量, 單位, 單價 FROM 委出單明細 WHERE 品號 = 'B'"), "B 4 kg 2");
  press(dialog.Cmd_Cancel);
}

TEST_F(StockWindowsTest, TheDailyReportShowsOnlyWhatItsComputationMadeAndCancelLeavesTheTableWhole) {
  session.gConnSubTrade->execute(QStringLiteral("INSERT INTO 初庫單 (編號, 品號, 庫存) VALUES (20240115, 'A', 20), (20240115, 'B', 3)"));
  session.gConnTrade->execute(QStringLiteral("INSERT INTO 出貨單 (編號, 日期, 狀況) VALUES ('D1', 20240115, 1)"));
  session.gConnTrade->execute(QStringLiteral("INSERT INTO 出貨單明細 (編號, 品號, 數量) VALUES ('D1', 'A', 4)"));
  // Another company's rows from an earlier computation on this workstation.
  session.gConnTemp->execute(QStringLiteral("INSERT INTO 庫存日報 (編號, 期初庫存, 交易) VALUES ('OTHER', 9, 1)"));
  std::vector<int> seen;
  int stopAt = 1000;
  session.ui.openProgress = [&]() -> std::unique_ptr<ProgressWindow> { return std::make_unique<ScriptedProgress>(seen, stopAt); };
  auto* w = shown(new frmDateStock);
  EXPECT_EQ(w->windowTitle(), "庫存日報表  [王小明]");  // the title, a blank, then " [" and the user
  ASSERT_EQ(w->Cmb->count(), 1);
  press(w->Cmd_RestView);
  ASSERT_EQ(w->fa->Rows(), 2);
  EXPECT_EQ(w->fa->TextMatrix(1, frmDateStock::ColPrt), "A");
  EXPECT_EQ(w->fa->TextMatrix(1, frmDateStock::ColDelivered), "4");
  EXPECT_EQ(w->fa->TextMatrix(1, frmDateStock::ColClosing), "16");
  EXPECT_EQ(seen.back(), 100);
  w->Chk->setFocus();
  QTest::keyClick(w->Chk, Qt::Key_Space);
  EXPECT_TRUE(w->Chk->isChecked());
  stopAt = 30;  // Cancel while the documents are read
  press(w->Cmd_RestView);
  EXPECT_EQ(w->fa->Rows(), 2);
  EXPECT_EQ(w->fa->TextMatrix(1, frmDateStock::ColPrt), "");  // nothing stale is shown
  EXPECT_EQ(rows(&Session::gConnTemp, "SELECT 編號, 出貨量 FROM 庫存日報 ORDER BY 編號"), "A 4|B 0");
  EXPECT_TRUE(w->Cmd_RestView->isEnabled());
  stopAt = 1000;
  press(w->Cmd_RestView);
  EXPECT_EQ(w->fa->Rows(), 3);
  const QString pdf = print(QStringLiteral("daily"), 3, [&] { w->Cmd_Print->click(); });
  EXPECT_TRUE(pdf.contains(QStringLiteral("庫存日報表"))) << pdf.toStdString();
  EXPECT_TRUE(pdf.contains(QStringLiteral("AA名"))) << pdf.toStdString();
  w->close();
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("DateStockLW")), "1700,3000,1000,1000,1000,1000,1000,1000,");
}

// Put low on the screen (as the desktop cascades a window below the ones open there), each stock window opened by
// its name, as the menus and the product window open them, is shown whole on it.
TEST_F(StockWindowsTest, EachWindowIsShownWholeOnTheScreen) {
  registerWindows();
  for (const char* name : {"frmDateStock", "frmPRTNoQsp", "frmPRT_Us", "frmStkv", "frmDBad"}) {
    QWidget* w = loadWindow(QString::fromUtf8(name));
    ASSERT_TRUE(w) << name;
    EXPECT_EQ(ganu::test::outsideScreenWhenPutLow(w).toStdString(), "") << name;
    delete w;
  }
}

// The number search, moved out of the toolbar's band, meets neither the header's frame nor a box of it.
TEST_F(StockWindowsTest, TheNumberSearchStandsClearOfTheHeader) {
  registerWindows();
  for (const char* name : {"frmStkv", "frmDBad"}) {
    SCOPED_TRACE(name);
    std::unique_ptr<QWidget> w(windowFactory(QString::fromUtf8(name))());
    w->show();
    QApplication::processEvents();
    for (const char* search : {"Label_Find", "TxtFind"}) {
      auto* control = w->findChild<QWidget*>(QString::fromUtf8(search));
      ASSERT_TRUE(control) << search;
      const QRect place = control->geometry();
      for (QWidget* other : w->findChildren<QWidget*>()) {
        if (other == control || !other->isVisible() || other->isWindow() || other->parentWidget() == control ||
            control->isAncestorOf(other) || other->objectName() == QLatin1String("Label_Find") || other->objectName() == QLatin1String("TxtFind"))
          continue;
        const QRect there(other->mapTo(w.get(), QPoint(0, 0)), other->size());
        if (other->parentWidget() == w.get() || other->parentWidget()->objectName() == QLatin1String("Frame1")) {
          EXPECT_FALSE(place.intersects(there)) << search << " meets " << other->objectName().toStdString();
        }
      }
    }
  }
}

// The day is one of the listed snapshot days: the list takes no typing, so a text that names another day, or no
// day, never stands in it, and the report is computed for the day picked.
TEST_F(StockWindowsTest, TheDailyReportTakesOnlyAListedDay) {
  session.gYMDate = 1;
  session.gROCYearFmt = QStringLiteral("000");
  session.gConnSubTrade->execute(
      QStringLiteral("INSERT INTO 初庫單 (編號, 品號, 庫存) VALUES (20240114, 'A', 7), (20240115, 'A', 20)"));
  session.gConnTrade->execute(QStringLiteral("INSERT INTO 出貨單 (編號, 日期, 狀況) VALUES ('D1', 20240115, 1)"));
  session.gConnTrade->execute(QStringLiteral("INSERT INTO 出貨單明細 (編號, 品號, 數量) VALUES ('D1', 'A', 4)"));
  std::vector<int> seen;
  session.ui.openProgress = [&]() -> std::unique_ptr<ProgressWindow> { return std::make_unique<ScriptedProgress>(seen, 1000); };
  auto* w = shown(new frmDateStock);
  ASSERT_EQ(w->Cmb->count(), 2);
  EXPECT_FALSE(w->Cmb->isEditable());
  EXPECT_EQ(w->Cmb->lineEdit(), nullptr);
  const QStringList listed = {w->Cmb->itemText(0), w->Cmb->itemText(1)};
  w->Cmb->setFocus();
  QTest::keyClicks(w->Cmb, QStringLiteral("113/02/30"));
  EXPECT_TRUE(listed.contains(w->Cmb->currentText())) << w->Cmb->currentText().toStdString();
  w->Cmb->setCurrentIndex(1);
  press(w->Cmd_RestView);
  EXPECT_TRUE(prompter->shown.empty());
  ASSERT_EQ(w->fa->Rows(), 2);
  EXPECT_EQ(w->fa->TextMatrix(1, frmDateStock::ColClosing), "16");
}

TEST_F(StockWindowsTest, TheDailyReportWithoutSnapshotSaysSo) {
  auto* w = shown(new frmDateStock);
  w->Cmd_RestView->click();
  EXPECT_EQ(prompter->last().text, "查無庫存紀錄！");
  EXPECT_EQ(prompter->last().title, "庫存紀錄");
}

TEST_F(StockWindowsTest, TheStatisticsAreEditedByKeyboardAndPrinted) {
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("PrtUs1"), QStringLiteral("材料"));
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("PrtUs2"), QStringLiteral("A"));
  auto* w = shown(new frmPRT_Us);
  ASSERT_EQ(w->fa->Rows(), 5);
  EXPECT_EQ(w->fa->TextMatrix(1, statscol::kSeparated), "7");
  EXPECT_EQ(w->fa->TextMatrix(4, statscol::kCode), "//合計//");
  // The percentage box takes digits and one point only.
  w->Txt2->setFocus();
  w->Txt2->clear();
  QTest::keyClicks(w->Txt2, QStringLiteral("5x0"));
  EXPECT_EQ(w->Txt2->text(), "50");
  w->fa->setFocus();
  w->fa->select(1, 3);
  QTest::keyClick(w->fa, Qt::Key_F2);
  QApplication::processEvents();
  if (QLineEdit* editor = w->fa->findChild<QLineEdit*>()) {
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("40"));
    QTest::keyClick(editor, Qt::Key_Return);
  }
  EXPECT_EQ(w->fa->TextMatrix(1, statscol::kSeparated), "20");
  // The figures typed read as every number cell reads them; the subtotal goes on from what the cell held.
  for (int col : {statscol::kStock, statscol::kCost}) {
    SCOPED_TRACE(col);
    ganu::test::typeNumberForms(w->fa, 1, col, *prompter, ::text::NonNumberRule::keptAs(0));
  }
  EXPECT_EQ(w->fa->ValueMatrix(1, statscol::kSubtotal), 72);
  const QString pdf = print(QStringLiteral("stats"), 3, [&] { w->Cmd_Print->click(); });
  EXPECT_TRUE(pdf.contains(QStringLiteral("原物料庫存統計"))) << pdf.toStdString();
  EXPECT_TRUE(pdf.contains(QStringLiteral("//合計//"))) << pdf.toStdString();
  w->close();
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("PrtUs3")), "50");
}

}  // namespace
}  // namespace ganu::stock::test
