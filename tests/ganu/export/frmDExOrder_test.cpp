#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <memory>
#include <tuple>

#include "ganu/core/EditLocks.h"
#include "ganu/core/Pickers.h"
#include "ganu/export/orders/frmDExMk.h"
#include "ganu/export/orders/OrderKinds.h"
#include "ganu/export/orders/OrderToMk.h"
#include "ganu/export/orders/frmDExOrderCMk.h"
#include "ganu/export/orders/frmDExOrderCMkASK.h"
#include "ganu/export/orders/RptDExMk.h"
#include <QGroupBox>
#include "ganu/export/orders/frmDExOrder.h"
#include "tests/ganu/export/ExportFixture.h"

namespace ganu::exporting::test {
namespace {

using ExportOrderTest = ExportWindowTest<frmDExOrder>;
using ExportMkTest = ExportWindowTest<frmDExMk>;

// The captions of the window's labels.
QStringList labelTexts(const QWidget* w) {
  QStringList texts;
  for (const QLabel* label : w->findChildren<QLabel*>()) texts << label->text();
  return texts;
}

// --- Export order: save, delete, cancel ----------------------------------------------------------------------------

TEST_F(ExportOrderTest, ASaveAndADeleteRunWholeOrNotAtAllAndTheDeleteClearsOnlyTheQuotationThatNamesTheOrder) {
  installWriteCounters({{&Session::gConnExport, {"出訂單", "出訂單明細", "出報單"}}});
  const auto state = [this] { return orders() + "\n" + quotes(); };
  frmDExOrder* w = newQuote(outline());
  box(w, "批轉單號")->setText(QStringLiteral("報Q2"));
  box(w, "佣金")->setText(QStringLiteral("5%"));
  EXPECT_EQ(saveFailingEachWrite(w, state), 7);
  failAt(&Session::gConnExport, 0);
  const QString number = box(w, "編號")->text();
  EXPECT_EQ(rows(&Session::gConnExport, "SELECT 項次, 類型, 品號, 品名2, 數量, 小計 FROM 出訂單明細 ORDER BY 項次"),
            "1 B  Hardware 0 0|2 A A Screw 10 25|3 H  Stainless 0 0|4 H  M6 0 0|5 S  Spares extra 0 0");
  EXPECT_EQ(rows(&Session::gConnExport, "SELECT 佣金, 合計, 批轉單號 FROM 出訂單"), "5% 25 報Q2");
  // Q1 was converted into this order; Q2 merely stands in the order's typed link and names another order.
  storeQuote(QStringLiteral("Q1"), {}, QStringLiteral("訂") + number);
  storeQuote(QStringLiteral("Q2"), {}, QStringLiteral("訂X9"));
  // Refused while another workstation edits the order.
  secondComputer().run([&] { AcquireDocLock(162, number); });
  prompter->queue(Answer::Yes);
  w->RunToolbarKey(keys::Delete);
  EXPECT_EQ(prompter->last().title, "重複使用");
  EXPECT_EQ(rows(&Session::gConnExport, "SELECT COUNT(*) FROM 出訂單"), "1");
  secondComputer().run([&] { ReleaseDocLock(162, number); });
  EXPECT_GT(deleteFailingEachWrite(w, state), 1);
  EXPECT_EQ(rows(&Session::gConnExport, "SELECT 編號, IFNULL(批轉單號, '') FROM 出報單 ORDER BY 編號"), "Q1 |Q2 訂X9");
  EXPECT_EQ(rows(&Session::gConnExport, "SELECT COUNT(*) FROM 出訂單明細"), "0");
  EXPECT_TRUE(lockHolders(162, number).isEmpty());
}

TEST_F(ExportOrderTest, ACorrectedTypedNumberTakesItsLinesAndLockAlongAndNewStartsEmpty) {
  setTrade("ExOrderANum", "0");
  frmDExOrder* w = open();
  w->RunToolbarKey(keys::New);
  box(w, "編號")->setText(QStringLiteral("O1"));
  box(w, "廠商編號")->setText(QStringLiteral("C1"));
  box(w, "廠商名稱")->setText(QStringLiteral("甲公司"));
  box(w, "備註")->setText(QStringLiteral("備註一"));
  box(w, "交貨時間2")->setText(QStringLiteral("30 days"));
  putLines(w, outline());
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(rows(&Session::gConnExport, "SELECT 編號, Nu FROM 出訂單"), "O1 0");
  // 備註 holds the remarks, never the second-language delivery time.
  EXPECT_EQ(rows(&Session::gConnExport, "SELECT 備註, 交貨時間2 FROM 出訂單"), "備註一 30 days");
  w->RunToolbarKey(keys::Edit);
  EXPECT_EQ(lockHolders(162, QStringLiteral("O1")), QStringList{session.gComputerName});
  box(w, "編號")->setText(QStringLiteral("O2"));
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(rows(&Session::gConnExport, "SELECT DISTINCT 編號 FROM 出訂單明細"), "O2");
  EXPECT_EQ(rows(&Session::gConnExport, "SELECT 編號 FROM 出訂單"), "O2");
  EXPECT_TRUE(lockHolders(162, QStringLiteral("O1")).isEmpty());
  EXPECT_TRUE(lockHolders(162, QStringLiteral("O2")).isEmpty());
  // New keeps nothing of the order shown: every header box and the grid start empty.
  w->RunToolbarKey(keys::New);
  for (const char* column : {"編號", "廠商編號", "廠商名稱", "批轉單號", "備註", "佣金"})
    EXPECT_TRUE(box(w, column)->text().isEmpty()) << column;
  EXPECT_EQ(w->fa->Rows(), 2);
  w->RunToolbarKey(keys::Cancel);
  EXPECT_EQ(box(w, "編號")->text(), "O2");
}

TEST_F(ExportOrderTest, QuickFindWhileEditingKeepsTheEditedOrderUnderItsLock) {
  setTrade("ExOrderANum", "0");
  session.gConnExport->execute(QStringLiteral("INSERT INTO 出訂單 (編號, 廠商編號, 廠商名稱, 匯率, 日期) VALUES "
                                              "('O1', 'C1', '甲公司', 32.5, 20240110), ('O2', 'C1', '甲公司', 1, 20240111)"));
  frmDExOrder* w = open();
  EXPECT_EQ(box(w, "編號")->text(), "O2");
  EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("出訂單管理 - 流覽模式 ( O2 )"))) << w->windowTitle().toStdString();
  w->RunToolbarKey(keys::First);
  EXPECT_EQ(box(w, "匯率")->text(), "32.5");
  w->RunToolbarKey(keys::Edit);
  w->TxtFind->setText(QStringLiteral("O2"));
  QTest::keyClick(w->TxtFind, Qt::Key_Return);
  EXPECT_EQ(box(w, "編號")->text(), "O1");
  EXPECT_EQ(w->mode(), records::RecordMode::Editing);
  w->RunToolbarKey(keys::Cancel);
  // Browsing, the quick find shows the order typed.
  w->TxtFind->setText(QStringLiteral("O2"));
  QTest::keyClick(w->TxtFind, Qt::Key_Return);
  EXPECT_EQ(box(w, "編號")->text(), "O2");
}

// The same rule in both windows; the manufacturing order's table as well (its price column stands where the
// order's does, the hidden second-language column before it).
const std::vector<RateCase> kOrderRateCases = {
    {"repriced from 1 to 32", {{"2", "320"}, {"1", "64"}}, 32, Answer::Yes, {"10.00", "2.00"}, "22.00", 32},
    {"declined", {{"2", "320"}}, 32, Answer::No, {"320"}, "640.00", 1},
    {"a rate of 0 converts nothing", {{"2", "320"}}, 0, Answer::Yes, {"320"}, "640.00", 1},
    {"lines without prices count 0", {{"", ""}, {"3", "4"}}, 1, Answer::Yes, {"", "4"}, "12.00", 1},
};

TEST_F(ExportOrderTest, TotalsAndRatesFollowTheTableOfCases) { expectRateCases(kOrderRateCases); }

TEST_F(ExportMkTest, TotalsAndRatesFollowTheTableOfCases) { expectRateCases(kOrderRateCases); }

TEST_F(ExportOrderTest, ARateTypedOverAnEmptyGridLeavesTheAppliedRateAndAnAppliedRateOf0ConvertsNothing) {
  expectTheAppliedRateToStayOverAnEmptyGrid("出訂單");
}

TEST_F(ExportMkTest, ARateTypedOverAnEmptyGridLeavesTheAppliedRateAndAnAppliedRateOf0ConvertsNothing) {
  expectTheAppliedRateToStayOverAnEmptyGrid("製造單");
}

TEST_F(ExportOrderTest, ANewOrderConvertsItsPricesFromTheRateOfTheOrderShownBefore) {
  expectANewDocumentToConvertFromTheRateShownBefore("出訂單");
}

TEST_F(ExportMkTest, ANewOrderConvertsItsPricesFromTheRateOfTheOrderShownBefore) {
  expectANewDocumentToConvertFromTheRateShownBefore("製造單");
}

// The document grids' frozen columns and the outline columns stay in view: 項目 and 類型 on the order, 項目 on the
// manufacturing order.
TEST_F(ExportOrderTest, TheOutlineColumnsStayInViewBesideTheDocumentGridsFrozenOnes) {
  session.gTLockCol = 1;
  EXPECT_EQ(open()->fa->FrozenCols(), 3);
}

TEST_F(ExportMkTest, TheOutlineColumnsStayInViewBesideTheDocumentGridsFrozenOnes) {
  session.gTLockCol = 1;
  EXPECT_EQ(open()->fa->FrozenCols(), 2);
}

TEST_F(ExportOrderTest, TheWindowHasThreeHeaderPagesAndItsCommandsFollowTheMode) {
  frmDExOrder* w = open();
  ASSERT_EQ(w->SSTab1->count(), 3);
  EXPECT_EQ(w->SSTab1->tabText(1), " &2. 交易資料  ");
  EXPECT_EQ(w->SSTab1->tabText(2), "&3. 進階資料");
  EXPECT_EQ(w->Command1->text(), "批轉製造單");
  for (const char* caption : {"報價單號：", "報價日期：", "合    計：", "報價項目：", "佣金：", "預交日期："})
    EXPECT_TRUE(labelTexts(w).contains(QString::fromUtf8(caption))) << caption;
  w->RunToolbarKey(keys::New);
  EXPECT_FALSE(w->Command1->isEnabled());
  EXPECT_TRUE(w->Command3->isEnabled());
  EXPECT_TRUE(w->Command4->isEnabled());
  EXPECT_FALSE(box(w, "佣金")->isReadOnly());
}

// --- The document as a record ----------------------------------------------------------------------------------------

// Each header box is read into the field of its own column (a box read into its neighbour's field fails here), and
// the lines come from the grid by column, the entry row last.
TEST_F(ExportOrderTest, TheRecordReadsEachHeaderColumnIntoItsOwnFieldAndEveryGridRow) {
  frmDExOrder* w = newQuote(outline());
  const std::pair<const char*, QString ExportHeader::*> columns[] = {
      {"編號", &ExportHeader::number},         {"廠商編號", &ExportHeader::customerCode},
      {"廠商名稱", &ExportHeader::customerName}, {"批轉單號", &ExportHeader::link},
      {"製單員", &ExportHeader::maker},         {"業務員", &ExportHeader::salesperson},
      {"部門", &ExportHeader::department},      {"備註", &ExportHeader::remark},
      {"佣金", &ExportHeader::commission},      {"報價項目", &ExportHeader::items},
      {"報價項目2", &ExportHeader::items2},     {"交貨條件", &ExportHeader::delivery},
      {"交貨條件2", &ExportHeader::delivery2},  {"付款條件", &ExportHeader::payment},
      {"付款條件2", &ExportHeader::payment2},   {"其他事項", &ExportHeader::other},
      {"其他事項2", &ExportHeader::other2},     {"交貨時間", &ExportHeader::deliveryTime},
      {"交貨時間2", &ExportHeader::deliveryTime2}, {"有效期限", &ExportHeader::validity},
      {"有效期限2", &ExportHeader::validity2}};
  for (const auto& [column, field] : columns) box(w, column)->setText(QStringLiteral("值") + QString::fromUtf8(column));
  const ExportRecord r = w->record();
  for (const auto& [column, field] : columns) EXPECT_EQ(r.header.*field, QStringLiteral("值") + QString::fromUtf8(column)) << column;
  // Columns only the manufacturing order holds stay empty.
  EXPECT_TRUE(r.header.place.isEmpty());
  EXPECT_TRUE(r.header.power[0].isEmpty());
  ASSERT_EQ(r.lines.size(), outline().size() + 1);
  EXPECT_EQ(r.lines[1].name, "螺絲");
  EXPECT_EQ(r.lines[1].name2, "Screw");
  EXPECT_EQ(r.lines[1].quantity, "10");
  EXPECT_EQ(r.lines[1].unit, "個");
  EXPECT_DOUBLE_EQ(r.lines[1].price, 2.5);
  EXPECT_DOUBLE_EQ(r.lines[1].amount, 25);
  EXPECT_TRUE(r.lines.back().type.isEmpty());
  w->RunToolbarKey(keys::Cancel);
}

// --- Manufacturing order ---------------------------------------------------------------------------------------------

TEST_F(ExportMkTest, TheManufacturingOrderStoresItsPowerSupplyAndLinesWithoutASecondLanguage) {
  setTrade("ExMkANum", "2");
  session.gConnExport->execute(QStringLiteral("INSERT INTO 設定 VALUES ('ExMkANumTxt', 'M'), ('ExMkANumS', '3')"));
  frmDExMk* w = newQuote(outline());
  EXPECT_EQ(box(w, "編號")->text(), "M001");
  EXPECT_TRUE(w->fa->ColHidden(kName2));
  const char* columns[] = {"交貨地點", "其他事項", "版次", "佣金", "交貨條件", "電壓", "Hz", "相", "線"};
  const char* values[] = {"基隆", "急件", "A1", "3%", "FOB", "220", "60", "3", "4"};
  for (int i = 0; i < 9; ++i) box(w, columns[i])->setText(QString::fromUtf8(values[i]));
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(browsing(w));
  EXPECT_EQ(rows(&Session::gConnExport, "SELECT 編號, 交貨地點, 其他事項, 版次, 佣金, 交貨條件, 電壓, Hz, 相, 線, 合計, Nu FROM 製造單"),
            "M001 基隆 急件 A1 3% FOB 220 60 3 4 25 4");
  EXPECT_EQ(rows(&Session::gConnExport, "SELECT 項次, 類型, 品名, 數量, 單價 FROM 製造單明細 ORDER BY 項次"),
            "1 B 五金 0 0|2 A 螺絲 10 2.5|3 H 不鏽鋼 0 0|4 H M6 0 0|5 S 備品另計 0 0");
  // Shown again: the stored values, and no second-language text in the grid.
  w->RunToolbarKey(keys::New);
  for (const char* column : columns) EXPECT_TRUE(box(w, column)->text().isEmpty()) << column;
  w->RunToolbarKey(keys::Cancel);
  EXPECT_EQ(box(w, "電壓")->text(), "220");
  EXPECT_EQ(w->fa->TextMatrix(2, kName), "螺絲");
  EXPECT_TRUE(w->fa->TextMatrix(2, kName2).isEmpty());
  EXPECT_EQ(w->SSTab1->count(), 2);
  EXPECT_EQ(w->Command1, nullptr);
  const QStringList captions = labelTexts(w);
  for (const char* caption : {"訂單編號：", "報價日期：", "預交日期：", "合計：", "電源："})
    EXPECT_TRUE(captions.contains(QString::fromUtf8(caption))) << caption;
  EXPECT_FALSE(captions.contains(QStringLiteral("合    計：")));
}

}  // namespace
}  // namespace ganu::exporting::test

namespace ganu::exporting::test {
namespace {

using ExportOrderSettingsTest = ExportWindowTest<frmDExOrder>;

TEST_F(ExportOrderSettingsTest, TheSettingsDialogsInsertTheirRowsStoreTheirKeysAndTheWindowNumbersByThem) {
  std::unique_ptr<ExportSettingsDialog> d(newExportOrderSettings());
  EXPECT_EQ(d->windowTitle(), "出口訂單設定");
  EXPECT_TRUE(d->Option1[1]->isChecked());
  EXPECT_EQ(d->Txt->text(), "C");
  EXPECT_EQ(d->Text7->text(), "4");
  EXPECT_EQ(rows(&Session::gConnExport, "SELECT 名稱, 值 FROM 設定 ORDER BY 名稱"), "ExOdANumS 4|ExOdANumTxt C");
  // The arrows keep the digits within 3 to 9; a row height below 200 is stored as 200.
  for (const auto& [typed, step, after] : std::vector<std::tuple<const char*, int, const char*>>{
           {"9", 1, "9"}, {"3", -1, "3"}, {"12", 1, "12"}, {"12", -1, "11"}, {"4", 1, "5"}}) {
    d->Text7->setText(QString::fromUtf8(typed));
    d->stepDigits(step);
    EXPECT_EQ(d->Text7->text(), after) << typed << step;
  }
  d->Option1[2]->setChecked(true);
  d->Txt->setText(QStringLiteral("EO'"));
  d->Text7->setText(QStringLiteral("3"));
  d->Text1->setText(QStringLiteral("150"));
  d->store();
  EXPECT_EQ(d->Text1->text(), "200");
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("ExOrderLHW"), {}), "200");
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("ExOrderANum"), {}), "2");
  // The window reads them again after its settings dialog: the next order is numbered by the defined prefix.
  frmDExOrder* w = open();
  w->settingsDialog = [](QWidget*) {};
  w->RunToolbarKey(keys::Settings);
  w->RunToolbarKey(keys::New);
  EXPECT_EQ(box(w, "編號")->text(), "EO'001");
  w->RunToolbarKey(keys::Cancel);
  // The manufacturing order's dialog keeps its own rows and keys.
  std::unique_ptr<ExportSettingsDialog> mk(newExportMkSettings());
  EXPECT_EQ(mk->windowTitle(), "製造單設定");
  EXPECT_EQ(rows(&Session::gConnExport, "SELECT COUNT(*) FROM 設定 WHERE 名稱 LIKE 'ExMk%'"), "2");
}

}  // namespace
}  // namespace ganu::exporting::test

// --- Order to manufacturing order ----------------------------------------------------------------------------------

namespace ganu::exporting::test {
namespace {

class OrderToMkTest : public ExportWindowTest<frmDExOrder> {
 protected:
  // The stored order O1 of C1 with the outline lines, a remark on its item line.
  void storeOrder() {
    session.gConnExport->execute(QStringLiteral(
        "INSERT INTO 出訂單 (編號, 廠商編號, 廠商名稱, 製單員, 業務員, 部門, 合計, 匯率, 佣金, 幣別, 日期, 預交日期, 報價項目2) "
        "VALUES ('O1', 'C1', '甲公司', '王小明', '李業務', '外銷', 25, 32.5, '5%', 'US$', 20240110, 20240220, 'Screws')"));
    int n = 0;
    for (const Row& r : outline())
      session.gConnExport->execute(
          QStringLiteral("INSERT INTO 出訂單明細 (編號, 項目, 類型, 品號, 品名, 品名2, 數量, 單位, 單價, 小計, 明細備註, 項次) "
                         "VALUES ('O1',?,?,?,?,?,?,?,?,?,?,?)"),
          {r.item, r.type, r.code, r.name, r.name2, r.quantity.toDouble(), r.unit, r.price.toDouble(),
           r.quantity.toDouble() * r.price.toDouble(), n == 1 ? QStringLiteral("急") : QString(), ++n});
  }
  std::string mks() const {
    return rows(&Session::gConnExport, "SELECT 編號, 批轉單號, 廠商編號, 製單員, 合計, 匯率, 佣金, 幣別, 日期, 預交日期, Nu FROM 製造單 ORDER BY 編號") +
           "\n" + rows(&Session::gConnExport, "SELECT 編號, 項次, 類型, 品名, 數量, 單價, IFNULL(明細備註, '-') FROM 製造單明細 ORDER BY 編號, 項次");
  }
  // The dialog's OK over O1; the number it made ("" for none).
  QString convertOnce(const QString& oldMk, bool overwrite, const QString& typed = {}) {
    frmDExOrderCMk d(QStringLiteral("O1"), oldMk);
    d.Op[overwrite ? 0 : 1]->setChecked(true);
    d.askNumber = [typed](QWidget*) { return typed; };
    d.convert();
    return d.mkNumber();
  }
};

TEST_F(OrderToMkTest, AConversionCopiesTheStoredOrderAndAReconversionOverwritesUnderTheLocksOrAddsANewOne) {
  storeOrder();
  setTrade("ExMkANum", "2");
  session.gConnExport->execute(QStringLiteral("INSERT INTO 設定 VALUES ('ExMkANumTxt', 'MK'), ('ExMkANumS', '3')"));
  {
    frmDExOrderCMk d(QStringLiteral("O1"), {});
    EXPECT_EQ(d.windowTitle(), "訂單拋轉 (共5個)");
    EXPECT_FALSE(d.Frame1->isVisibleTo(&d));
    EXPECT_TRUE(d.fa->ColHidden(kName2));
  }
  EXPECT_EQ(convertOnce({}, false).toStdString(), "MK001");
  EXPECT_EQ(prompter->last().text, "拋轉訂單完成，單號：MK001。");
  EXPECT_EQ(mks(), "MK001 訂O1 C1 王小明 25 32.5 5% US$ 20240110 20240220 5\n"
                   "MK001 1 B 五金 0 0 -|MK001 2 A 螺絲 10 2.5 -|MK001 3 H 不鏽鋼 0 0 -|MK001 4 H M6 0 0 -|MK001 5 S 備品另計 0 0 -");
  EXPECT_EQ(linkedMkNumber(QStringLiteral("O1")), "MK001");
  // The overwrite waits for the manufacturing order another workstation edits; then replaces it whole, in one run.
  installWriteCounters({{&Session::gConnExport, {"製造單", "製造單明細"}}});
  secondComputer().run([] { AcquireDocLock(163, QStringLiteral("MK001")); });
  EXPECT_TRUE(convertOnce(QStringLiteral("MK001"), true).isEmpty());
  EXPECT_EQ(prompter->last().title, "重複使用");
  secondComputer().run([] { ReleaseDocLock(163, QStringLiteral("MK001")); });
  session.gConnExport->execute(QStringLiteral("UPDATE 出訂單明細 SET 數量 = 20 WHERE 類型 = 'A'"));
  const auto state = [this] { return mks(); };
  EXPECT_EQ(failEachWriteInTurn(&Session::gConnExport, [&] { return convertOnce(QStringLiteral("MK001"), true) == "MK001"; }, state,
                                QStringLiteral("錯誤")),
            13);
  failAt(&Session::gConnExport, 0);
  EXPECT_EQ(rows(&Session::gConnExport, "SELECT 編號, Nu FROM 製造單"), "MK001 5");
  EXPECT_EQ(rows(&Session::gConnExport, "SELECT 數量 FROM 製造單明細 WHERE 類型 = 'A'"), "20");
  EXPECT_TRUE(lockHolders(163, QStringLiteral("MK001")).isEmpty());
  // 產生新製造單 keeps the earlier one; so does an overwrite of one whose link names another order since.
  EXPECT_EQ(convertOnce(QStringLiteral("MK001"), false), "MK002");
  session.gConnExport->execute(QStringLiteral("UPDATE 製造單 SET 批轉單號 = '訂O9' WHERE 編號 = 'MK002'"));
  EXPECT_EQ(convertOnce(QStringLiteral("MK002"), true), "MK003");
  EXPECT_EQ(rows(&Session::gConnExport, "SELECT 編號, 批轉單號 FROM 製造單 ORDER BY 編號"), "MK001 訂O1|MK002 訂O9|MK003 訂O1");
  // The option last closed with is offered again.
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("DExOrderCMk1"), {}), "0");
  frmDExOrderCMk again(QStringLiteral("O1"), QStringLiteral("MK003"));
  EXPECT_TRUE(again.Op[0]->isChecked());
  EXPECT_TRUE(again.Frame1->isVisibleTo(&again));
}

TEST_F(OrderToMkTest, TypedNumbersAreAskedAndTheEmptyOrEditedWindowConvertsNothing) {
  setTrade("ExMkANum", "0");
  bool shown = false;
  const auto watch = [&](QWidget*, const QString&, const QString&) -> std::optional<QString> {
    shown = true;
    return std::nullopt;
  };
  {
    // The empty window has no order to convert: nothing is made of blank fields.
    frmDExOrder blank;
    blank.show();
    blank.conversionDialog = watch;
    blank.convertToMk();
    EXPECT_FALSE(shown);
  }
  storeOrder();
  frmDExOrder* w = open();
  w->conversionDialog = watch;
  EXPECT_TRUE(convertOnce({}, false, {}).isEmpty());
  EXPECT_EQ(rows(&Session::gConnExport, "SELECT COUNT(*) FROM 製造單"), "0");
  EXPECT_EQ(convertOnce({}, false, QStringLiteral("M-1")), "M-1");
  EXPECT_EQ(rows(&Session::gConnExport, "SELECT 編號, Nu FROM 製造單"), "M-1 0");
  // The number prompt refuses an empty number and one that exists.
  frmDExOrderCMkASK ask;
  ask.ok();
  EXPECT_EQ(prompter->last().text, "請輸入製造單號！");
  ask.Text1->setText(QStringLiteral("M-1"));
  ask.ok();
  EXPECT_EQ(prompter->last().text, "您所輸入的製造單號：M-1 已存在，請重新輸入！");
  EXPECT_TRUE(ask.pNewMkNum.isEmpty());
  // A shown order converted before asks first; Cancel converts nothing.
  w->RunToolbarKey(keys::First);
  prompter->queue(Answer::Cancel);
  w->convertToMk();
  EXPECT_EQ(prompter->last().text, "本出訂單已拋轉過製造單：M-1，確定重新再批轉？");
  EXPECT_FALSE(shown);
  w->RunToolbarKey(keys::Edit);
  w->convertToMk();
  EXPECT_FALSE(shown);
}

}  // namespace
}  // namespace ganu::exporting::test

// --- Export order print and text ------------------------------------------------------------------------------------

#include "ganu/export/common/RptDExQu.h"
#include "platform/report/Output.h"
#include "tests/support/PdfText.h"

namespace ganu::exporting::test {
namespace {

// The order report always opens as a preview, from which the user prints, whatever print mode the print options
// chose: a direct print (modes 1 and 3) sends nothing to the printer.
TEST_F(ExportOrderTest, EveryPrintModeOpensThePreviewAndSendsNothingToThePrinter) {
  frmDExOrder* w = newQuote(outline());
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), records::RecordMode::Browse);
  platform::SaveSetting(QStringLiteral("PrintSet"), QStringLiteral("Prt1302-1"), QStringLiteral("0"));
  expectEveryPrintModeToPreview([w] { w->RunToolbarKey(keys::Print); });
}

TEST_F(ExportOrderTest, TheOrderPrintsAndWritesItsTextInBothLanguagesUnderItsOwnTitlesAndIndents) {
  setTrade("ExOrderB", "3");
  frmDExOrder* w = newQuote(outline());
  box(w, "編號")->setText(QStringLiteral("O7"));
  box(w, "報價項目")->setText(QStringLiteral("螺絲"));
  box(w, "報價項目2")->setText(QStringLiteral("Screws"));
  struct Case {
    Language language;
    const char* title;
    const char* heading;
    const char* number;
    const char* firstLine;
    const char* textNumber;
    const char* textItems;
  };
  for (const Case& c : {Case{Language::Native, "訂單", "品名規格", "報價單號：O7", "   1.五金", "訂單單號：O7", "品項：Screws"},
                        Case{Language::Second, "Order", "DESCRIPTION", "OurRef.No.O7", "   1.Hardware", "Our Ref. No.: O7",
                             "In reply to your valued inquiry of Screws"}}) {
    const ExportDocument doc = exportDocument(orderPrintKind(), c.language, w->record());
    EXPECT_EQ(doc.title, c.title);
    EXPECT_EQ(exportReportFeed(doc).rows[0][2].toString(), c.firstLine);
    const QString pdf = tempPath(QStringLiteral("order.pdf"));
    report::exportPdf(RptDExQu(doc), pdf);
    const QString shown = ganu::test::pdfText(pdf);
    for (const char* part : {c.title, c.heading, c.number})
      EXPECT_TRUE(shown.contains(QString::fromUtf8(part))) << part << "\n" << shown.toStdString();
    // The text output: the title, and each line in the language chosen only.
    const QStringList text = exportTextLines(doc);
    EXPECT_TRUE(text.join(QLatin1Char('\n')).contains(QString::fromUtf8(c.title)));
    // The text names the order as its own: its number and its second-language items; its item lines are in the
    // language chosen, its outline lines in the second language.
    EXPECT_TRUE(text[2].startsWith(QString::fromUtf8(c.textNumber))) << text[2].toStdString();
    EXPECT_EQ(text[8], QString::fromUtf8(c.textItems));
    EXPECT_TRUE(text.contains(QStringLiteral("        1.Hardware"))) << text.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(text.join(QLatin1Char('\n')).contains(QStringLiteral("螺絲")), c.language == Language::Native);
  }
  w->RunToolbarKey(keys::Cancel);
}

}  // namespace
}  // namespace ganu::exporting::test

// --- Keyboard, write-back, import, screenshots ----------------------------------------------------------------------

#include <QApplication>

#include "tests/support/KeyInput.h"

namespace ganu::exporting::test {
namespace {

using ganu::test::Keyboard;

// Alt+A, the customer looked up, `headerEnters` more Enters to the lines, product A with its specification lines,
// `nameEnters` Enters from 品名 to 數量 and 4 of it, Alt+I.
template <class Window>
void keyDocument(Window* w, int headerEnters, int nameEnters) {
  Keyboard keys(w->fa);
  w->activateWindow();
  QTest::keyClick(w, Qt::Key_A, Qt::AltModifier);
  QApplication::processEvents();
  EXPECT_EQ(ganu::test::focused(), w->MBox_Imp[0]);
  keys.enter();
  keys.type(QStringLiteral("C1"));
  keys.enter();
  EXPECT_EQ(box(w, "廠商名稱")->text(), "甲公司");
  keys.enter(headerEnters);
  EXPECT_EQ(keys.cell(), "1,1");
  keys.enter(2);
  keys.type(QStringLiteral("A"));
  keys.enter();
  EXPECT_EQ(w->fa->TextMatrix(2, kName), "規格一");
  keys.enter(nameEnters);
  EXPECT_EQ(keys.cell(), "1,6");
  keys.type(QStringLiteral("4"));
  keys.enter();
  EXPECT_EQ(box(w, "合計")->text(), "50.00");
  Keyboard::press(Qt::Key_I, Qt::AltModifier);
  EXPECT_EQ(w->mode(), records::RecordMode::Browse);
}

TEST_F(ExportOrderTest, AWholeOrderIsKeyedByKeyboardOnly) {
  // Name, maker, commission, quotation items in both languages: on to the lines; 品名2 lies between 品名 and 數量.
  keyDocument(open(), 5, 2);
  EXPECT_EQ(rows(&Session::gConnExport, "SELECT 項次, 類型, 品號, 品名, 品名2, 數量, 小計 FROM 出訂單明細 ORDER BY 項次"),
            "1 A A A名 AE 4 50|2 H  規格一 Spec 1 0 0|3 H  規格二 Spec 2 0 0");
}

TEST_F(ExportMkTest, AWholeManufacturingOrderIsKeyedByKeyboardOnly) {
  // Name, maker, expected date, link, salesperson: on to the lines; 數量 follows 品名.
  keyDocument(open(), 5, 1);
  EXPECT_EQ(rows(&Session::gConnExport, "SELECT 項次, 類型, 品號, 品名, 數量, 小計 FROM 製造單明細 ORDER BY 項次"),
            "1 A A A名 4 50|2 H  規格一 0 0|3 H  規格二 0 0");
}

// Enter in 品名 goes on to the next column the grid shows: the manufacturing order's 品名2 is hidden for good, the
// order's only while its tick is off. A typed name that finds no product stays where it was typed.
template <class Window>
void expectEnterInTheNameReaches(Window* w, int target) {
  w->activateWindow();
  w->fa->select(1, kName);
  ganu::test::typeCell(w->fa, QStringLiteral("無此品"));
  EXPECT_EQ(w->fa->TextMatrix(1, kName), "無此品");
  EXPECT_EQ(w->fa->Col(), target) << "after an edit";
  w->fa->select(2, kName);
  w->fa->setFocus();
  QTest::keyClick(w->fa, Qt::Key_Return);
  EXPECT_EQ(w->fa->Col(), target) << "on a cell not being edited";
  w->fa->select(2, kCode);
  QTest::keyClick(w->fa, Qt::Key_Return);
  EXPECT_EQ(w->fa->Col(), int(kName));
}

TEST_F(ExportMkTest, EnterInTheNameGoesOnToTheQuantity) {
  frmDExMk* w = newQuote(outline());
  expectEnterInTheNameReaches(w, kQuantity);
  w->RunToolbarKey(keys::Cancel);
}

TEST_F(ExportOrderTest, EnterInTheNameGoesOnToTheSecondNameWhileItIsShown) {
  frmDExOrder* w = newQuote(outline());
  expectEnterInTheNameReaches(w, kName2);
  w->Chk1[2]->setChecked(false);
  ASSERT_TRUE(w->fa->ColHidden(kName2));
  expectEnterInTheNameReaches(w, kQuantity);
  // 品名 hidden too: Enter in 品號 passes both.
  w->Chk1[1]->setChecked(false);
  w->fa->select(2, kCode);
  w->fa->setFocus();
  QTest::keyClick(w->fa, Qt::Key_Return);
  EXPECT_EQ(w->fa->Col(), int(kQuantity));
  w->RunToolbarKey(keys::Cancel);
}

// F3 on a line opens the product picker: on the order side from the outline columns 項目 and 類型, on the quotation
// from 品號 and 品名; only while adding or editing, and only with Sys / AutoKeyF3 on.
struct RecordingPicker : ProductPicker {
  QString kind;
  int shown = 0;
  QString startMe() const override { return kind; }
  void setCaller(const QString& k, const QString&) override { kind = k; }
  void showFiltered(const ProductTextFilter&) override { ++shown; }
};

template <class Window>
void expectF3OpensThePickerFrom(Window* w, const std::vector<int>& pickColumns, const char* kind) {
  auto picker = std::make_shared<RecordingPicker>();
  PickersScope scope(Pickers{picker, pickers().specPicker});
  w->fa->setFocus();
  for (int col : {int(kItem), int(kType), int(kCode), int(kName), int(kQuantity), int(kNote)}) {
    const int before = picker->shown;
    w->fa->select(2, col);
    QTest::keyClick(w->fa, Qt::Key_F3);
    const bool expected = std::find(pickColumns.begin(), pickColumns.end(), col) != pickColumns.end();
    EXPECT_EQ(picker->shown - before, expected ? 1 : 0) << "column " << col;
  }
  EXPECT_EQ(picker->kind, kind);
  // Browsing, or with the key switched off: nothing.
  const int opened = picker->shown;
  w->RunToolbarKey(keys::Cancel);
  w->fa->select(1, pickColumns.front());
  QTest::keyClick(w->fa, Qt::Key_F3);
  EXPECT_EQ(picker->shown, opened);
}

TEST_F(ExportOrderTest, F3OpensTheProductPickerFromTheItemAndTypeColumns) {
  expectF3OpensThePickerFrom(newQuote(outline()), {kItem, kType}, "出訂");
  platform::SaveSetting(QStringLiteral("Sys"), QStringLiteral("AutoKeyF3"), QStringLiteral("0"));
  frmDExOrder* off = open();
  off->RunToolbarKey(keys::New);
  auto picker = std::make_shared<RecordingPicker>();
  PickersScope scope(Pickers{picker, pickers().specPicker});
  off->fa->setFocus();
  off->fa->select(1, kItem);
  QTest::keyClick(off->fa, Qt::Key_F3);
  EXPECT_EQ(picker->shown, 0);
  off->RunToolbarKey(keys::Cancel);
}

TEST_F(ExportMkTest, F3OpensTheProductPickerFromTheItemAndTypeColumns) {
  expectF3OpensThePickerFrom(newQuote(outline()), {kItem, kType}, "製造");
}

TEST_F(ExportQuoteTest, F3OpensTheProductPickerFromTheCodeAndNameColumns) {
  expectF3OpensThePickerFrom(newQuote(outline()), {kCode, kName}, "出報");
}

TEST_F(ExportOrderTest, QuotationItemsAndTheHistoryImportWorkOnlyWhileAddingOrEditing) {
  frmDExOrder* w = newQuote(outline());
  w->fa->setRow(2);
  w->Command4->click();
  EXPECT_EQ(box(w, "報價項目")->text(), "螺絲");
  EXPECT_EQ(box(w, "報價項目2")->text(), "Screw");
  int imports = 0;
  w->importDialog = [&](QWidget*, grid::FlexGrid& target) {
    ++imports;
    target.setTextMatrix(target.Row(), kName, QStringLiteral("匯入"));
  };
  w->Command3->click();
  EXPECT_EQ(imports, 1);
  w->RunToolbarKey(keys::Save);
  EXPECT_FALSE(w->Command3->isEnabled());
  EXPECT_FALSE(w->Command4->isEnabled());
  w->importHistory();
  EXPECT_EQ(imports, 1);
}

TEST_F(ExportOrderTest, Screenshots) {
  frmDExOrder* w = newQuote(outline());
  box(w, "佣金")->setText(QStringLiteral("5%"));
  box(w, "報價項目")->setText(QStringLiteral("螺絲"));
  box(w, "報價項目2")->setText(QStringLiteral("Screws"));
  w->RunToolbarKey(keys::Save);
  frmDExMk mk;
  mk.show();
  QApplication::processEvents();
  const QString folder = qEnvironmentVariable("GANU_SCREENSHOTS");
  for (const auto& [window, name] : {std::pair<QWidget*, const char*>{w, "export-order.png"}, {&mk, "export-manufacturing-order.png"}}) {
    const QImage picture = window->grab().toImage();
    EXPECT_FALSE(picture.isNull());
    if (!folder.isEmpty()) {
      EXPECT_TRUE(picture.save(folder + QLatin1Char('/') + QString::fromUtf8(name), "PNG"));
    }
  }
}

}  // namespace
}  // namespace ganu::exporting::test

// --- Line amounts and the tax line ---------------------------------------------------------------------------------

namespace ganu::exporting::test {
namespace {

// An amount typed by hand: the manufacturing order's own figure, shown in the price format with the cursor left on
// it (as after 單位); the order's amount follows its quantity and price, and the cursor moves on.
TEST_F(ExportMkTest, AnAmountTypedByHandIsFormattedAndKeepsTheCursor) {
  struct Case {
    int col;
    const char* typed;
    const char* shown;
    int cursorAfter;
  };
  frmDExMk* w = newQuote(outline());
  w->activateWindow();
  for (const Case& c : {Case{kAmount, "12.5", "12.50", kAmount}, Case{kUnit, "箱", "箱", kUnit}}) {
    w->fa->setRow(2);
    w->fa->setCol(c.col);
    ganu::test::typeCell(w->fa, QString::fromUtf8(c.typed));
    EXPECT_EQ(w->fa->TextMatrix(2, c.col), c.shown);
    EXPECT_EQ(w->fa->Col(), c.cursorAfter);
  }
  EXPECT_EQ(box(w, "合計")->text(), "12.50");
  w->RunToolbarKey(keys::Cancel);
}

TEST_F(ExportOrderTest, AnAmountTypedIntoAnOrderLineMovesTheCursorOn) {
  frmDExOrder* w = newQuote(outline());
  w->activateWindow();
  w->fa->setRow(2);
  w->fa->setCol(kAmount);
  ganu::test::typeCell(w->fa, QStringLiteral("12.5"));
  EXPECT_EQ(w->fa->TextMatrix(2, kAmount), "12.5");
  EXPECT_EQ(w->fa->Col(), int(kNote));
  w->RunToolbarKey(keys::Cancel);
}

// F9 writes the tax line over the current line: its amount 0, and the total what the lines now hold.
TEST_F(ExportOrderTest, TheTaxLineKeyLeavesTheTotalAsTheLinesHoldIt) {
  frmDExOrder* w = newQuote({{{}, QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("螺絲"), {}, QStringLiteral("10"),
                              QStringLiteral("個"), QStringLiteral("2.50")},
                             {{}, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("螺帽"), {}, QStringLiteral("4"),
                              QStringLiteral("個"), QStringLiteral("1")}});
  ASSERT_EQ(box(w, "合計")->text(), "29.00");
  w->fa->setFocus();
  w->fa->setRow(1);
  w->fa->setCol(kItem);
  QTest::keyClick(w->fa, Qt::Key_F9);
  EXPECT_EQ(w->fa->TextMatrix(1, kCode), "SalesTax");
  EXPECT_EQ(w->fa->TextMatrix(1, kAmount), "0.00");
  EXPECT_EQ(box(w, "合計")->text(), "4.00");
  w->RunToolbarKey(keys::Cancel);
}

}  // namespace
}  // namespace ganu::exporting::test

// --- Manufacturing order print ---------------------------------------------------------------------------------------

namespace ganu::exporting::test {
namespace {

TEST_F(ExportMkTest, TheManufacturingOrderPrintsWithOrWithoutPricesAndItsPowerLine) {
  EXPECT_EQ(powerLine({}), "");
  EXPECT_EQ(powerLine({QStringLiteral("220"), {}, {}, {}}), "電源：220Ｖ  Ｈz   相   線");
  frmDExMk* w = newQuote(outline());
  box(w, "製單員")->setText(QStringLiteral("王小明"));
  box(w, "版次")->setText(QStringLiteral("A1"));
  const char* power[] = {"電壓", "Hz", "相", "線"};
  for (int i = 0; i < 4; ++i) box(w, power[i])->setText(QStringList{"220", "60", "3", "4"}[i]);
  const ExportRecord onScreen = w->record();
  struct Case {
    bool withoutPrices;
    bool priced;
  };
  for (const Case c : {Case{false, true}, Case{true, false}}) {
    const report::Report r = RptDExMk(onScreen, c.withoutPrices);
    const QString pdf = tempPath(QStringLiteral("mk.pdf"));
    report::exportPdf(r, pdf);
    const QString shown = ganu::test::pdfText(pdf);
    for (const char* part : {"造工作單", "版次：A1", "電源：220Ｖ", "60Ｈz", "製表人：", "王小明", "1.五金"})
      EXPECT_TRUE(shown.contains(QString::fromUtf8(part))) << part << "\n" << shown.toStdString();
    EXPECT_EQ(shown.contains(QStringLiteral("價格")), c.priced) << shown.toStdString();
    EXPECT_EQ(shown.contains(QStringLiteral("US$25.00")) || shown.contains(QStringLiteral("NT$25.00")), c.priced);
  }
  w->RunToolbarKey(keys::Cancel);
}

}  // namespace
}  // namespace ganu::exporting::test
