// The requisition window: its totals under the purchase tax rate, a requisition keyed in by keyboard alone, what a
// save stores (the crossed date columns, Nu, the stamp), the goods receipts' marks kept through an edit, the line
// rules that differ from the trade documents, and a failure at every write of a save and a delete.
#include "ganu/purchase/requisitions/frmDCmp.h"

#include <QApplication>
#include <QButtonGroup>
#include <QPushButton>
#include <QTimer>
#include <QTabWidget>
#include <QToolButton>

#include "ganu/core/Dates.h"
#include "ganu/core/Pickers.h"
#include "ganu/dialogs/DialogInputs.h"
#include "ganu/dialogs/frmDate.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/purchase/HeaderBoxes.h"
#include "tests/ganu/purchase/requisitions/RequisitionFixture.h"
#include "tests/support/KeyInput.h"
#include <QTabBar>

namespace ganu::purchase::requisitions::reqtest {
namespace {

using namespace ganu::test;  // the keyboard helpers
using platform::Answer;
using records::RecordMode;

TEST_F(RequisitionTest, TotalsFollowTheTaxModeAndTheAmountFormatAtThePurchaseRate) {
  struct Case {
    int taxMode;
    const char* format;
    std::vector<double> amounts;
    const char* subtotal;
    const char* tax;
    const char* total;
  };
  const Case cases[] = {
      {0, "0", {600, 400}, "1000", "0", "1000"},
      {1, "0", {600, 400}, "952", "48", "1000"},
      {2, "0", {600, 400}, "1000", "50", "1050"},
      {2, "0", {333}, "333", "17", "350"},
      {2, "0.00", {333}, "333.00", "16.65", "349.65"},
      {1, "0", {100.5}, "96", "5", "101"},
      {0, "0", {}, "0", "0", "0"},
      {1, "0", {}, "0", "0", "0"},
      {2, "0", {}, "0", "0", "0"},
  };
  frmDCmp* w = newRequisition({});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.taxMode << " " << c.format << " " << c.amounts.size());
    session.gAmtFmt = QString::fromUtf8(c.format);
    std::vector<Line> lines;
    for (double amount : c.amounts) lines.push_back({QStringLiteral("A"), 1, amount});
    putLines(w, lines);
    w->Op[size_t(c.taxMode)]->click();
    EXPECT_EQ(ganu::test::box(*w, "合計")->text().toStdString(), c.subtotal);
    EXPECT_EQ(ganu::test::box(*w, "稅金")->text().toStdString(), c.tax);
    EXPECT_EQ(ganu::test::box(*w, "總計")->text().toStdString(), c.total);
  }
}

// A new user keys a whole requisition in without the mouse: every key goes to the control that has the focus. New
// puts the focus on the first box to fill (the date after the drawn number), the Enter path crosses the three
// pages, each coming to the front with its box, and ends in the lines. A line's lookup stops at 用途; Enter then
// walks through every column shown to 單號 (the print mark and the stored row behind it are no stops).
TEST_F(RequisitionTest, AWholeRequisitionIsKeyedInByKeyboardAlone) {
  frmDCmp* w = open();
  ganu::test::Keyboard keys(w->fa);
  keys.press(Qt::Key_A, Qt::AltModifier);  // Alt + A: new
  ASSERT_EQ(w->mode(), RecordMode::Adding);
  EXPECT_EQ(ganu::test::box(*w, "編號")->text(), "1130115001");
  EXPECT_EQ(ganu::test::box(*w, "製單員")->text(), session.gUserName);
  EXPECT_EQ(ganu::test::box(*w, "對帳單號")->text(), "未入帳");
  EXPECT_EQ(ganu::test::box(*w, "匯率")->text(), "1");
  ASSERT_EQ(focused(), w->MBox_Imp[0]);
  keys.enter();
  EXPECT_EQ(focused(), ganu::test::box(*w, "製單員"));
  keys.enter();
  EXPECT_EQ(focused(), ganu::test::box(*w, "請購備註"));
  keys.type(QStringLiteral("急用"));
  keys.enter();
  EXPECT_EQ(w->SSTab1->currentIndex(), 2);
  EXPECT_EQ(focused(), ganu::test::box(*w, "檢驗說明"));
  keys.type(QStringLiteral("抽驗"));
  keys.enter();
  EXPECT_EQ(w->SSTab1->currentIndex(), 0);
  EXPECT_EQ(focused(), w->MBox_Imp[1]);
  keys.enter();
  EXPECT_EQ(w->SSTab1->currentIndex(), 1);
  EXPECT_EQ(focused(), ganu::test::box(*w, "採購備註"));
  keys.type(QStringLiteral("比三家"));
  keys.enter();
  EXPECT_EQ(focused(), ganu::test::box(*w, "對帳單號"));
  keys.enter();
  ASSERT_EQ(focused(), w->fa);
  ASSERT_EQ(keys.cell(), "1,1");
  const char* codes[] = {"A", "B"};
  for (int i = 0; i < 2; ++i) {
    const int row = i + 1;
    ganu::test::keyLine(keys, QString::fromUtf8(codes[i]),
                        {{frmDCmp::kUse, QStringLiteral("test")}, {frmDCmp::kQuantity, QString::number(row * 10)},
                         {frmDCmp::kUnit}, {frmDCmp::kPrice}, {frmDCmp::kAmount}, {frmDCmp::kDelivered},
                         {frmDCmp::kSupplier}, {frmDCmp::kNote, QStringLiteral("備")}, {frmDCmp::kMarks}},
                        row);
    EXPECT_EQ(w->fa->TextMatrix(row, frmDCmp::kName), QString::fromUtf8(codes[i]) + "名");
    EXPECT_EQ(w->fa->TextMatrix(row, frmDCmp::kPrice), "40");
    EXPECT_EQ(w->fa->TextMatrix(row, frmDCmp::kAmount), QString::number(row * 400));
  }
  // 400 + 800 = 1200, taxed on top at the purchase rate of 5 %.
  EXPECT_EQ(ganu::test::box(*w, "合計")->text(), "1200");
  EXPECT_EQ(ganu::test::box(*w, "稅金")->text(), "60");
  EXPECT_EQ(ganu::test::box(*w, "總計")->text(), "1260");
  // F4 from any control of the header pages goes to the first line: a person box, the page tabs.
  for (QWidget* from : {static_cast<QWidget*>(w->Txt2[0]), static_cast<QWidget*>(w->SSTab1->tabBar())}) {
    from->setFocus();
    keys.press(Qt::Key_F4);
    EXPECT_EQ(focused(), w->fa);
    EXPECT_EQ(keys.cell(), "1,1");
  }
  keys.press(Qt::Key_I, Qt::AltModifier);  // Alt + I: save
  ASSERT_EQ(w->mode(), RecordMode::Browse) << prompter->last().text.toStdString();
  EXPECT_EQ(rows("SELECT 項次, 品號, 用途, 數量, 單位, 單價, 小計, 明細備註 FROM 請採單明細 ORDER BY 項次"),
            "1 A test 10 個 40 400 備|2 B test 20 個 40 800 備");
  EXPECT_EQ(rows("SELECT 編號, 製單員, 請購備註, 採購備註, 檢驗說明, 對帳單號, 總計, 匯率, Nu FROM 請採單"),
            "1130115001 王小明 急用 比三家 抽驗 未入帳 1260 1 10");
}

// With typed numbers the number box is the first box, and Enter goes from it to the document date.
TEST_F(RequisitionTest, ATypedNumberLeadsToTheDateByEnter) {
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("DCmpANum"), QStringLiteral("0"));
  frmDCmp* w = open();
  ganu::test::Keyboard keys(w->fa);
  keys.press(Qt::Key_A, Qt::AltModifier);
  ASSERT_EQ(focused(), ganu::test::box(*w, "編號"));
  keys.type(QStringLiteral("R7"));
  keys.enter();
  EXPECT_EQ(focused(), w->MBox_Imp[0]);
}

TEST_F(RequisitionTest, ASaveStoresEachDateBoxInItsColumnAndShowsItBackInTheSameBox) {
  frmDCmp* w = newRequisition({{QStringLiteral("A"), 2, 10}});
  for (int i = 0; i < 8; ++i) w->MBox_Imp[size_t(i)]->setText(LongToDateStr(20240201 + i));
  w->MBox_Imp[3]->clear();  // an empty box stores 0
  w->Chk[1]->setChecked(true);
  w->Op[2]->click();
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(browsing(w));
  // 預計進貨日 holds the purchase's approval date (核准日期, box 5), 採核日期 the expected receipt date (box 6).
  EXPECT_EQ(rows("SELECT 日期, 請購日期, 預計需求日, 請核日期, 採購日期, 預計進貨日, 採核日期, 驗收日期 FROM 請採單"),
            "20240201 20240202 20240203 0 20240205 20240206 20240207 20240208");
  EXPECT_EQ(rows("SELECT 整批驗收, 比議價表, 稅金種類, 對帳單號, 匯率 FROM 請採單"), "1 0 2 未入帳 1");
  w->RunToolbarKey(keys::New);
  w->RunToolbarKey(keys::Cancel);
  EXPECT_EQ(w->MBox_Imp[5]->text(), LongToDateStr(20240206));
  EXPECT_EQ(w->MBox_Imp[6]->text(), LongToDateStr(20240207));
  EXPECT_EQ(DateStrToLong(w->MBox_Imp[3]->text()), 0);
  EXPECT_TRUE(w->Op[2]->isChecked());
  EXPECT_TRUE(w->Chk[1]->isChecked());
}

TEST_F(RequisitionTest, EverySaveWritesNuFromTheNumberingInForceAndATypedNumberIsCheckedForDuplicates) {
  storeRequisition(QStringLiteral("R1"), {{QStringLiteral("A")}});
  // An older requisition with a typed number, edited while numbering is automatic: Nu becomes 7 + 3.
  frmDCmp* w = open();
  w->RunToolbarKey(keys::Edit);
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(browsing(w));
  EXPECT_EQ(rows("SELECT 編號, Nu FROM 請採單"), "R1 10");
  closeWindows();
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("DCmpANum"), QStringLiteral("0"));
  w = newRequisition({{QStringLiteral("A"), 1, 1}});
  EXPECT_FALSE(ganu::test::box(*w, "編號")->isReadOnly());
  ganu::test::box(*w, "編號")->setText(QStringLiteral("r1"));
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(prompter->last().text, "編號重複，請重新輸入！");
  EXPECT_EQ(w->mode(), RecordMode::Adding);
  ganu::test::box(*w, "編號")->setText(QStringLiteral("R2"));
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(browsing(w));
  EXPECT_EQ(rows("SELECT 編號, Nu FROM 請採單 ORDER BY 編號"), "R1 10|R2 0");
}

// What goods receipts write into the lines survives the requisition's own save: a rounded 已交量 keeps its
// stored value, and marks written while the requisition is being edited are kept; a value the user changes is
// stored as typed.
TEST_F(RequisitionTest, AGoodsReceiptsMarksOnALineSurviveAnEditAndSaveOfTheRequisition) {
  storeRequisition(QStringLiteral("R1"), {{QStringLiteral("A"), 40, 12.4, QStringLiteral("分進貨G1")},
                                          {QStringLiteral("B"), 10, 0, QString()},
                                          {QStringLiteral("C"), 5, 2, QStringLiteral("分進貨G1")}});
  frmDCmp* w = open();
  EXPECT_EQ(w->fa->TextMatrix(1, frmDCmp::kDelivered), "12");
  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(w->mode(), RecordMode::Editing);
  // A goods receipt saved on another workstation while the requisition is open takes line B.
  session.gConnAddDoc->execute(
      QStringLiteral("UPDATE 請採單明細 SET 已交量 = 10, 單號 = '進貨G2' WHERE 編號 = 'R1' AND 品號 = 'B'"));
  // The user changes line A's note, inserts a line above B (moving B down) and types line C's delivered quantity.
  w->fa->setTextMatrix(1, frmDCmp::kNote, QStringLiteral("改備註"));
  w->fa->select(2, frmDCmp::kCode);
  pressKey(w->fa, Qt::Key_F8);
  w->fa->setTextMatrix(2, frmDCmp::kCode, QStringLiteral("D"));
  w->fa->select(4, frmDCmp::kDelivered);
  typeCell(w->fa, QStringLiteral("3"));
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(browsing(w));
  EXPECT_EQ(rows("SELECT 項次, 品號, 已交量, 單號, 明細備註 FROM 請採單明細 ORDER BY 項次"),
            "1 A 12.4 分進貨G1 改備註|2 D 0  |3 B 10 進貨G2 |4 C 3 分進貨G1 ");
}

TEST_F(RequisitionTest, AStampedRequisitionWithReceivedLinesCanBeEditedAndDeletedAndItsLinesGoWithIt) {
  storeRequisition(QStringLiteral("R1"), {{QStringLiteral("A"), 10, 10, QStringLiteral("進貨G1")}});
  storeRequisition(QStringLiteral("R2"), {{QStringLiteral("B")}});
  session.gConnAddDoc->execute(QStringLiteral("UPDATE 請採單 SET 對帳單號 = 'S001' WHERE 編號 = 'R1'"));
  frmDCmp* w = open();
  w->RunToolbarKey(keys::First);
  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(w->mode(), RecordMode::Editing);
  EXPECT_TRUE(ganu::test::box(*w, "對帳單號")->isReadOnly());  // the stamp is never typed
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(browsing(w));
  EXPECT_EQ(rows("SELECT 對帳單號 FROM 請採單 WHERE 編號 = 'R1'"), "S001");
  prompter->answers.push_back(Answer::Yes);
  w->RunToolbarKey(keys::Delete);
  EXPECT_EQ(prompter->last().text, "確定要刪除請採單嗎?");
  EXPECT_EQ(rows("SELECT 編號 FROM 請採單"), "R2");
  EXPECT_EQ(rows("SELECT 編號, 品號 FROM 請採單明細"), "R2 B");
}

TEST_F(RequisitionTest, TheLinesFollowTheirOwnRules) {
  struct RecordingPicker : ProductPicker {
    QString kind, partner;
    int shown = 0;
    QString startMe() const override { return kind; }
    void setCaller(const QString& k, const QString& p) override { kind = k, partner = p; }
    void showFiltered(const ProductTextFilter&) override { ++shown; }
  };
  auto picker = std::make_shared<RecordingPicker>();
  const std::shared_ptr<ProductPicker> previous = std::exchange(pickers().productPicker, picker);
  documents::DocumentDialogs d;
  d.pickPhrase = [](QWidget*) { return QStringLiteral("急件"); };
  d.pickPartner = [](QWidget*, const QString& table) {
    EXPECT_EQ(table, "廠商");
    return std::optional<documents::CodeAndName>({QStringLiteral("F1"), QStringLiteral("乙零件有限公司")});
  };
  documents::setDocumentDialogs(d);
  frmDCmp* w = newRequisition({{QStringLiteral("A"), 2, 10}, {QStringLiteral("B"), 1, 5}});
  ganu::test::box(*w, "製單員")->setText(QStringLiteral("王小明"));
  grid::FlexGrid* fa = w->fa;

  // The picker lists every product: the maker's name is no supplier to filter by.
  fa->select(3, frmDCmp::kCode);
  pressKey(fa, Qt::Key_F3);
  EXPECT_EQ(picker->shown, 1);
  EXPECT_EQ(picker->kind, "請採");
  EXPECT_EQ(picker->partner, "");

  // The phrase keys serve the visible note column.
  fa->select(1, frmDCmp::kNote);
  fa->setFocus();
  ASSERT_TRUE(fa->EditCell());
  pressKey(focused(), Qt::Key_F5);
  pressKey(focused(), Qt::Key_Return);
  EXPECT_EQ(fa->TextMatrix(1, frmDCmp::kNote), "急件");

  // After 單號, the last visible column, the next line's code follows; the print mark is never reached.
  fa->select(1, frmDCmp::kMarks);
  typeCell(fa, QStringLiteral("x"));
  EXPECT_EQ(fa->Row(), 2);
  EXPECT_EQ(fa->Col(), frmDCmp::kCode);

  // 已交量 takes the quantity format and the cursor stays.
  fa->select(1, frmDCmp::kDelivered);
  typeCell(fa, QStringLiteral("2.6"));
  EXPECT_EQ(fa->TextMatrix(1, frmDCmp::kDelivered), "3");
  EXPECT_EQ(fa->Col(), frmDCmp::kDelivered);

  // F7 copies 規格 and 用途 with the product, not the receipt columns.
  fa->setTextMatrix(2, frmDCmp::kSpec, QStringLiteral("10mm"));
  fa->setTextMatrix(2, frmDCmp::kUse, QStringLiteral("維修"));
  fa->setTextMatrix(2, frmDCmp::kSupplier, QStringLiteral("乙零件"));
  fa->select(3, frmDCmp::kCode);
  pressKey(fa, Qt::Key_F7);
  EXPECT_EQ(fa->TextMatrix(3, frmDCmp::kSpec), "10mm");
  EXPECT_EQ(fa->TextMatrix(3, frmDCmp::kUse), "維修");
  EXPECT_EQ(fa->TextMatrix(3, frmDCmp::kQuantity), "0");
  EXPECT_EQ(fa->TextMatrix(3, frmDCmp::kSupplier), "");
  EXPECT_EQ(fa->Rows(), 5);

  // The supplier cell's button writes the supplier's short name.
  w->pickLineSupplier(3);
  EXPECT_EQ(fa->TextMatrix(3, frmDCmp::kSupplier), "乙零件");
  pickers().productPicker = previous;
}

TEST_F(RequisitionTest, ACurrencyChosenRepricesTheLinesAndF9MakesTheSalesTaxLine) {
  session.gConnOther->execute(QStringLiteral("INSERT INTO 匯率表 (日期, 幣別, 匯率) VALUES ('2024-01-10', 'US$', 30)"));
  frmDCmp* w = newRequisition({{QStringLiteral("A"), 2, 3000}, {QStringLiteral("B"), 1, 0}});
  grid::FlexGrid* fa = w->fa;
  // NT$ (rate 1) to US$ at 30, answered Yes: a price of 3000 becomes 100, a price of 0 stays.
  prompter->answers.push_back(Answer::Yes);
  w->Comb[1]->setCurrentIndex(1);
  w->Comb[1]->activated(1);  // chosen from the list
  EXPECT_EQ(prompter->last().text, "匯率變更是否修正明細的[單價]欄位？");
  EXPECT_EQ(ganu::test::box(*w, "匯率")->text(), "30");
  EXPECT_EQ(fa->TextMatrix(1, frmDCmp::kPrice), "100");
  EXPECT_EQ(fa->TextMatrix(1, frmDCmp::kAmount), "200");
  EXPECT_EQ(fa->TextMatrix(2, frmDCmp::kPrice), "0");
  EXPECT_EQ(ganu::test::box(*w, "總計")->text(), "210");
  // F9 on the entry row: the sales-tax line, its price next, the totals unchanged until the amount is typed.
  fa->select(3, frmDCmp::kCode);
  pressKey(fa, Qt::Key_F9);
  EXPECT_EQ(fa->TextMatrix(3, frmDCmp::kCode) + fa->TextMatrix(3, frmDCmp::kName) + fa->TextMatrix(3, frmDCmp::kQuantity) +
                fa->TextMatrix(3, frmDCmp::kUnit),
            "SalesTax營業稅1-");
  EXPECT_EQ(fa->Col(), frmDCmp::kPrice);
  EXPECT_EQ(fa->Rows(), 5);
  typeCell(fa, QStringLiteral("10"));
  EXPECT_EQ(fa->TextMatrix(3, frmDCmp::kAmount), "10");
  EXPECT_EQ(ganu::test::box(*w, "合計")->text(), "210");
}

// The date picker closed by its close box leaves the box as it is, also after an earlier pick in the same window.
TEST_F(RequisitionTest, TheDatePickersCloseBoxWritesNothing) {
  documents::DocumentDialogs d;
  d.pickDate = dialogs::askDate;
  documents::setDocumentDialogs(d);
  const auto answer = [](const std::function<void(dialogs::frmDate&)>& act) {
    QTimer::singleShot(0, [act] {
      auto* picker = qobject_cast<dialogs::frmDate*>(QApplication::activeModalWidget());
      ASSERT_NE(picker, nullptr) << "the date picker did not open";
      act(*picker);
      if (picker->isVisible()) picker->reject();
    });
  };
  frmDCmp* w = newRequisition({});
  answer([](dialogs::frmDate& picker) {
    picker.MaskEdBox1->selectAll();
    picker.MaskEdBox1->del();
    picker.MaskEdBox1->setText(LongToDateStr(20240320));
    picker.Command1->click();
  });
  w->Cmd_Date[6]->click();
  EXPECT_EQ(w->MBox_Imp[6]->text(), LongToDateStr(20240320));
  w->MBox_Imp[6]->setText(LongToDateStr(20240401));
  answer([](dialogs::frmDate& picker) { picker.close(); });
  w->Cmd_Date[6]->click();
  EXPECT_EQ(w->MBox_Imp[6]->text(), LongToDateStr(20240401));
}

TEST_F(RequisitionTest, TheStaffAndDepartmentPickersWriteOnlyWhatWasChosen) {
  documents::DocumentDialogs d;
  d.pickStaff = [](QWidget*) {
    return std::optional<documents::CodeAndName>({QStringLiteral("林採購"), QStringLiteral("採購部")});
  };
  d.pickDepartment = [](QWidget*) { return std::optional<QString>(); };
  documents::setDocumentDialogs(d);
  frmDCmp* w = newRequisition({});
  // The purchaser's button writes name and department; the approver's the name only; a cancelled department
  // picker nothing.
  w->Cmd_User[1]->click();
  w->Cmd_User4[1]->click();
  w->Cmd_Part[2]->click();
  EXPECT_EQ(w->Txt2[1]->text(), "林採購");
  EXPECT_EQ(w->Txt3[1]->text(), "採購部");
  EXPECT_EQ(w->Txt4[1]->text(), "林採購");
  EXPECT_EQ(w->Txt3[2]->text(), "");
}

TEST_F(RequisitionTest, AFailureAtEveryWriteOfASaveOrADeleteLeavesTheStateBeforeAndTheRetryStoresOnce) {
  ConnectionMember file = &Session::gConnAddDoc;
  storeRequisition(QStringLiteral("R1"), {{QStringLiteral("A"), 5, 1.4, QStringLiteral("分進貨G1")}});
  installWriteCounters({{file, {"請採單", "請採單明細"}}});
  const auto state = [this] {
    return rows("SELECT 編號, 總計 FROM 請採單 ORDER BY 編號") + "\n" +
           rows("SELECT 編號, 項次, 品號, 已交量, 單號 FROM 請採單明細 ORDER BY 編號, 項次");
  };
  // A new requisition of three lines: the header row and three line rows, each refused once.
  frmDCmp* w = newRequisition({{QStringLiteral("A"), 1, 10}, {QStringLiteral("B"), 2, 10}, {QStringLiteral("C"), 3, 10}});
  const auto save = [&] {
    w->RunToolbarKey(keys::Save);
    return browsing(w);
  };
  EXPECT_EQ(failEachWriteInTurn(file, save, state), 5);
  EXPECT_EQ(rows("SELECT COUNT(*) FROM 請採單明細 WHERE 編號 = '1130115001'"), "3");
  closeWindows();
  // The edit of R1 with nothing changed: its header and its line rewritten, the receipt's marks as stored.
  const std::string added = state();
  w = open();
  w->RunToolbarKey(keys::First);
  w->RunToolbarKey(keys::Edit);
  EXPECT_GT(failEachWriteInTurn(file, save, state), 2);
  EXPECT_EQ(state(), added);
  // The delete of R1: its header row and its line.
  w->RunToolbarKey(keys::First);
  const auto remove = [&] {
    prompter->answers.push_back(Answer::Yes);
    w->RunToolbarKey(keys::Delete);
    return state() != added;
  };
  EXPECT_GT(failEachWriteInTurn(file, remove, state), 1);
  EXPECT_EQ(state(), "1130115001 63\n1130115001 1 A 0 |1130115001 2 B 0 |1130115001 3 C 0 ");
}

TEST_F(RequisitionTest, AnEmptyTableOpensWithoutDataAndNewFillsTheDefaults) {
  frmDCmp* w = open();
  EXPECT_EQ(w->statusText(1), "資料錄: 0/0");
  EXPECT_EQ(w->statusText(2), "無資料");
  EXPECT_EQ(w->windowTitle(), "請採購管理 - 無資料 [王小明]");
  EXPECT_FALSE(w->Budget->isEnabled());
  EXPECT_EQ(w->Budget->count(), 3);
  EXPECT_EQ(w->Comb[0]->itemText(0), "現金");  // 付款方式
  EXPECT_EQ(w->Comb[1]->itemText(0), "NT$");   // 幣別
  w->RunToolbarKey(keys::New);
  EXPECT_EQ(w->statusText(1), "資料錄: 1/1");
  EXPECT_TRUE(w->Budget->isEnabled());
  EXPECT_TRUE(ganu::test::box(*w, "編號")->isReadOnly());  // numbered automatically
  EXPECT_EQ(ganu::test::box(*w, "編號")->text(), "1130115001");
  EXPECT_EQ(w->Comb[1]->currentText(), "NT$");
  EXPECT_EQ(w->Budget->currentText(), "");
  for (QCheckBox* box : w->Chk) EXPECT_FALSE(box->isChecked());
  for (QLineEdit* box : w->MBox_Imp) EXPECT_EQ(DateStrToLong(box->text()), 20240115);
  w->RunToolbarKey(keys::Cancel);
  EXPECT_EQ(w->statusText(2), "無資料");
}

}  // namespace
}  // namespace ganu::purchase::requisitions::reqtest
