// The delivery note's save and delete: everything in one run (a failure at any write leaves every file as it
// was and a retry stores once), the invoice ways, the marks with 已交量, the voucher and the shortage decisions.
#include "ganu/sales/delivery/DeliverySave.h"

#include "ganu/core/PickBuffer.h"
#include "tests/ganu/sales/delivery/DeliverySaveFixture.h"

namespace ganu::delivery::saving {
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
    EXPECT_EQ(AppendDeliveryMark(QString::fromUtf8(c.list), QStringLiteral("銷"), QStringLiteral("分銷"),
                                 QStringLiteral("N9"), c.full),
              QString::fromUtf8(c.expected))
        << c.list;

  const QStringList marks = {QStringLiteral("分出貨"), QStringLiteral("出貨")};
  const std::pair<const char*, const char*> removed[] = {
      {"分出貨A,出貨B", "分出貨A"},
      {"出貨B", ""},
      {"出貨A,出貨B", "出貨A"},
      {"出貨B1,出貨B", "出貨B1"},  // a number that begins with B is another note's
      {"出貨b", ""},                // numbers compare without regard to case
  };
  for (const auto& [list, expected] : removed)
    EXPECT_EQ(RemoveDeliveryMarks(QString::fromUtf8(list), QStringLiteral("B"), marks), QString::fromUtf8(expected))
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

TEST_F(DeliverySaveTest, ANewNoteStoresItsLinesStockComponentsVoucherAndInvoiceTogether) {
  frmDDvr* w = newNote({{"A", 2, 100, {}}, {"B", 1, 50, {}}, {"", 0, 0, {}}}, QStringLiteral("qx56780904"));
  w->Txt[10]->setText(QStringLiteral("3"));
  const double allowance = text::readNumber(w->Txt[8]->text()) + 3;
  const QString subtotal = w->Txt[11]->text(), tax = w->Txt[12]->text(), total = w->Txt[13]->text();
  ASSERT_NE(text::readNumber(tax), 0);
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(saved(w)) << prompter->last().text.toStdString();

  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 編號, 狀況, 拋轉傳票, 發票號碼 FROM 出貨單"), "1130115001 1 1 qx56780904");
  // Ts 2: the lines and their components (A: 2 x 2 C; B: 1 C, 3 D).
  EXPECT_EQ(stock(), "A=998\nB=999\nC=995\nD=997");
  EXPECT_EQ(rows(&Session::gConnStmt,
                 "SELECT 編號, 廠商編號, 廠商名稱, 統編, 地址, 檢查碼, 出貨單號, 製單員, 折讓額, 銷售額, 營業稅, 總計, 日期, "
                 "時間, 稅別, 作廢 FROM 發票單"),
            QStringLiteral("qx56780904 C1 甲公司 12345678 100 台北市中正路1號 0 1130115001 王小明 %4 %1 %2 %3 20240115 "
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

}  // namespace
}  // namespace ganu::delivery::saving
