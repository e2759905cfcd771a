// 轉委入 from the window: the questions of a work order converted before, the conversion dialog's lines, marks and
// refusals, the merge-or-new choice of a repeated line-by-line conversion, and what the window shows afterwards.
#include "ganu/production/workorders/frmDEwkToEI.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "ganu/core/WindowRegistry.h"
#include "ganu/documents/MergeOrNewDialog.h"
#include "ganu/documents/Windows.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/production/workorders/WorkOrderFixture.h"
#include "tests/support/SaveElsewhere.h"
#include "tests/support/KeyInput.h"
#include "tests/support/TypedNumberCells.h"

namespace ganu::production::workorders::test {
namespace {

using platform::Answer;

class ReceiptCommandTest : public WorkOrderTest {
 protected:
  ReceiptCommandTest() {
    storeWorkOrder(QStringLiteral("W1"), {{QStringLiteral("A"), 10}, {QStringLiteral("B"), 5}});
    session.gConnAddDoc->execute(QStringLiteral(
        "INSERT INTO 託工單明細 (編號, 品號, 品名, 數量, 單價, 小計, 項次) VALUES ('W1', 'SalesTax', '營業稅', 1, 8, 8, 3)"));
    session.gConnAddDoc->execute(QStringLiteral("UPDATE 託工單明細 SET 已交量 = 4 WHERE 項次 = 1"));
  }
};

TEST_F(ReceiptCommandTest, TheDialogOffersTheProductLinesWithTheirOpenQuantityAndRefusesAnIncompleteChoice) {
  frmDEwk* w = open();
  frmDEwkToEI d(*w->fa, 2);
  d.show();
  EXPECT_EQ(d.windowTitle(), "拋轉委外入庫單 (共3項)");
  EXPECT_EQ(d.LabMsg->text(), "新託工單拋轉委入單。");
  EXPECT_EQ(d.fa->TextMatrix(1, 6), "6");
  EXPECT_EQ(d.fa->TextMatrix(3, 1), "");  // the tax line is an empty row
  d.Cmd_Ok->click();
  EXPECT_EQ(prompter->last().text, "請先輸入委入廠商資料！");
  d.vendorNoBox->setText(QStringLiteral("F1"));
  QTest::keyClick(d.vendorNoBox, Qt::Key_Return);
  EXPECT_EQ(d.vendorNameBox->text(), "加工廠");
  d.Cmd_Ok->click();
  EXPECT_EQ(prompter->last().text, "未選取要拋轉之項目！");
  d.toggleRow(3);  // not offered
  d.toggleRow(2);
  EXPECT_TRUE(d.Op1[1]->isChecked());
  EXPECT_EQ(d.windowTitle(), "拋轉委外入庫單 (共1項)");
  d.toggleRow(1);
  EXPECT_TRUE(d.Op1[0]->isChecked());  // every offered line: the whole work order
  d.fa->setTextMatrix(1, 6, QStringLiteral("5"));
  d.Op2[1]->setChecked(true);
  d.Cmd_Ok->click();
  EXPECT_EQ(d.ALShake, 0);
  const ReceiptRunChoice c = d.choice();
  EXPECT_TRUE(c.whole);
  EXPECT_FALSE(c.intoStock);
  ASSERT_EQ(c.lines.size(), 2u);
  EXPECT_EQ(c.lines[0].lineNo, 1);
  EXPECT_EQ(c.lines[0].quantity, 5);
  EXPECT_EQ(c.lines[1].quantity, 5);
}

// The quantity to receive reads as every number cell reads it: a refused text is answered in the cell and the
// receipt takes what the cell held before.
TEST_F(ReceiptCommandTest, ATypedQuantityIsReadAsEveryNumberCellReadsIt) {
  frmDEwk* w = open();
  QTimer::singleShot(0, [this] {
    auto* d = qobject_cast<frmDEwkToEI*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    QApplication::setActiveWindow(d);  // over the work order's window, which keeps the focus otherwise
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    d->vendorNoBox->setText(QStringLiteral("F1"));
    d->vendorNameBox->setText(QStringLiteral("加工廠"));
    d->toggleRow(1);
    ganu::test::typeNumberForms(d->fa, 1, 6, *prompter, ::text::NonNumberRule::keptAs(0));
    // A text kept that starts with a number is taken as the cell reads it, 0, never as the 12 it starts with.
    d->fa->select(1, 6);
    ganu::test::typeCell(d->fa, QStringLiteral("12abc"));
    EXPECT_EQ(d->fa->TextMatrix(1, 6), "12abc");
    EXPECT_EQ(d->fa->ValueMatrix(1, 6), 0);
    d->Cmd_Ok->click();
  });
  prompter->queue(Answer::No);  // do not open the receipt window
  w->Command2->click();
  EXPECT_EQ(prompter->last().text, "拋轉委入單，單號：1130115001\r\n完成！\r\n請問是否自動開啟委入單？");
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 品號, 數量 FROM 委入單明細 ORDER BY 項次"), "A 0");
}

TEST_F(ReceiptCommandTest, TheDialogListsTheWorkOrderAsStoredAfterAnotherComputerSavedIt) {
  frmDEwk* w = open();
  ASSERT_EQ(w->fa->TextMatrix(2, 5), "5");
  // While this window shows the work order, another computer raises B's quantity and adds C.
  ASSERT_TRUE(ganu::test::saveElsewhere<frmDEwk>(session, [](frmDEwk& other) {
    other.fa->setTextMatrix(2, 5, QStringLiteral("9"));
    const int entry = other.fa->Rows() - 1;
    const char* cells[] = {"4", "C", "C名", "", "電鍍", "2", "個", "10", "20"};
    for (int col = 0; col < 9; ++col) other.fa->setTextMatrix(entry, col, QString::fromUtf8(cells[col]));
  }));
  QStringList listed;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<frmDEwkToEI*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    for (int row = 1; row < d->fa->Rows(); ++row)
      listed << d->fa->TextMatrix(row, 1) + QLatin1Char('=') + d->fa->TextMatrix(row, 5) + QLatin1Char('/') +
                    d->fa->TextMatrix(row, 6);
    d->Cmd_Cancel->click();
  });
  w->convertToReceipts();
  // Line by line as stored now: the open quantity of each, the tax line an empty row.
  EXPECT_EQ(listed.join(QLatin1Char(' ')).toStdString(), "A=10/6 B=9/9 =/ C=2/2");
}

TEST_F(ReceiptCommandTest, TheDialogRemembersItsColumnWidthsHoweverItCloses) {
  frmDEwk* w = open();
  const auto widthsAfter = [&](int width, const std::function<void(frmDEwkToEI&)>& close) {
    frmDEwkToEI d(*w->fa, 2);
    d.show();
    d.fa->setColWidth(2, width);
    close(d);
    return platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("DcEwkLWs"), QString());
  };
  EXPECT_EQ(widthsAfter(2500, [](frmDEwkToEI& d) { d.Cmd_Cancel->click(); }),
            "1400,2500,1500,1000,700,700,900,900,900,900,900,900,900,");
  EXPECT_EQ(widthsAfter(2600, [](frmDEwkToEI& d) { d.close(); }),
            "1400,2600,1500,1000,700,700,900,900,900,900,900,900,900,");
  frmDEwkToEI again(*w->fa, 2);
  EXPECT_EQ(again.fa->ColWidth(2), 2600);
}

TEST_F(ReceiptCommandTest, TheCommandConvertsAsTheDialogChoseAndAsksAgainOnTheNextRun) {
  frmDEwk* w = open();
  int shown = 0;
  w->receiptDialog = [&](QWidget*, int history) -> std::optional<ReceiptRunChoice> {
    ++shown;
    EXPECT_EQ(history, shown == 1 ? 2 : 0);
    ReceiptRunChoice c;
    c.vendorNo = QStringLiteral("F1");
    c.vendorName = QStringLiteral("加工廠");
    c.lines = {{1, 6, QStringLiteral("個")}, {2, 5, QStringLiteral("個")}};
    return c;
  };
  prompter->queue(Answer::No);
  w->Command2->click();
  EXPECT_EQ(prompter->last().text, "拋轉委入單，單號：1130115001完成！\r\n請問是否自動開啟委入單？");
  EXPECT_EQ(w->fieldMap()->text(QStringLiteral("批轉單號")), "委入1130115001");  // shown as stored
  EXPECT_EQ(w->fa->TextMatrix(1, kDelivered), "10");
  // Again: the question of the whole conversion, Cancel ends it; OK, then keep the earlier receipt and top it up.
  prompter->queue(Answer::Cancel);
  w->Command2->click();
  EXPECT_EQ(prompter->last().text, "本託工單已轉委外入庫單，編號：1130115001，\r確定重新再轉一次嗎？");
  EXPECT_EQ(shown, 1);
  prompter->queue(Answer::Ok);
  prompter->queue(Answer::No);  // keep the earlier receipt
  prompter->queue(Answer::No);
  w->Command2->click();
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 編號, 數量 FROM 委入單明細 ORDER BY 項次"), "1130115001 12|1130115001 10");
  EXPECT_TRUE(lockHolders(kWorkOrderFunction, QStringLiteral("W1")).isEmpty());
  EXPECT_TRUE(lockHolders(30, QStringLiteral("1130115001")).isEmpty());
}

TEST_F(ReceiptCommandTest, ARepeatedLineByLineConversionGoesWhereTheMergeChoiceSays) {
  documents::registerWindows();
  session.gConnSubTrade->execute(QStringLiteral("INSERT INTO 委入單 (編號, 狀況, 稅金種類) VALUES ('R7', 0, 2)"));
  session.gConnSubTrade->execute(QStringLiteral(
      "INSERT INTO 委入單明細 (編號, 項次, 品號, 規格, 加工種類, 數量, 單位, 單價, 小計) VALUES ('R7', 1, 'A', ' 10mm ', '電鍍', 4, '個', 10, 40)"));
  session.gConnAddDoc->execute(QStringLiteral("UPDATE 託工單明細 SET 單號1 = '委入R7' WHERE 項次 = 1"));
  frmDEwk* w = open();
  QTimer::singleShot(0, [this] {
    auto* d = qobject_cast<frmDEwkToEI*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->LabMsg->text(), "本託工單已分批拋轉過委入單。");
    d->vendorNoBox->setText(QStringLiteral("F1"));
    d->vendorNameBox->setText(QStringLiteral("加工廠"));
    d->toggleRow(1);
    d->fa->setTextMatrix(1, 6, QStringLiteral("2"));
    QTimer::singleShot(0, [] {
      auto* ask = qobject_cast<documents::MergeOrNewDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(ask, nullptr);
      EXPECT_EQ(ask->fa->TextMatrix(1, documents::MergeOrNewDialog::kTarget), "R7");
      ask->Cmd_Ok->click();
    });
    d->Cmd_Ok->click();
  });
  prompter->queue(Answer::Ok);  // convert again
  prompter->queue(Answer::No);  // do not open the receipt window
  prompter->clear();
  w->Command2->click();
  ASSERT_FALSE(prompter->shown.empty());
  EXPECT_EQ(prompter->shown.front().text, "本託工單單已分批轉委外入庫單，編號：R7,，\r確定重新再轉一次嗎？");
  EXPECT_EQ(prompter->shown.front().title, "已轉委外入庫單");
  EXPECT_EQ(prompter->shown.front().buttons, platform::Buttons::OkCancel);
  // A conversion of chosen lines names each receipt followed by a line break.
  EXPECT_EQ(prompter->last().text, "拋轉委入單，單號：R7\r\n完成！\r\n請問是否自動開啟委入單？");
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 編號, 數量, 小計 FROM 委入單明細"), "R7 6 60");
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 合計, 稅金, 總計 FROM 委入單"), "60 3 63");
  EXPECT_EQ(rows(&Session::gConnAddDoc, "SELECT 已交量, 單號1 FROM 託工單明細 WHERE 項次 = 1"), "6 委入R7");
  unregisterWindow(QStringLiteral("frmDEwkToEIAsk"));
  unregisterWindow(QStringLiteral("frmDEntImpToDvrAsk"));
}

TEST_F(ReceiptCommandTest, AWorkOrderWithoutLinesIsNotConverted) {
  session.gConnAddDoc->execute(QStringLiteral("DELETE FROM 託工單明細"));
  frmDEwk* w = open();
  bool shown = false;
  w->receiptDialog = [&](QWidget*, int) -> std::optional<ReceiptRunChoice> {
    shown = true;
    return std::nullopt;
  };
  w->Command2->click();
  EXPECT_EQ(prompter->last().text, "本託工單尚未輸入明細，無法執行拋轉作業！");
  EXPECT_EQ(prompter->last().title, "無法拋轉");
  EXPECT_FALSE(shown);
}

}  // namespace
}  // namespace ganu::production::workorders::test
