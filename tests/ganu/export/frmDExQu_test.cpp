#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "ganu/core/EditLocks.h"
#include "ganu/core/SaveRun.h"
#include "ganu/documents/ConversionGuards.h"
#include "ganu/export/quotations/QuoteToOrder.h"
#include "tests/ganu/export/ExportFixture.h"
#include "tests/support/KeyInput.h"
#include "ganu/export/common/ExportOutput.h"
#include "ganu/records/RecordPrint.h"
#include "tests/support/PrintToPdf.h"
#include <QFile>
#include <QGroupBox>
#include <QTabWidget>

namespace ganu::exporting::test {
namespace {

using ganu::test::Keyboard;
using ganu::test::focused;

// --- Totals and rate changes -------------------------------------------------------------------------------------

TEST_F(ExportQuoteTest, TotalsAndRateChangesFollowTheTableOfCases) {
  const std::vector<RateCase> cases = {
      {"repriced at 32", {{"2", "320"}, {"1", "64"}}, 32, Answer::Yes, {"10.00", "2.00"}, "22.00", 32},
      {"declined", {{"2", "320"}}, 32, Answer::No, {"320"}, "640.00", 1},
      {"a line without price stays", {{"", ""}, {"3", "96"}}, 32, Answer::Yes, {"", "3.00"}, "9.00", 32},
      {"a rate of 0 converts nothing", {{"2", "320"}}, 0, Answer::Yes, {"320"}, "640.00", 1},
  };
  expectRateCases(cases);
}

TEST_F(ExportQuoteTest, AChangedRateAsksOnlyWhenTheGridHoldsLinesAndALaterChangeStartsFromThePricesRate) {
  frmDExQu* w = newQuote({});
  box(w, "匯率")->setText(QStringLiteral("32"));
  w->rateEntered();
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(w->lastRate(), 1);
  putLines(w, {{{}, QStringLiteral("A"), QStringLiteral("A"), {}, {}, QStringLiteral("1"), {}, QStringLiteral("320")}});
  // The lines added convert from 1, the rate that stayed applied; a change to 30 then converts from 32.
  prompter->queue(Answer::Yes);
  w->rateEntered();
  EXPECT_EQ(prompter->last().text, "匯率變更是否修正明細的[單價]欄位？");
  EXPECT_EQ(w->fa->TextMatrix(1, kPrice), "10.00");
  prompter->queue(Answer::Yes);
  box(w, "匯率")->setText(QStringLiteral("30"));
  w->rateEntered();
  EXPECT_EQ(w->fa->TextMatrix(1, kPrice), "10.67");
  // Every line's amount counts in the total, whatever its type.
  putLines(w, {{{}, QStringLiteral("H"), {}, {}, {}, QStringLiteral("1"), {}, QStringLiteral("5")},
               {{}, QStringLiteral("A"), QStringLiteral("A"), {}, {}, QStringLiteral("2"), {}, QStringLiteral("3")}});
  EXPECT_EQ(box(w, "合計")->text(), "11.00");
}

TEST_F(ExportQuoteTest, ANewQuotationConvertsItsPricesFromTheRateOfTheQuotationShownBefore) {
  expectANewDocumentToConvertFromTheRateShownBefore("出報單");
}

// --- Save, delete, numbering -------------------------------------------------------------------------------------

TEST_F(ExportQuoteTest, ASaveStoresEveryLineAndAFailureAtEveryWriteLeavesTheStateBefore) {
  installWriteCounters({{&Session::gConnExport, {"出報單", "出報單明細"}}});
  const auto state = [this] { return quotes(); };
  frmDExQu* w = newQuote(outline());
  // A header and five lines: the heading, text and specification lines without a code are stored too.
  EXPECT_EQ(saveFailingEachWrite(w, state), 7);
  failAt(&Session::gConnExport, 0);
  EXPECT_EQ(rows(&Session::gConnExport, "SELECT 項次, 類型, 品號, 品名2 FROM 出報單明細 ORDER BY 項次"),
            "1 B  Hardware|2 A A Screw|3 H  Stainless|4 H  M6|5 S  Spares extra");
  EXPECT_EQ(rows(&Session::gConnExport, "SELECT 編號, 合計, Nu FROM 出報單"), "1130115001 25 10");
  // Saved again with fewer lines: exactly the lines of the second save.
  w->RunToolbarKey(keys::Edit);
  w->fa->setRow(1);
  w->lines()->deleteLine();
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(rows(&Session::gConnExport, "SELECT 項次, 類型 FROM 出報單明細 ORDER BY 項次"), "1 A|2 H|3 H|4 S");
  // The delete takes the lines along, in one run.
  EXPECT_GT(deleteFailingEachWrite(w, state), 1);
  EXPECT_EQ(state(), "\n");
}

TEST_F(ExportQuoteTest, ThreeHundredLinesAreSavedWhole) {
  std::vector<Row> many;
  for (int i = 0; i < 300; ++i)
    many.push_back({QString::number(i), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("名"), {}, QStringLiteral("1"),
                    QStringLiteral("個"), QStringLiteral("1")});
  frmDExQu* w = newQuote(many);
  w->RunToolbarKey(keys::Save);
  EXPECT_TRUE(browsing(w));
  EXPECT_EQ(rows(&Session::gConnExport, "SELECT COUNT(*), MAX(項次) FROM 出報單明細"), "300 300");
}

TEST_F(ExportQuoteTest, TheThreeNumberingModesGiveTheirNumbersAndLengthTags) {
  // Mode 2 with the rows the settings dialog inserts: C0001, C0002 ... with Nu 5.
  setTrade("ExQutANum", "2");
  session.gConnExport->execute(QStringLiteral("INSERT INTO 設定 VALUES ('ExQutANumTxt', 'C'), ('ExQutANumS', '4')"));
  frmDExQu* w = newQuote({});
  EXPECT_EQ(box(w, "編號")->text(), "C0001");
  EXPECT_TRUE(box(w, "編號")->isReadOnly());
  w->RunToolbarKey(keys::Save);
  w->RunToolbarKey(keys::New);
  EXPECT_EQ(box(w, "編號")->text(), "C0002");
  w->RunToolbarKey(keys::Cancel);
  // Mode 0: typed; a typed number that exists is refused; Nu 0 even for a ten-character number.
  setTrade("ExQutANum", "0");
  w->settingsDialog = [](QWidget*) {};
  w->RunToolbarKey(keys::Settings);  // reads the options again
  w->RunToolbarKey(keys::New);
  box(w, "廠商編號")->setText(QStringLiteral("C1"));
  box(w, "廠商名稱")->setText(QStringLiteral("甲公司"));
  EXPECT_TRUE(box(w, "編號")->text().isEmpty());
  box(w, "編號")->setText(QStringLiteral("C0001"));
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(prompter->last().text, "編號重複，請重新輸入！");
  box(w, "編號")->setText(QStringLiteral("1130115999"));
  putLines(w, {{{}, QStringLiteral("A"), QStringLiteral("A"), {}, {}, QStringLiteral("1"), {}, QStringLiteral("1")}});
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(rows(&Session::gConnExport, "SELECT 編號, Nu FROM 出報單 ORDER BY 編號"), "1130115999 0|C0001 5");
  // A typed number corrected in an edit takes its lines along.
  w->RunToolbarKey(keys::Edit);
  EXPECT_FALSE(box(w, "編號")->isReadOnly());
  box(w, "編號")->setText(QStringLiteral("T1"));
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(rows(&Session::gConnExport, "SELECT DISTINCT 編號 FROM 出報單明細"), "T1");
}

TEST_F(ExportQuoteTest, DeleteTakesTheLockAndAnOrderNoLongerNamesADeletedQuotation) {
  storeQuote(QStringLiteral("Q1"), outline(), QStringLiteral("訂O1"));
  session.gConnExport->execute(QStringLiteral("INSERT INTO 出訂單 (編號, 批轉單號) VALUES ('O1', '報Q1')"));
  frmDExQu* w = open();
  secondComputer().run([] { AcquireDocLock(161, QStringLiteral("Q1")); });
  prompter->queue(Answer::Yes);
  w->RunToolbarKey(keys::Delete);
  EXPECT_EQ(prompter->last().title, "重複使用");
  EXPECT_EQ(rows(&Session::gConnExport, "SELECT COUNT(*) FROM 出報單"), "1");
  secondComputer().run([] { ReleaseDocLock(161, QStringLiteral("Q1")); });
  prompter->queue(Answer::Yes);
  w->RunToolbarKey(keys::Delete);
  EXPECT_EQ(rows(&Session::gConnExport, "SELECT COUNT(*) FROM 出報單明細"), "0");
  EXPECT_EQ(rows(&Session::gConnExport, "SELECT 編號, IFNULL(批轉單號, '-') FROM 出訂單"), "O1 -");
  EXPECT_TRUE(lockHolders(161, QStringLiteral("Q1")).isEmpty());
}

TEST_F(ExportQuoteTest, AnAltShortcutOfACommandTheModeDisablesDoesNothing) {
  storeQuote(QStringLiteral("Q1"), outline());
  frmDExQu* w = open();
  w->RunToolbarKey(keys::Edit);
  box(w, "備註")->setText(QStringLiteral("改過"));
  QTest::keyClick(box(w, "備註"), Qt::Key_A, Qt::AltModifier);
  EXPECT_EQ(w->mode(), records::RecordMode::Editing);
  EXPECT_TRUE(box(w, "備註")->text().startsWith(QStringLiteral("改過")));  // not cleared by a new quotation
  EXPECT_EQ(lockHolders(161, QStringLiteral("Q1")), QStringList{session.gComputerName});
}

TEST_F(ExportQuoteTest, AWholeQuotationIsKeyedByKeyboardOnly) {
  frmDExQu* w = open();
  Keyboard keys(w->fa);
  w->activateWindow();
  QTest::keyClick(w, Qt::Key_A, Qt::AltModifier);  // 新增
  ASSERT_EQ(w->mode(), records::RecordMode::Adding);
  QApplication::processEvents();
  // The number is the system's: the typing starts in the date; Enter walks the header to the lines.
  ASSERT_EQ(focused(), w->MBox_Imp[0]);
  keys.enter();  // to the customer code
  keys.type(QStringLiteral("C1"));
  keys.enter();  // looked up, on to the name
  EXPECT_EQ(box(w, "廠商名稱")->text(), "甲公司");
  keys.enter(5);  // name, maker, expected date, link, salesperson: on to the lines' entry row
  ASSERT_EQ(keys.cell(), "1,1");
  keys.type(QStringLiteral("1."));
  keys.enter();
  ASSERT_EQ(keys.cell(), "1,2");
  keys.type(QStringLiteral("B"));
  keys.enter();
  ASSERT_EQ(keys.cell(), "1,3");
  keys.enter();  // no code
  keys.type(QStringLiteral("五金"));
  keys.enter();  // a name no product has
  ASSERT_EQ(keys.cell(), "1,5");
  keys.enter(6);  // 品名2 to 備註, then the next line's 項目
  ASSERT_EQ(keys.cell(), "2,1");
  keys.enter(2);
  // The product line: its code looked up, its two specification lines under it.
  keys.type(QStringLiteral("A"));
  keys.enter();
  EXPECT_EQ(w->fa->TextMatrix(2, kType), "A");
  EXPECT_EQ(w->fa->TextMatrix(2, kName2), "AE");
  EXPECT_EQ(w->fa->TextMatrix(3, kName), "規格一");
  EXPECT_EQ(w->fa->TextMatrix(4, kName2), "Spec 2");
  ASSERT_EQ(keys.cell(), "2,4");
  keys.enter();  // 品名 -> 品名2
  keys.enter();  // 品名2 stays, Enter walks on to 數量
  ASSERT_EQ(keys.cell(), "2,6");
  keys.type(QStringLiteral("4"));
  keys.enter();
  EXPECT_EQ(w->fa->TextMatrix(2, kAmount), "50.00");
  EXPECT_EQ(box(w, "合計")->text(), "50.00");
  Keyboard::press(Qt::Key_I, Qt::AltModifier);  // 存檔
  EXPECT_TRUE(browsing(w));
  EXPECT_EQ(rows(&Session::gConnExport, "SELECT 項次, 類型, 品號, 品名, 品名2, 數量, 小計 FROM 出報單明細 ORDER BY 項次"),
            "1 B  五金  0 0|2 A A A名 AE 4 50|3 H  規格一 Spec 1 0 0|4 H  規格二 Spec 2 0 0");
}

// --- Conversion into an export order -----------------------------------------------------------------------------

TEST_F(ExportQuoteTest, AConversionMakesOneOrderLinkedBothWaysAndAReconversionReplacesIt) {
  storeQuote(QStringLiteral("Q1"), outline());
  const std::vector<OutlineLine> lines = storedQuoteLines(QStringLiteral("Q1"));
  std::vector<OutlineLine> reviewed = lines;
  reviewed[1].quantity = QStringLiteral("4");  // corrected in the review grid: the order computes its amount
  const std::optional<QString> first = ConvertExportQuoteToOrder(QStringLiteral("Q1"), QString(), reviewed);
  ASSERT_TRUE(first);
  EXPECT_EQ(*first, "1130115001");
  EXPECT_EQ(orders(), "1130115001 報Q1 10 10\n1130115001 1 B  0 0 0|1130115001 2 A A 4 2.5 10|1130115001 3 H  0 0 0|"
                      "1130115001 4 H  0 0 0|1130115001 5 S  0 0 0");
  EXPECT_EQ(rows(&Session::gConnExport, "SELECT 批轉單號 FROM 出報單"), "訂1130115001");
  // A re-conversion deletes the earlier order with its lines; the new order may take its number.
  const std::optional<QString> second =
      ConvertExportQuoteToOrder(QStringLiteral("Q1"), QStringLiteral("訂1130115001"), lines);
  ASSERT_TRUE(second);
  EXPECT_EQ(*second, "1130115001");
  EXPECT_EQ(rows(&Session::gConnExport, "SELECT COUNT(*), SUM(小計) FROM 出訂單明細"), "5 25");
  // A link changed since the user saw it converts nothing.
  EXPECT_THROW(ConvertExportQuoteToOrder(QStringLiteral("Q1"), QString(), lines), documents::ConvertedMeanwhile);
  EXPECT_EQ(rows(&Session::gConnExport, "SELECT COUNT(*) FROM 出訂單"), "1");
}

TEST_F(ExportQuoteTest, AConversionNeedsTheOrdersRightsAndLocksAndAFailureAtEveryWriteLeavesTheStateBefore) {
  storeQuote(QStringLiteral("Q1"), outline(), QStringLiteral("訂O1"));
  session.gConnExport->execute(QStringLiteral("INSERT INTO 出訂單 (編號, 批轉單號) VALUES ('O1', '報Q1')"));
  session.gConnExport->execute(QStringLiteral("INSERT INTO 出訂單明細 (編號, 項次) VALUES ('O1', 1)"));
  const std::vector<OutlineLine> lines = storedQuoteLines(QStringLiteral("Q1"));
  const std::string before = orders();
  // Replacing an order needs the export order's add and delete rights.
  setRights(QStringLiteral("P00001"), 162, QStringLiteral("1110111"));
  EXPECT_FALSE(ConvertExportQuoteToOrder(QStringLiteral("Q1"), QStringLiteral("訂O1"), lines));
  EXPECT_EQ(prompter->last().title, "權限不足");
  setRights(QStringLiteral("P00001"), 162, QStringLiteral("1111111"));
  // The earlier order being edited on another computer stops the conversion.
  secondComputer().run([] { AcquireDocLock(162, QStringLiteral("O1")); });
  EXPECT_FALSE(ConvertExportQuoteToOrder(QStringLiteral("Q1"), QStringLiteral("訂O1"), lines));
  EXPECT_EQ(prompter->last().title, "重複使用");
  EXPECT_EQ(orders(), before);
  secondComputer().run([] { ReleaseDocLock(162, QStringLiteral("O1")); });
  // Every write refused in turn: nothing of the conversion stays, the earlier order included.
  installWriteCounters({{&Session::gConnExport, {"出報單", "出訂單", "出訂單明細"}}});
  const auto state = [this] { return orders() + "\n" + quotes(); };
  const int writes = failEachWriteInTurn(&Session::gConnExport, [&] {
    return runShowingErrors([&] { ConvertExportQuoteToOrder(QStringLiteral("Q1"), QStringLiteral("訂O1"), lines); });
  }, state, QStringLiteral("錯誤"));
  EXPECT_EQ(writes, 11);  // the old line and header, the unlink, the new header and five lines, the link
  EXPECT_EQ(rows(&Session::gConnExport, "SELECT 編號 FROM 出訂單"), "1130115001");
  EXPECT_TRUE(lockHolders(161, QStringLiteral("Q1")).isEmpty());
}

TEST_F(ExportQuoteTest, TheConversionCommandAsksBeforeAReconversionAndShowsTheStoredLink) {
  storeQuote(QStringLiteral("Q1"), outline(), QStringLiteral("訂C0012"));
  frmDExQu* w = open();
  QString seen;
  w->conversionDialog = [&](QWidget*, const QString& number, const QString& link) -> std::optional<QString> {
    seen = number + QLatin1Char('/') + link;
    return ConvertExportQuoteToOrder(number, link, storedQuoteLines(number));
  };
  prompter->queue(Answer::Cancel);
  w->convertToOrder();
  EXPECT_EQ(prompter->last().text, "本出報單已拋轉過訂單：C0012，確定重新再批轉？");
  EXPECT_TRUE(seen.isEmpty());
  prompter->queue(Answer::Ok);
  w->convertToOrder();
  EXPECT_EQ(seen, "Q1/訂C0012");
  EXPECT_EQ(box(w, "批轉單號")->text(), "訂1130115001");
  EXPECT_FALSE(w->Command1->isEnabled() && w->editing());
}

}  // namespace
}  // namespace ganu::exporting::test

namespace ganu::exporting::test {
namespace {

TEST_F(ExportQuoteTest, Screenshot) {
  storeQuote(QStringLiteral("1130115001"), outline());
  session.gConnExport->execute(QStringLiteral("UPDATE 出報單 SET 業務員 = '李業務', 合計 = 25, 有效期限 = '30天', "
                                              "有效期限2 = '30 days', 單據附註 = '樣品另寄'"));
  frmDExQu* w = open();
  QApplication::processEvents();
  const QImage picture = w->grab().toImage();
  EXPECT_FALSE(picture.isNull());
  const QString folder = qEnvironmentVariable("GANU_SCREENSHOTS");
  if (!folder.isEmpty()) {
    EXPECT_TRUE(picture.save(folder + QStringLiteral("/export-quotation.png"), "PNG"));
  }
}

}  // namespace
}  // namespace ganu::exporting::test

namespace ganu::exporting::test {
namespace {

TEST_F(ExportQuoteTest, HeaderKeysFillBothLanguagesAndTheLineCommandsFollowTheMode) {
  storeQuote(QStringLiteral("Q1"), outline());
  const ExportPhrasePicker previous = setExportPhrasePicker([](QWidget*, int source) {
    return source == 0 ? ExportPhrase{QStringLiteral("含稅"), QStringLiteral("Tax incl.")} : ExportPhrase{};
  });
  frmDExQu* w = open();
  // In browse mode F5 changes nothing; F4 takes the focus to the first line.
  QTest::keyClick(box(w, "報價項目"), Qt::Key_F5);
  EXPECT_EQ(box(w, "報價項目")->text(), "螺絲");
  QTest::keyClick(box(w, "編號"), Qt::Key_F4);
  EXPECT_EQ(QApplication::focusWidget(), w->fa);
  EXPECT_EQ(w->fa->Row(), 1);
  w->RunToolbarKey(keys::Edit);
  // F5 in a first-language box fills its second-language twin too; in 備註 only the first phrase.
  QTest::keyClick(box(w, "交貨條件"), Qt::Key_F5);
  EXPECT_EQ(box(w, "交貨條件")->text(), "FOB含稅");
  EXPECT_EQ(box(w, "交貨條件2")->text(), "FOB KeelungTax incl.");
  QTest::keyClick(box(w, "備註"), Qt::Key_F5);
  EXPECT_EQ(box(w, "備註")->text(), "含稅");
  // 列為報價項目: the line's two names after a ";".
  w->fa->setRow(2);
  w->takeAsQuotedItem();
  EXPECT_EQ(box(w, "報價項目")->text(), "螺絲;螺絲");
  EXPECT_EQ(box(w, "報價項目2")->text(), "Screws;Screw");
  // 展開 enlarges the grid over the header; a mode change restores it.
  w->toggleGridSize();
  EXPECT_EQ(w->Command2->text(), "還原");
  EXPECT_LT(w->Frame2->y(), w->SSTab1->geometry().bottom());
  w->RunToolbarKey(keys::Cancel);
  EXPECT_EQ(w->Command2->text(), "展開");
  // An unticked 品名1 hides column 4, and stays so the next time the window opens.
  w->Chk1[1]->click();
  EXPECT_TRUE(w->fa->ColHidden(4));
  w->close();
  closeWindows();
  frmDExQu* again = open();
  EXPECT_FALSE(again->Chk1[1]->isChecked());
  EXPECT_TRUE(again->fa->ColHidden(4));
  setExportPhrasePicker(previous);
}

TEST_F(ExportQuoteTest, ThePrintKeyWritesTheTextFileOfTheChosenLanguage) {
  storeQuote(QStringLiteral("Q1"), outline());
  const records::PrintOptionsDialog before = records::setPrintOptionsDialog([](const records::PrintRequest& r) {
    EXPECT_EQ(r.kind, "交易單");
    EXPECT_EQ(r.documentKind, "出報單");
    platform::SaveSetting(QStringLiteral("PrintSet"), QStringLiteral("Prt1301"), QStringLiteral("1"));
    platform::SaveSetting(QStringLiteral("PrintSet"), QStringLiteral("Prt1302"), QStringLiteral("1"));
    return true;
  });
  frmDExQu* w = open();
  prompter->queue(Answer::No);
  w->RunToolbarKey(keys::Print);
  QFile file(exportTextPath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains(QStringLiteral("In reply to your valued inquiry of Screws")));
  records::setPrintOptionsDialog(before);
}

// The quotation report always opens as a preview, from which the user prints: a direct print (modes 1 and 3) in
// the print options sends nothing to the printer, as the preview modes (0 and 2) do not.
TEST_F(ExportQuoteTest, EveryPrintModeOpensThePreviewAndSendsNothingToThePrinter) {
  storeQuote(QStringLiteral("Q1"), outline());
  platform::SaveSetting(QStringLiteral("PrintSet"), QStringLiteral("Prt1301"), QStringLiteral("1"));
  platform::SaveSetting(QStringLiteral("PrintSet"), QStringLiteral("Prt1302"), QStringLiteral("0"));
  frmDExQu* w = open();
  expectEveryPrintModeToPreview([w] { w->RunToolbarKey(keys::Print); });
}

}  // namespace
}  // namespace ganu::exporting::test

namespace ganu::exporting::test {
namespace {

TEST_F(ExportQuoteTest, TheGridKeysInsertCopyAndDeleteLinesAndASortKeepsTheEntryRowLast) {
  const auto names = [](frmDExQu* w) {
    QStringList out;
    for (int r = 1; r < w->fa->Rows(); ++r) out << w->fa->TextMatrix(r, kLineNo) + QLatin1Char(':') + w->fa->TextMatrix(r, kName);
    return out.join(QLatin1Char(' '));
  };
  frmDExQu* w = newQuote({{QStringLiteral("x"), QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("丙"), {}, QStringLiteral("1"), {}, QStringLiteral("3")},
                          {QStringLiteral("y"), QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("甲"), {}, QStringLiteral("2"), {}, QStringLiteral("1"), QStringLiteral("備")},
                          {QStringLiteral("z"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("乙"), {}, QStringLiteral("1"), {}, QStringLiteral("1")}});
  w->fa->setFocus();
  w->fa->setRow(2);
  w->fa->setCol(1);
  QTest::keyClick(w->fa, Qt::Key_F8);  // an empty line at line 2
  EXPECT_EQ(names(w), "1:丙 2: 3:甲 4:乙 :");
  w->fa->setRow(3);
  QTest::keyClick(w->fa, Qt::Key_F7);  // line 2's cells into line 3, its note kept
  EXPECT_EQ(names(w), "1:丙 2: 3: 4:乙 :");
  EXPECT_EQ(w->fa->TextMatrix(3, kNote), "備");
  w->fa->setRow(w->fa->Rows() - 1);
  QTest::keyClick(w->fa, Qt::Key_Delete);  // the entry row is never deleted
  w->fa->setRow(2);
  QTest::keyClick(w->fa, Qt::Key_Delete);
  EXPECT_EQ(names(w), "1:丙 2: 3:乙 :");
  EXPECT_EQ(box(w, "合計")->text(), "4.00");
  // A sort by 品號 numbers the lines anew and leaves one empty entry row at the bottom.
  w->fa->onBeforeSort(3);
  w->fa->Sort(3);
  w->fa->onAfterSort(3);
  EXPECT_EQ(w->fa->TextMatrix(w->fa->Rows() - 1, kName), "");
  EXPECT_EQ(w->fa->TextMatrix(w->fa->Rows() - 1, kLineNo), "");
  EXPECT_EQ(w->fa->TextMatrix(1, kLineNo), "1");
  // In browse mode the keys change nothing.
  w->RunToolbarKey(keys::Cancel);
  storeQuote(QStringLiteral("Q1"), outline());
  frmDExQu* shown = open();
  const QString before = names(shown);
  shown->fa->setRow(1);
  QTest::keyClick(shown->fa, Qt::Key_Delete);
  QTest::keyClick(shown->fa, Qt::Key_F8);
  EXPECT_EQ(names(shown), before);
}

}  // namespace
}  // namespace ganu::exporting::test
