#include <QCheckBox>
// The delivery note's save and delete: everything in one run (a failure at any write leaves every file as it
// was and a retry stores once), the invoice ways, the marks with 已交量, the voucher and the shortage decisions.
#include "ganu/sales/delivery/DeliverySave.h"
#include "ganu/sales/delivery/DeliveryWriting.h"
#include "ganu/sales/delivery/LinkRemoval.h"

#include <functional>
#include <memory>
#include <utility>

#include "ganu/core/Dates.h"
#include "ganu/core/Lookups.h"
#include "ganu/core/PickBuffer.h"
#include "tests/ganu/sales/delivery/DeliverySaveFixture.h"
#include "tests/ganu/sales/HeaderBoxes.h"
#include "tests/support/StepAtQuestion.h"

namespace ganu::sales::delivery::saving {
namespace {

using platform::Answer;

TEST(DeliveryMarks, AppendAndRemoveKeepTheListForm) {
  struct Case {
    const char* list;
    bool full;
    const char* expected;
  };
  const Case appended[] = {
      {"", true, "銷N9"},
      {"", false, "分銷N9"},
      {"分銷A", false, "分銷A,分銷N9"},
      {"分銷A,分銷B", true, "銷A,銷B,銷N9"},
      {"銷A", false, "銷A,分銷N9"},
  };
  for (const Case& c : appended)
    EXPECT_EQ(documents::appendMark(QString::fromUtf8(c.list), QStringLiteral("銷"), QStringLiteral("N9"), c.full),
              QString::fromUtf8(c.expected))
        << c.list;

  const std::pair<const char*, const char*> removed[] = {
      {"分出貨A,出貨B", "分出貨A"},
      {"出貨B", ""},
      {"出貨A,出貨B", "出貨A"},
      {"出貨B1,出貨B", "出貨B1"},  // a number that begins with B is another note's
      {"出貨b", ""},                // numbers compare without regard to case
  };
  for (const auto& [list, expected] : removed)
    EXPECT_EQ(cutMark(QString::fromUtf8(list), kWorkOrderMark, QStringLiteral("B")), QString::fromUtf8(expected))
        << list;
}

TEST(DeliveryInvoiceStep, TheWayFollowsTheModeTheNumbersAndTheAnswer) {
  struct Case {
    bool adding;
    const char* newNo;
    const char* oldNo;
    int answer;
    bool asked;
    int way;  // -1: no step
    const char* stepOld;
  };
  const Case cases[] = {
      {true, "AB00000001", "", 0, false, 0, ""},
      {true, "", "", 0, false, -1, ""},
      {false, "", "", 0, false, -1, ""},
      {false, "AB00000001", "", 0, false, 0, ""},
      {false, "AB00000001", "ab00000001", 0, false, 1, "ab00000001"},
      {false, "AB00000002", "AB00000001", 1, true, 2, "AB00000001"},
      {false, "AB00000002", "AB00000001", 2, true, 1, "AB00000001"},
      {false, "AB00000002", "AB00000001", 3, true, 0, ""},
      {false, "", "AB00000001", 1, true, 2, "AB00000001"},
      {false, "", "AB00000001", 3, true, -1, ""},
      {false, "AB00000002", "AB00000001", 0, true, -1, ""},
  };
  for (const Case& c : cases) {
    bool asked = false;
    const auto step = ChooseInvoiceStep(c.adding, QString::fromUtf8(c.newNo), QString::fromUtf8(c.oldNo), [&] {
      asked = true;
      return c.answer;
    });
    SCOPED_TRACE(std::string(c.newNo) + " / " + c.oldNo + " answer " + std::to_string(c.answer));
    EXPECT_EQ(asked, c.asked);
    ASSERT_EQ(step.has_value(), c.way >= 0);
    if (!step) continue;
    EXPECT_EQ(int(step->way), c.way);
    EXPECT_EQ(step->oldNo, QString::fromUtf8(c.stepOld));
  }
}

// A note with a customer and no line, or only lines without a code, is saved as any note, without a question.
TEST_F(DeliverySaveTest, ANoteWithoutLinesIsSavedWithoutAQuestion) {
  frmDDvr* w = newNote({{QString(), 0, 0, QString()}});
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(saved(w)) << (prompter->shown.empty() ? std::string() : prompter->last().text.toStdString());
  EXPECT_TRUE(prompter->shown.empty()) << prompter->last().text.toStdString();
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT COUNT(*) FROM 出貨單"), "1");
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT COUNT(*) FROM 出貨單明細"), "0");
}

TEST_F(DeliverySaveTest, TheNoteOnScreenIsReadAsARecordAndItsInvoiceTakesTheLinesWithACode) {
  frmDDvr* w = newNote({{"A", 2, 100, {}}, {"", 0, 0, {}}}, QStringLiteral("qx56780904"), 1);
  ganu::test::box(*w, "折讓額")->setText(QStringLiteral("3"));
  ganu::test::box(*w, "送貨地址")->setText(QStringLiteral("台中市送貨路3號"));
  ganu::test::box(*w, "收貨人")->setText(QStringLiteral("林先生"));
  w->fa->setTextMatrix(1, notecol::kLink, QStringLiteral("O-1"));
  w->fa->setTextMatrix(1, notecol::kOther, QStringLiteral("急件"));
  w->fa->setTextMatrix(1, notecol::kLineNote, QStringLiteral("易碎"));

  const NoteContent note = w->note();
  const NoteHeader& h = note.header;
  EXPECT_EQ(h.number, ganu::test::box(*w, "編號")->text());
  EXPECT_EQ(h.customerCode, "C1");
  EXPECT_EQ(h.customerName, "甲公司");
  EXPECT_EQ(h.invoiceNo, "qx56780904");
  EXPECT_EQ(h.deliveryAddress, "台中市送貨路3號");
  EXPECT_EQ(h.consignee, "林先生");
  EXPECT_EQ(h.maker, ganu::test::box(*w, "製單員")->text());
  EXPECT_EQ(h.date, DateStrToLong(ganu::test::box(*w, "日期")->text()));
  EXPECT_EQ(h.invoiceDate, DateStrToLong(ganu::test::box(*w, "發票日期")->text()));
  EXPECT_EQ(h.stockMode, 1);
  EXPECT_TRUE(note.takeStock);
  EXPECT_EQ(h.allowance, 3);
  EXPECT_EQ(h.discount, text::readNumber(ganu::test::box(*w, "折扣款")->text()));
  EXPECT_EQ(h.subtotal, text::readNumber(ganu::test::box(*w, "合計")->text()));
  EXPECT_EQ(h.tax, text::readNumber(ganu::test::box(*w, "稅金")->text()));
  EXPECT_EQ(h.total, text::readNumber(ganu::test::box(*w, "總計")->text()));
  ASSERT_EQ(note.lines.size(), 2u);
  const NoteLine& a = note.lines[0];
  EXPECT_EQ(QStringList({QString::number(a.lineNo), a.code, a.name, a.unit, a.link, a.other, a.note}).join(u'|'),
            "1|A|A名|個|O-1|急件|易碎");
  EXPECT_EQ(QList<double>({a.stock, a.quantity, a.price, a.amount}), QList<double>({1000, 2, 100, 200}));

  PartnerInfo partner;
  partner.taxId = QStringLiteral("12345678");
  const InvoiceContent invoice = invoiceOfNote(note, partner, QStringLiteral("10:30"));
  EXPECT_EQ(invoice.noteNo, h.number);
  EXPECT_EQ(invoice.taxId, "12345678");
  EXPECT_EQ(invoice.allowance, h.discount + 3);
  EXPECT_EQ(invoice.exempt, h.taxMode == 0);
  ASSERT_EQ(invoice.lines.size(), 1u);  // the line without a product code is no invoice line
  EXPECT_EQ(invoice.lines[0].code, "A");
}

TEST_F(DeliverySaveTest, ANewNoteStoresItsLinesStockComponentsVoucherAndInvoiceTogether) {
  // The invoice bears the buyer's invoice title, as every invoice of a buyer does; the note keeps its name.
  session.gConnMaster->execute(QStringLiteral("UPDATE 客戶 SET 發票抬頭 = '甲公司股份有限公司' WHERE 編號 = 'C1'"));
  frmDDvr* w = newNote({{"A", 2, 100, {}}, {"B", 1, 50, {}}, {"", 0, 0, {}}}, QStringLiteral("qx56780904"));
  ganu::test::box(*w, "折讓額")->setText(QStringLiteral("3"));
  const double allowance = text::readNumber(ganu::test::box(*w, "折扣款")->text()) + 3;
  const QString subtotal = ganu::test::box(*w, "合計")->text(), tax = ganu::test::box(*w, "稅金")->text(), total = ganu::test::box(*w, "總計")->text();
  ASSERT_NE(text::readNumber(tax), 0);
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(saved(w)) << prompter->last().text.toStdString();

  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 編號, 狀況, 拋轉傳票, 發票號碼 FROM 出貨單"), "1130115001 1 1 qx56780904");
  // Ts 2: the lines and their components (A: 2 x 2 C; B: 1 C, 3 D).
  EXPECT_EQ(stock(), "A=998\nB=999\nC=995\nD=997");
  EXPECT_EQ(rows(&Session::gConnStmt,
                 "SELECT 編號, 廠商編號, 廠商名稱, 統編, 地址, 檢查碼, 出貨單號, 製單員, 折讓額, 銷售額, 營業稅, 總計, 日期, "
                 "時間, 稅別, 作廢 FROM 發票單"),
            QStringLiteral("qx56780904 C1 甲公司股份有限公司 12345678 100 台北市中正路1號 0 1130115001 王小明 %4 %1 %2 %3 20240115 "
                           "10:30 應稅 0")
                .arg(text::readNumber(subtotal))
                .arg(text::readNumber(tax))
                .arg(text::readNumber(total))
                .arg(allowance)
                .toStdString());
  EXPECT_EQ(rows(&Session::gConnStmt, "SELECT 編號, 品號, 品名, 數量, 單位, 單價, 金額, 項次 FROM 發票單明細 ORDER BY 項次"),
            "qx56780904 A A名 2 個 100 200 1|qx56780904 B B名 1 個 50 50 2");
  // One debit and two credit lines whose amounts add up to the debit.
  EXPECT_EQ(rows(&Session::gConnAcct, "SELECT 科目名稱, 借貸欄, 金額 FROM 傳票明細 ORDER BY 項次"),
            QStringLiteral("應收帳款 借 %1|銷貨收入 貸 %2|銷項稅額 貸 %3")
                .arg(text::readNumber(total))
                .arg(text::readNumber(subtotal))
                .arg(text::readNumber(tax))
                .toStdString());
}

TEST_F(DeliverySaveTest, FailureAtEveryWriteOfASaveLeavesEverythingAsBeforeAndTheRetryStoresOnce) {
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("DvrACPr"), QStringLiteral("1"));
  // Two order lines (one delivered in full, one in part) and a work-order line delivered within the factor.
  const std::vector<Line> lines = {{"A", 10, 10, orderLink(1, 10, 10)},
                                   {"B", 2, 20, orderLink(2, 5, 2)},
                                   {"A", 95, 1, workOrderLink("A", "紅", "電鍍", 100, 95)}};
  installWriteCounters(noteFiles());
  backup(noteFiles());
  const std::string before = everything();
  for (const ganu::test::WrittenFile& file : noteFiles()) {
    SCOPED_TRACE(openConnection(file.member).path().toStdString());
    closeWindows();
    restore(noteFiles());
    frmDDvr* w = newNote(lines, QStringLiteral("AB00000001"));
    int n = 1;
    for (;; ++n) {
      for (const ganu::test::WrittenFile& f : noteFiles()) failAt(f.member, f.member == file.member ? n : 0);
      prompter->clear();
      w->RunToolbarKey(keys::Save);
      if (saved(w)) break;
      ASSERT_EQ(everything(), before) << "write " << n;
      ASSERT_EQ(prompter->shown.size(), 1u);
      EXPECT_EQ(prompter->last().title, "系統錯誤");
      ASSERT_LT(n, 100);
    }
    EXPECT_GT(n, 1) << "the save never wrote this file";
    // The retry stored the note once: its stock, voucher, invoice, marks and 已交量 once.
    EXPECT_EQ(rows(&Session::gConnTrade, "SELECT COUNT(*) FROM 出貨單"), "1");
    EXPECT_EQ(stock(), "A=895\nB=998\nC=788\nD=994");
    EXPECT_EQ(rows(&Session::gConnAcct, "SELECT COUNT(*) FROM 傳票"), "1");
    EXPECT_EQ(rows(&Session::gConnStmt, "SELECT 編號, COUNT(*) FROM 發票單明細 GROUP BY 編號"), "AB00000001 3");
    EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 單號, 已交量 FROM 訂貨單明細 ORDER BY 項次"),
              "銷1130115001 10|分銷1130115001 2");
    EXPECT_EQ(rows(&Session::gConnAddDoc, "SELECT 單號2 FROM 託工單明細 ORDER BY 項次"), "出貨1130115001|分出貨X1");
    EXPECT_EQ(rows(&Session::gConnMaster, "SELECT 售價 FROM 產品 WHERE 編號 = 'B'"), "20");
    EXPECT_EQ(prompter->shown.size(), 2u);  // the two marking messages
  }
}

TEST_F(DeliverySaveTest, AnEditRewritesVoidsDeletesOrKeepsTheOldInvoiceAsAnswered) {
  struct Case {
    const char* newNo;
    int answer;
    const char* invoices;  // 編號 作廢 of every invoice afterwards
    bool asked;
  };
  const Case cases[] = {
      {"AB00000001", 0, "AB00000001 0 1130115001", false},  // same number: rewritten, its void mark cleared
      {"AB00000002", 1, "AB00000001 1 1130115001|AB00000002 0 1130115001", true},
      {"AB00000002", 2, "AB00000002 0 1130115001", true},
      {"AB00000002", 3, "AB00000001 0 1130115001|AB00000002 0 1130115001", true},
      {"", 1, "AB00000001 1 1130115001", true},
      {"", 2, "", true},
      {"", 3, "AB00000001 0 1130115001", true},
  };
  backup(noteFiles());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.newNo) + " answer " + std::to_string(c.answer));
    closeWindows();
    restore(noteFiles());
    frmDDvr* w = newNote({{"A", 1, 10, {}}}, QStringLiteral("AB00000001"));
    w->RunToolbarKey(keys::Save);
    ASSERT_TRUE(saved(w));
    session.gConnStmt->execute(QStringLiteral("UPDATE 發票單 SET 作廢 = 1"));  // voided in the invoice window
    w->RunToolbarKey(keys::Edit);
    ganu::test::box(*w, "發票號碼")->setText(QString::fromUtf8(c.newNo));
    putLines(w, {{"A", 2, 10, {}}, {"B", 1, 10, {}}});
    oldInvoiceAnswer = c.answer;
    oldInvoiceAsked = 0;
    if (std::string(c.newNo) != "AB00000001") session.gConnStmt->execute(QStringLiteral("UPDATE 發票單 SET 作廢 = 0"));
    w->RunToolbarKey(keys::Save);
    ASSERT_TRUE(saved(w));
    EXPECT_EQ(oldInvoiceAsked > 0, c.asked);
    EXPECT_EQ(rows(&Session::gConnStmt, "SELECT 編號, 作廢, 出貨單號 FROM 發票單 ORDER BY 編號"), c.invoices);
    // A new or rewritten invoice carries the note's lines as they now stand; a deleted one takes its lines along.
    EXPECT_EQ(rows(&Session::gConnStmt, "SELECT COUNT(*) FROM 發票單明細 WHERE 編號 NOT IN (SELECT 編號 FROM 發票單)"), "0");
    if (*c.newNo) {
      const QByteArray sql = "SELECT COUNT(*) FROM 發票單明細 WHERE 編號 = '" + QByteArray(c.newNo) + "'";
      EXPECT_EQ(rows(&Session::gConnStmt, sql.constData()), "2");
    }
  }
}

TEST_F(DeliverySaveTest, AnInvoiceNumberIssuedMeanwhileStopsTheSaveWithTheDuplicateBoxAndStoresNothing) {
  // Another workstation issues the number while this one answers the shortage question, after the check.
  session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 庫存 = 0 WHERE 編號 = 'D'"));
  bool issued = false;
  auto dialog = std::make_shared<AnsweringShortageDialog>([&] {
    if (!std::exchange(issued, true)) secondComputer().run([] {
      ganu::session().gConnStmt->execute(
          QStringLiteral("INSERT INTO 發票單 (編號, 出貨單號) VALUES ('AB00000001', 'X')"));
    });
    return 2;
  });
  ShortageDialogScope scope(dialog);
  frmDDvr* w = newNote({{"B", 1, 10, {}}}, QStringLiteral("AB00000001"));
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(dialog->shown, 1);
  ASSERT_FALSE(saved(w));
  EXPECT_EQ(prompter->last().text, "編號重複，請重新輸入！");
  EXPECT_EQ(prompter->last().title, "編號重複");
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT COUNT(*) FROM 出貨單"), "0");
  EXPECT_EQ(rows(&Session::gConnStmt, "SELECT 編號, 出貨單號 FROM 發票單"), "AB00000001 X");
  // Another number: the same window saves.
  ganu::test::box(*w, "發票號碼")->setText(QStringLiteral("AB00000002"));
  w->RunToolbarKey(keys::Save);
  EXPECT_TRUE(saved(w));
  EXPECT_EQ(rows(&Session::gConnStmt, "SELECT 編號, 出貨單號 FROM 發票單 ORDER BY 編號"), "AB00000001 X|AB00000002 1130115001");
}

// The note rewrites its own invoice only: an invoice of its number that another source issued (a statement) is
// refused, naming it, and nothing of the edit is stored.
TEST_F(DeliverySaveTest, AnEditNeverRewritesAnInvoiceOfAnotherSourceUnderItsNumber) {
  frmDDvr* w = newNote({{"A", 1, 10, {}}}, QStringLiteral("AB00000001"));
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(saved(w));
  session.gConnStmt->execute(QStringLiteral("UPDATE 發票單 SET 出貨單號 = NULL, 單據 = '應收對帳單', 單號 = '1130101-C9'"));
  w->RunToolbarKey(keys::Edit);
  putLines(w, {{"A", 2, 10, {}}});
  prompter->clear();
  w->RunToolbarKey(keys::Save);
  ASSERT_FALSE(saved(w));
  EXPECT_EQ(prompter->last().text, "發票號碼 AB00000001 已由應收對帳單 1130101-C9 開立，不能覆蓋！");
  EXPECT_EQ(rows(&Session::gConnStmt, "SELECT 編號, 單號, (SELECT COUNT(*) FROM 發票單明細) FROM 發票單"), "AB00000001 1130101-C9 1");
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 數量 FROM 出貨單明細"), "1");
}

TEST_F(DeliverySaveTest, TheStoredBoxesSayWhatWasReallyPosted) {
  // A declined voucher: saved, no voucher, the stored box unticked.
  session.gAutoCm = 1;
  frmDDvr* w = newNote({{"A", 1, 10, {}}});
  prompter->queue(Answer::No);
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(saved(w));
  EXPECT_EQ(prompter->last().title, "拋轉傳票");
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 狀況, 拋轉傳票 FROM 出貨單"), "1 0");
  EXPECT_FALSE(ganu::test::box<QCheckBox>(*w, "拋轉傳票")->isChecked());
  EXPECT_EQ(rows(&Session::gConnAcct, "SELECT COUNT(*) FROM 傳票"), "0");

  // The shortage dialog's OK: saved without stock, the stock box unticked.
  session.gAutoCm = 2;
  session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 庫存 = 0 WHERE 編號 = 'C'"));
  auto ok = std::make_shared<AnsweringShortageDialog>([] { return 1; });
  {
    ShortageDialogScope scope(ok);
    frmDDvr* second = newNote({{"A", 1, 10, {}}});
    const std::string stockBefore = stock();
    second->RunToolbarKey(keys::Save);
    ASSERT_TRUE(saved(second));
    EXPECT_EQ(ok->shown, 1);
    EXPECT_EQ(stock(), stockBefore);
    EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 狀況, 拋轉傳票 FROM 出貨單 WHERE 編號 = '1130115002'"), "0 0");
  }
}

// A note with a voucher changed on a workstation whose vouchers are switched off: the voucher stays as posted (no
// posting while vouchers are off), the note still has it, and every such save says that it no longer follows.
TEST_F(DeliverySaveTest, ANoteChangedWhileVouchersAreOffKeepsItsVoucherAndSaysItNoLongerFollows) {
  frmDDvr* w = newNote({{"A", 1, 10, {}}});
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(saved(w)) << prompter->last().text.toStdString();
  const std::string voucher = rows(&Session::gConnAcct, "SELECT 編號, 借方合計 FROM 傳票") + "|" +
                              rows(&Session::gConnAcct, "SELECT 科目名稱, 金額 FROM 傳票明細 ORDER BY 項次");
  const std::string total = rows(&Session::gConnTrade, "SELECT 總計 FROM 出貨單");
  session.gAutoCm = 2;
  for (int round = 0; round < 2; ++round) {
    w->RunToolbarKey(keys::Edit);
    putLines(w, {{"A", 2.0 + round, 10, {}}});
    prompter->clear();
    w->RunToolbarKey(keys::Save);
    ASSERT_TRUE(saved(w)) << prompter->last().text.toStdString();
    EXPECT_EQ(prompter->last().text, "出貨單:1130115001 已有傳票存在，傳票拋轉設定為「不拋轉」，傳票未隨單據更新，請至傳票登錄修正！");
    EXPECT_EQ(prompter->last().title, "拋轉傳票");
    EXPECT_NE(rows(&Session::gConnTrade, "SELECT 總計 FROM 出貨單"), total);
    EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 拋轉傳票 FROM 出貨單"), "1");
    EXPECT_TRUE(ganu::test::box<QCheckBox>(*w, "拋轉傳票")->isChecked());
    EXPECT_EQ(rows(&Session::gConnAcct, "SELECT 編號, 借方合計 FROM 傳票") + "|" +
                  rows(&Session::gConnAcct, "SELECT 科目名稱, 金額 FROM 傳票明細 ORDER BY 項次"),
              voucher);
  }
}

TEST_F(DeliverySaveTest, AShortageNeverSavesSilentlyAndAFailedDialogIsNoPermission) {
  session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 庫存 = 1 WHERE 編號 = 'C'"));
  const std::vector<Line> lines = {{"A", 1, 10, {}}};  // A takes two C

  // A dialog that fails: its error is shown and nothing is stored.
  {
    ShortageDialogScope scope(std::make_shared<AnsweringShortageDialog>([]() -> int {
      throw RuntimeError(5, QStringLiteral("程序呼叫或引數不正確"));
    }));
    frmDDvr* w = newNote(lines);
    w->RunToolbarKey(keys::Save);
    EXPECT_FALSE(saved(w));
    EXPECT_EQ(prompter->last().title, "錯誤");
  }
  // No dialog to ask: a message, nothing stored.
  {
    ShortageDialogScope scope(nullptr);
    frmDDvr* w = newNote(lines);
    prompter->clear();
    w->RunToolbarKey(keys::Save);
    EXPECT_FALSE(saved(w));
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->last().title, "庫存不足");
  }
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT COUNT(*) FROM 出貨單"), "0");

  // The warning switched off: the note is saved and posts into the shortage.
  platform::SaveSetting(QStringLiteral("Sys"), QStringLiteral("TradADMsg"), QStringLiteral("0"));
  frmDDvr* w = newNote(lines);
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(saved(w));
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 狀況 FROM 出貨單"), "1");
  EXPECT_EQ(rows(&Session::gConnMaster, "SELECT 庫存 FROM 產品 WHERE 編號 = 'C'"), "-1");
}

TEST_F(DeliverySaveTest, ALineImportedTwiceDeliversBothAndARetriedSaveMarksOnce) {
  const std::vector<Line> lines = {{"A", 4, 10, orderLink(1, 10, 4)}, {"A", 6, 10, orderLink(1, 10, 6)}};
  frmDDvr* w = newNote(lines);
  installWriteCounters(noteFiles());
  failAt(&Session::gConnSubTrade, 2);  // the second line's mark fails: nothing of the first stays
  w->RunToolbarKey(keys::Save);
  ASSERT_FALSE(saved(w));
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 單號, 已交量 FROM 訂貨單明細 WHERE 項次 = 1"), " 0");
  failAt(&Session::gConnSubTrade, 0);
  prompter->clear();
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(saved(w));
  // 已交量 is the sum of what the stored notes deliver; the second line delivers the order line in full.
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 單號, 已交量 FROM 訂貨單明細 WHERE 項次 = 1"),
            "銷1130115001,銷1130115001 10");
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT SUM(數量) FROM 出貨單明細"), "10");
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, "從訂單匯入出貨 2 筆資料。");
  EXPECT_EQ(prompter->last().title, "訂單匯入出貨");

  // Saving the note again marks nothing more.
  w->RunToolbarKey(keys::Edit);
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(saved(w));
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 已交量 FROM 訂貨單明細 WHERE 項次 = 1"), "10");
}

// With the order unlinking on, a line deleted during an edit gives back its delivery in the save's run, and a
// deleted note gives back all of its deliveries: 已交量 stays the sum of what the stored notes deliver.
TEST_F(DeliverySaveTest, DeletedLinesAndADeletedNoteGiveTheirDeliveriesBack) {
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("DvrDelOd"), QStringLiteral("1"));
  const std::vector<Line> lines = {{"A", 4, 10, orderLink(1, 10, 4)}, {"A", 5, 10, orderLink(1, 10, 5)}};
  frmDDvr* w = newNote(lines);
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(saved(w)) << prompter->last().text.toStdString();
  ASSERT_EQ(rows(&Session::gConnSubTrade, "SELECT 已交量 FROM 訂貨單明細 WHERE 項次 = 1"), "9");

  w->RunToolbarKey(keys::Edit);
  w->fa->select(1, 1);
  w->documentLines()->deleteLine();
  prompter->clear();
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(saved(w)) << prompter->last().text.toStdString();
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT SUM(數量) FROM 出貨單明細"), "5");
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 單號, 已交量 FROM 訂貨單明細 WHERE 項次 = 1"), "分銷1130115001 5");

  prompter->queue(Answer::Yes);
  w->RunToolbarKey(keys::Delete);
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT COUNT(*) FROM 出貨單"), "0");
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 單號, 已交量 FROM 訂貨單明細 WHERE 項次 = 1"), " 0");
}

// The order line of 10 has 5 from the note. The edit deletes that line and imports the order line again; the
// dialog listed 5 open and the user took 5, which reads as the rest. The save's give-back comes first, so the
// mark judges the line as it ends: 5 of 10 delivered, a partial delivery.
TEST_F(DeliverySaveTest, AnOrderLineDeletedAndImportedAgainIsMarkedByWhatItHoldsAfterTheSave) {
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("DvrDelOd"), QStringLiteral("1"));
  frmDDvr* w = newNote({{"A", 5, 10, orderLink(1, 10, 5)}});
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(saved(w)) << prompter->last().text.toStdString();
  ASSERT_EQ(rows(&Session::gConnSubTrade, "SELECT 單號, 已交量 FROM 訂貨單明細 WHERE 項次 = 1"), "分銷1130115001 5");

  w->RunToolbarKey(keys::Edit);
  w->fa->select(1, 1);
  w->documentLines()->deleteLine();
  putLines(w, {{"A", 5, 10, orderLink(1, 5, 5)}});
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(saved(w)) << prompter->last().text.toStdString();
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 單號, 已交量 FROM 訂貨單明細 WHERE 項次 = 1"), "分銷1130115001 5");

  // Taking the remaining 5 on a further line delivers the order line in full.
  w->RunToolbarKey(keys::Edit);
  putLines(w, {{"A", 5, 10, {}}, {"A", 5, 10, orderLink(1, 5, 5)}});
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(saved(w)) << prompter->last().text.toStdString();
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 單號, 已交量 FROM 訂貨單明細 WHERE 項次 = 1"),
            "銷1130115001,銷1130115001 10");
}

// Another workstation stores the proposed number, with its voucher, while this one answers the shortage question:
// the number is drawn again before the voucher check, so no question names the other note's voucher, and the
// note, its components and its voucher are stored under the new number.
TEST_F(DeliverySaveTest, ANumberStoredElsewhereDuringTheQuestionsIsDrawnAgainBeforeAnythingNamesIt) {
  session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 庫存 = 0 WHERE 編號 = 'D'"));
  frmDDvr* w = nullptr;
  auto dialog = std::make_shared<AnsweringShortageDialog>([&] {
    const QString taken = ganu::test::box(*w, "編號")->text();
    secondComputer().run([taken] {
      ganu::session().gConnTrade->execute(
          QStringLiteral("INSERT INTO 出貨單 (編號, Nu, 對帳單號) VALUES (?, 10, '未入帳')"), {taken});
      ganu::session().gConnAcct->execute(
          QStringLiteral("INSERT INTO 傳票 (編號, 傳票來源, 公司編號) VALUES ('V1', ?, 'A0001')"),
          {QString(QStringLiteral("出貨單:") + taken)});
    });
    return 2;
  });
  ShortageDialogScope scope(dialog);
  w = newNote({{"B", 1, 10, {}}});
  ASSERT_EQ(ganu::test::box(*w, "編號")->text(), "1130115001");
  prompter->clear();
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(dialog->shown, 1);
  ASSERT_TRUE(saved(w)) << prompter->last().text.toStdString();
  for (const auto& shown : prompter->shown) EXPECT_FALSE(shown.text.contains(QStringLiteral("已有傳票存在"))) << shown.text.toStdString();
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 編號 FROM 出貨單 ORDER BY 編號"), "1130115001|1130115002");
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT DISTINCT 編號 FROM 出貨單明細組件"), "1130115002");
  EXPECT_EQ(rows(&Session::gConnAcct, "SELECT 傳票來源 FROM 傳票 ORDER BY 傳票來源"),
            "出貨單:1130115001|出貨單:1130115002");
}

using NoteDrawnElsewhere = ganu::test::DrawnElsewhere<frmDDvr>;

// With vouchers confirmed: another workstation stores the proposed number while the voucher question is open, and
// the number drawn after the question before this note looks for its voucher. The number is drawn once more: no
// question names another note's voucher, and the note is stored with its voucher under the number it ends with.
TEST_F(DeliverySaveTest, ANumberStoredElsewhereAfterTheVoucherQuestionIsDrawnAgainUntilItHasNoVoucher) {
  session.gAutoCm = 1;
  const auto storeElsewhere = [this](const QString& number) {
    secondComputer().run([number] {
      ganu::session().gConnTrade->execute(
          QStringLiteral("INSERT INTO 出貨單 (編號, Nu, 對帳單號) VALUES (?, 10, '未入帳')"), {number});
      ganu::session().gConnAcct->execute(QStringLiteral("INSERT INTO 傳票 (編號, 傳票來源, 公司編號) VALUES (?, ?, ?)"),
                                         {number, QString(QStringLiteral("出貨單:") + number), ganu::session().gCompanyNo});
    });
  };
  NoteDrawnElsewhere* w = newNote<NoteDrawnElsewhere>({{"A", 1, 10, {}}});
  ASSERT_EQ(ganu::test::box(*w, "編號")->text(), "1130115001");
  const auto asking = std::make_shared<ganu::test::StepAtQuestion>(QStringLiteral("拋轉傳票"), [&] {
    storeElsewhere(ganu::test::box(*w, "編號")->text());
    w->afterDraw = storeElsewhere;
  });
  prompter = asking;
  session.services.prompter = asking;
  prompter->queue(Answer::Yes);  // "請問是否拋轉以下傳票"
  prompter->queue(Answer::No);   // a replace question, were one asked
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(saved(w)) << prompter->last().text.toStdString();
  for (const auto& shown : prompter->shown)
    EXPECT_FALSE(shown.text.contains(QStringLiteral("已有傳票存在"))) << shown.text.toStdString();
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 編號, 拋轉傳票 FROM 出貨單 ORDER BY 編號"),
            "1130115001 0|1130115002 0|1130115003 1");
  EXPECT_EQ(rows(&Session::gConnAcct, "SELECT v.傳票來源, COUNT(d.項次) FROM 傳票 v LEFT JOIN 傳票明細 d ON d.編號 = v.編號 "
                                      "GROUP BY v.傳票來源 ORDER BY v.傳票來源"),
            "出貨單:1130115001 0|出貨單:1130115002 0|出貨單:1130115003 2");
}

// The last note is deleted; its issued invoice stays. The next note does not take the deleted note's number, so
// the invoice never seems to be the later note's; a voided invoice frees its number. A typed number is checked
// the same way.
TEST_F(DeliverySaveTest, ANumberALiveInvoiceNamesIsNotTakenByALaterNote) {
  frmDDvr* w = newNote({{"B", 1, 10, {}}}, QStringLiteral("AB00000001"));
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(saved(w));
  prompter->queue(Answer::Yes);
  w->RunToolbarKey(keys::Delete);
  ASSERT_EQ(rows(&Session::gConnTrade, "SELECT COUNT(*) FROM 出貨單"), "0");

  w->RunToolbarKey(keys::New);
  EXPECT_EQ(ganu::test::box(*w, "編號")->text(), "1130115002");
  w->RunToolbarKey(keys::Cancel);
  session.gConnStmt->execute(QStringLiteral("UPDATE 發票單 SET 作廢 = 1"));
  w->RunToolbarKey(keys::New);
  EXPECT_EQ(ganu::test::box(*w, "編號")->text(), "1130115001");
  w->RunToolbarKey(keys::Cancel);

  session.gConnStmt->execute(QStringLiteral("UPDATE 發票單 SET 作廢 = 0"));
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("DvrANum"), QStringLiteral("0"));
  frmDDvr* typed = newNote({{"B", 1, 10, {}}});
  ganu::test::box(*typed, "編號")->setText(QStringLiteral("1130115001"));
  typed->RunToolbarKey(keys::Save);
  EXPECT_FALSE(saved(typed));
  EXPECT_EQ(prompter->last().text, "編號重複，請重新輸入！");
  EXPECT_EQ(rows(&Session::gConnStmt, "SELECT 編號, 出貨單號 FROM 發票單"), "AB00000001 1130115001");
}

TEST_F(DeliverySaveTest, FailureAtEveryWriteOfADeleteLeavesEverythingAndTheDeleteTakesItsRowsButNotTheInvoice) {
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("DvrDelEwk"), QStringLiteral("1"));
  installWriteCounters(noteFiles());
  frmDDvr* w = newNote({{"A", 2, 10, workOrderLink("A", "紅", "電鍍", 100, 100)}, {"B", 1, 10, {}}},
                       QStringLiteral("AB00000001"));
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(saved(w));
  EXPECT_EQ(rows(&Session::gConnAddDoc, "SELECT 單號2 FROM 託工單明細 WHERE 項次 = 1"), "出貨1130115001");
  backup(noteFiles());
  const std::string before = everything();
  for (const ganu::test::WrittenFile& file : noteFiles()) {
    SCOPED_TRACE(openConnection(file.member).path().toStdString());
    closeWindows();
    restore(noteFiles());
    w = open();
    int n = 1;
    for (;; ++n) {
      for (const ganu::test::WrittenFile& f : noteFiles()) failAt(f.member, f.member == file.member ? n : 0);
      prompter->clear();
      prompter->queue(Answer::Yes);
      w->RunToolbarKey(keys::Delete);
      EXPECT_TRUE(lockHolders(34, QStringLiteral("1130115001")).isEmpty());
      if (rows(&Session::gConnTrade, "SELECT COUNT(*) FROM 出貨單") == "0") break;
      ASSERT_EQ(everything(), before) << "write " << n;
      EXPECT_EQ(prompter->last().title, "系統錯誤");
      ASSERT_LT(n, 100);
    }
    const bool written = file.member != &Session::gConnStmt && file.member != &Session::gConnSubTrade;
    EXPECT_EQ(n > 1, written);
    EXPECT_EQ(rows(&Session::gConnTrade, "SELECT COUNT(*) FROM 出貨單明細"), "0");
    EXPECT_EQ(rows(&Session::gConnTrade, "SELECT COUNT(*) FROM 出貨單明細組件"), "0");
    EXPECT_EQ(rows(&Session::gConnAcct, "SELECT COUNT(*) FROM 傳票"), "0");
    EXPECT_EQ(rows(&Session::gConnStmt, "SELECT 編號, 作廢 FROM 發票單"), "AB00000001 0");  // an issued invoice stays
    EXPECT_EQ(rows(&Session::gConnAddDoc, "SELECT 單號2 FROM 託工單明細 ORDER BY 項次"), "|分出貨X1");
    EXPECT_EQ(stock(), "A=1000\nB=1000\nC=1000\nD=1000");
  }
}

TEST_F(DeliverySaveTest, OnlyProductsMissingFromTheMasterAreOfferedForCreation) {
  frmDDvr* w = newNote({{"a", 1, 10, {}}, {"NEW1", 1, 10, {}}, {"SalesTax", 1, 5, {}}});
  int offered = -1;
  QString first;
  w->addProductsDialog = [&](QWidget*) {
    offered = session.gPickCnt;
    first = session.gPickBuf.at(0, 0);
  };
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(saved(w));
  EXPECT_EQ(offered, 1);  // "a" is product A; the tax line is never a product
  EXPECT_EQ(first, "NEW1");
  EXPECT_EQ(session.gAddPriceCol, "售價");
}

// A note naming more unknown products than the exchange buffer holds offers every one of them, a hundred at a time.
TEST_F(DeliverySaveTest, UnknownProductsPastAHundredAreOfferedInRounds) {
  std::vector<Line> lines{{"a", 1, 10, {}}};
  for (int i = 1; i <= 130; ++i) lines.push_back({QStringLiteral("N%1").arg(i), 1, 10, {}});
  frmDDvr* w = newNote(lines);
  std::vector<int> rounds;
  QString last;
  w->addProductsDialog = [&](QWidget*) {
    rounds.push_back(session.gPickCnt);
    last = session.gPickBuf.at(session.gPickCnt - 1, 0);
  };
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(saved(w));
  EXPECT_EQ(rounds, (std::vector<int>{100, 30}));
  EXPECT_EQ(last, "N130");
}

TEST_F(DeliverySaveTest, AnApostropheInACodeStopsTheSaveOnThatLine) {
  session.gPrtNoLabel = QStringLiteral("產品編號");
  frmDDvr* w = newNote({{"A", 1, 10, {}}, {"B'1", 1, 10, {}}});
  w->RunToolbarKey(keys::Save);
  EXPECT_FALSE(saved(w));
  EXPECT_EQ(prompter->last().text, "產品編號：B'1 不允許有 ' 字元！");
  EXPECT_EQ(prompter->last().title, "字元錯誤");
  EXPECT_EQ(w->fa->Row(), 2);
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT COUNT(*) FROM 出貨單"), "0");
}

}  // namespace
}  // namespace ganu::sales::delivery::saving

namespace ganu::sales::delivery::saving {
namespace {

TEST_F(DeliverySaveTest, AStaleEditIsRefusedBeforeTheShortageAndVoucherQuestions) {
  session.gAutoCm = 1;
  frmDDvr* w = newNote({{"A", 1, 10, {}}});
  prompter->queue(Answer::Yes);
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(saved(w));
  session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 庫存 = 0 WHERE 編號 = 'C'"));
  auto dialog = std::make_shared<AnsweringShortageDialog>([] { return 2; });
  ShortageDialogScope scope(dialog);
  const auto otherRuns = [this](const char* sql) {
    secondComputer().run([sql] { ganu::session().gConnTrade->execute(QString::fromUtf8(sql)); });
  };
  // Changed where this edit changes it, then deleted: either way the first and only box is the reload question.
  const char* const meanwhile[] = {"UPDATE 出貨單 SET 收貨人 = '對方改的'", "DELETE FROM 出貨單"};
  for (const char* sql : meanwhile) {
    SCOPED_TRACE(sql);
    w->RunToolbarKey(keys::Edit);
    ASSERT_EQ(w->mode(), records::RecordMode::Editing);
    ganu::test::box(*w, "收貨人")->setText(QStringLiteral("我改的"));
    otherRuns(sql);
    prompter->clear();
    prompter->queue(Answer::No);
    w->RunToolbarKey(keys::Save);
    EXPECT_EQ(dialog->shown, 0);
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->last().title, "資料刪除");
    EXPECT_EQ(w->mode(), records::RecordMode::Editing);
    w->RunToolbarKey(keys::Cancel);
  }
  EXPECT_EQ(rows(&Session::gConnAcct, "SELECT COUNT(*) FROM 傳票"), "1");
}

}  // namespace
}  // namespace ganu::sales::delivery::saving
