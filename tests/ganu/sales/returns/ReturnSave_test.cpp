#include <QCheckBox>
// What a save and a delete of a return write together: the header, the lines, the stock and the voucher of each
// kind, all or nothing under a failure at any write; the guards before a change (the statement stamp, another
// computer's edit lock) and the voucher following a renumbered return.
#include "ganu/core/EditLocks.h"
#include "platform/services/Services.h"
#include "tests/ganu/sales/returns/ReturnFixture.h"
#include "tests/ganu/sales/HeaderBoxes.h"
#include "tests/support/KeyInput.h"

namespace ganu::sales::returns::returntest {
namespace {

using platform::Answer;
using records::RecordMode;

const QString kNumber = QStringLiteral("1130115001");

const std::vector<ganu::test::WrittenFile>& returnFiles() {
  static const std::vector<ganu::test::WrittenFile> files = {
      {&Session::gConnTrade, {"銷退單", "銷退單明細", "堪退單", "堪退單明細"}},
      {&Session::gConnMaster, {"產品", "產品規格"}},
      {&Session::gConnAcct, {"傳票", "傳票明細"}},
  };
  return files;
}

class ReturnSaveTest : public ReturnTest {
 protected:
  std::string everything() const {
    return stockFigures() + "\n" +
           rows(&Session::gConnTrade, "SELECT 編號, 狀況, 拋轉傳票, 總計 FROM 銷退單 UNION ALL "
                                      "SELECT 編號, 狀況, 拋轉傳票, 總計 FROM 堪退單") +
           "\n" +
           rows(&Session::gConnTrade, "SELECT 編號, 項次, 品號, 數量 FROM 銷退單明細 UNION ALL "
                                      "SELECT 編號, 項次, 品號, 數量 FROM 堪退單明細 ORDER BY 1, 2") +
           "\n" + rows(&Session::gConnAcct, "SELECT 傳票來源, 借方合計 FROM 傳票") + "\n" +
           rows(&Session::gConnAcct, "SELECT 科目名稱, 借貸欄, 金額 FROM 傳票明細 ORDER BY 編號, 項次");
  }
};

TEST_F(ReturnSaveTest, EachKindPostsItsVoucherLinesWithTheTaxLineOnlyWhenThereIsTax) {
  struct Case {
    bool defective;
    int taxMode;
    const char* lines;  // 科目名稱 借貸欄 金額 of the voucher's lines
  };
  const Case cases[] = {
      {false, 2, "銷貨退回 借 100|銷項稅額 借 5|應收帳款 貸 105"},
      {false, 0, "銷貨退回 借 100|應收帳款 貸 100"},
      {true, 2, "應付帳款 借 110|進貨退出 貸 100|進項稅額 貸 10"},
      {true, 0, "應付帳款 借 100|進貨退出 貸 100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.defective << " " << c.taxMode);
    closeWindows();
    session.gConnAcct->execute(QStringLiteral("DELETE FROM 傳票明細"));
    session.gConnAcct->execute(QStringLiteral("DELETE FROM 傳票"));
    const ReturnKind& kind = c.defective ? ReturnKind::defective() : ReturnKind::sales();
    session.gConnTrade->execute(QStringLiteral("DELETE FROM ") + kind.table);
    ReturnWindow* w = newReturn(kind, {{QStringLiteral("A"), 1, 100}});
    w->Op[size_t(c.taxMode)]->click();
    ganu::test::box<QCheckBox>(*w, "拋轉傳票")->setChecked(true);
    w->RunToolbarKey(keys::Save);
    ASSERT_TRUE(browsing(w)) << prompter->last().text.toStdString();
    EXPECT_EQ(rows(&Session::gConnAcct, "SELECT 科目名稱, 借貸欄, 金額 FROM 傳票明細 ORDER BY 項次"), c.lines);
    EXPECT_EQ(rows(&Session::gConnAcct, "SELECT 傳票來源, 公司編號 FROM 傳票"),
              QString(kind.table + ":" + kNumber + " A0001").toStdString());
    EXPECT_TRUE(ganu::test::box<QCheckBox>(*w, "拋轉傳票")->isChecked());
  }
  // Vouchers switched off: the box is stored unticked whatever it said.
  session.gAutoCm = 2;
  closeWindows();
  ReturnWindow* w = newReturn(ReturnKind::sales(), {{QStringLiteral("A"), 1, 100}});
  ganu::test::box<QCheckBox>(*w, "拋轉傳票")->setChecked(true);
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(browsing(w));
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 拋轉傳票 FROM 銷退單 WHERE 編號 = '1130115002'"), "0");
  EXPECT_FALSE(ganu::test::box<QCheckBox>(*w, "拋轉傳票")->isChecked());
}

// Vouchers switched off ("不拋轉", a new data folder's setting): a ticked voucher box writes none, is stored
// unticked, and the window says why once, naming the setting, not at every save.
TEST_F(ReturnSaveTest, ATickedVoucherBoxWhileVouchersAreOffIsToldOnceAWindow) {
  session.gAutoCm = 2;
  for (const ReturnKind* kind : {&ReturnKind::sales(), &ReturnKind::defective()}) {
    SCOPED_TRACE(kind->table.toStdString());
    closeWindows();
    prompter->clear();
    ReturnWindow* w = newReturn(*kind, {{QStringLiteral("A"), 1, 100}});
    ganu::test::box<QCheckBox>(*w, "拋轉傳票")->setChecked(true);
    w->RunToolbarKey(keys::Save);
    ASSERT_TRUE(browsing(w)) << prompter->last().text.toStdString();
    const auto told = [&] {
      int count = 0;
      for (const auto& box : prompter->shown)
        if (box.text == QStringLiteral("傳票拋轉設定為「不拋轉」，單據不拋轉傳票！") && box.title == QStringLiteral("拋轉傳票"))
          ++count;
      return count;
    };
    EXPECT_EQ(told(), 1);
    EXPECT_FALSE(ganu::test::box<QCheckBox>(*w, "拋轉傳票")->isChecked());
    // Ticked again in an edit: saved without a second notice.
    w->RunToolbarKey(keys::Edit);
    ganu::test::box<QCheckBox>(*w, "拋轉傳票")->setChecked(true);
    w->RunToolbarKey(keys::Save);
    ASSERT_TRUE(browsing(w)) << prompter->last().text.toStdString();
    EXPECT_EQ(told(), 1);
    EXPECT_EQ(rows(&Session::gConnTrade, ("SELECT 拋轉傳票 FROM " + kind->table.toStdString()).c_str()), "0");
    EXPECT_EQ(rows(&Session::gConnAcct, "SELECT COUNT(*) FROM 傳票"), "0");
  }
}

TEST_F(ReturnSaveTest, AFailureAtAnyWriteOfASaveOrADeleteLeavesEverythingAsBeforeAndTheRetryWritesOnce) {
  installWriteCounters(returnFiles());
  const auto state = [this] { return everything(); };
  for (const ReturnKind* kind : {&ReturnKind::sales(), &ReturnKind::defective()}) {
    SCOPED_TRACE(kind->table.toStdString());
    for (const ganu::test::WrittenFile& file : returnFiles()) {
      SCOPED_TRACE(openConnection(file.member).path().toStdString());
      const auto noFailures = [this] {
        for (const ganu::test::WrittenFile& f : returnFiles()) failAt(f.member, 0);
      };
      // A new return with stock and a voucher; then an edit to another quantity; then its delete, which takes the
      // header, the lines, the stock and the voucher back to the state before.
      noFailures();
      const std::string before = everything();
      closeWindows();
      ReturnWindow* w = newReturn(*kind, {{QStringLiteral("A"), 2, 10}, {QStringLiteral("B"), 3, 10}});
      ganu::test::box<QCheckBox>(*w, "拋轉傳票")->setChecked(true);
      const auto save = [w] {
        w->RunToolbarKey(keys::Save);
        return browsing(w);
      };
      EXPECT_GT(failEachWriteInTurn(file.member, save, state), 1) << "the save never wrote this file";
      noFailures();
      w->RunToolbarKey(keys::Edit);
      w->fa->setTextMatrix(1, 4, QStringLiteral("7"));
      EXPECT_GT(failEachWriteInTurn(file.member, save, state), 1);
      noFailures();
      const std::string edited = everything();
      EXPECT_GT(failEachWriteInTurn(file.member,
                                    [&] {
                                      prompter->answers.push_back(Answer::Yes);
                                      w->RunToolbarKey(keys::Delete);
                                      return everything() != edited;
                                    },
                                    state),
                1);
      noFailures();
      EXPECT_EQ(everything(), before);
    }
  }
}

// A quantity of 308 nines typed into a line is a finite number, but no figure a file holds: the save of either kind
// is refused naming it and writes nothing, so that two such returns never add up to an infinite stock.
TEST_F(ReturnSaveTest, AQuantityBeyondTheLargestFigureIsRefusedNamingItAndMovesNoStock) {
  const std::string before = everything();
  for (const ReturnKind* kind : {&ReturnKind::sales(), &ReturnKind::defective()}) {
    SCOPED_TRACE(kind->table.toStdString());
    for (int attempt = 1; attempt <= 2; ++attempt) {
      closeWindows();
      ReturnWindow* w = newReturn(*kind, {{QStringLiteral("A"), 1, 10}});
      w->fa->select(1, 4);
      ganu::test::typeCell(w->fa, QString(308, QLatin1Char('9')));
      prompter->clear();
      w->RunToolbarKey(keys::Save);
      EXPECT_FALSE(browsing(w));
      ASSERT_EQ(prompter->shown.size(), 1u);
      EXPECT_EQ(prompter->last().title, QStringLiteral("系統錯誤"));
      EXPECT_EQ(prompter->last().text, QStringLiteral("執行錯誤,代碼:  20 數值「1E+308」超出可存入的範圍，未能寫入資料庫。"));
      EXPECT_EQ(everything(), before);
    }
  }
}

TEST_F(ReturnSaveTest, AReturnAnotherComputerEditsIsNeitherEditedNorDeletedAndItsStockMovesNoMore) {
  ReturnWindow* w = newReturn(ReturnKind::sales(), {{QStringLiteral("A"), 4, 10}});
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(browsing(w));
  const std::string stored = everything();
  ganu::test::Workstation& other = secondComputer();
  ASSERT_TRUE(other.run([] { return AcquireDocLock(35, kNumber); }));
  for (const QString& key : {keys::Edit, keys::Delete}) {
    prompter->clear();
    prompter->answers.push_back(Answer::Yes);
    w->RunToolbarKey(key);
    EXPECT_TRUE(browsing(w));
    EXPECT_EQ(everything(), stored);
  }
  other.run([] { ReleaseDocLock(35, kNumber); });
  EXPECT_EQ(stockFigures(), "A 104 10|B 100 10|C 100 10 / A 紅 50");
}

TEST_F(ReturnSaveTest, AStampedReturnIsRefusedBeforeAnEditAndOnlyTheDefectiveReturnTypesItsStamp) {
  ReturnWindow* w = newReturn(ReturnKind::sales(), {{QStringLiteral("A"), 1, 10}});
  EXPECT_TRUE(ganu::test::box(*w, "對帳單號")->isReadOnly());
  EXPECT_EQ(ganu::test::box(*w, "對帳單號")->text(), "未入帳");
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(browsing(w));
  // A statement run on another workstation stamps the return after the window read it.
  session.gConnTrade->execute(QStringLiteral("UPDATE 銷退單 SET 對帳單號 = 'S1130120001'"));
  prompter->clear();
  w->RunToolbarKey(keys::Edit);
  EXPECT_EQ(prompter->last().text, "銷退單:" + kNumber + " 已產生對帳單，不能修改！");
  EXPECT_TRUE(browsing(w));
  EXPECT_EQ(stockFigures(), "A 101 10|B 100 10|C 100 10 / A 紅 50");

  ReturnWindow* d = newReturn(ReturnKind::defective(), {{QStringLiteral("A"), 1, 10}});
  EXPECT_FALSE(ganu::test::box(*d, "對帳單號")->isReadOnly());
  ganu::test::box(*d, "對帳單號")->setText(QStringLiteral("手填"));
  d->Chk[ReturnWindow::kOutsourcedFlag]->setChecked(true);  // 委外進貨: stored nowhere in a defective return
  d->RunToolbarKey(keys::Save);
  ASSERT_TRUE(browsing(d));
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 對帳單號 FROM 堪退單"), "手填");
  d->RunToolbarKey(keys::New);
  EXPECT_FALSE(d->Chk[ReturnWindow::kOutsourcedFlag]->isChecked());
}

TEST_F(ReturnSaveTest, ARenumberedReturnTakesItsLinesAndVoucherAlong) {
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("DRtnANum"), QStringLiteral("0"));
  ReturnWindow* w = newReturn(ReturnKind::sales(), {{QStringLiteral("A"), 1, 10}});
  ganu::test::box(*w, "編號")->setText(QStringLiteral("R1"));
  ganu::test::box<QCheckBox>(*w, "拋轉傳票")->setChecked(true);
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(browsing(w));
  w->RunToolbarKey(keys::Edit);
  ganu::test::box(*w, "編號")->setText(QStringLiteral("R2"));
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(browsing(w)) << prompter->last().text.toStdString();
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 編號, Nu FROM 銷退單"), "R2 0");
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 編號, 品號 FROM 銷退單明細"), "R2 A");
  EXPECT_EQ(rows(&Session::gConnAcct, "SELECT 傳票來源 FROM 傳票"), "銷退單:R2");
  EXPECT_EQ(stockFigures(), "A 101 10|B 100 10|C 100 10 / A 紅 50");

  // Renumbered again where vouchers are switched off: the voucher goes along unchanged and the return keeps it.
  session.gAutoCm = 2;
  const std::string lines = rows(&Session::gConnAcct, "SELECT 科目名稱, 金額 FROM 傳票明細 ORDER BY 項次");
  w->RunToolbarKey(keys::Edit);
  ganu::test::box(*w, "編號")->setText(QStringLiteral("R3"));
  putLines(w, {{QStringLiteral("A"), 2, 10}});
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(browsing(w)) << prompter->last().text.toStdString();
  EXPECT_EQ(prompter->last().text, "銷退單:R3 已有傳票存在，傳票拋轉設定為「不拋轉」，傳票未隨單據更新，請至傳票登錄修正！");
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 編號, 拋轉傳票 FROM 銷退單"), "R3 1");
  EXPECT_EQ(rows(&Session::gConnAcct, "SELECT 傳票來源 FROM 傳票"), "銷退單:R3");
  EXPECT_EQ(rows(&Session::gConnAcct, "SELECT 科目名稱, 金額 FROM 傳票明細 ORDER BY 項次"), lines);
}

}  // namespace
}  // namespace ganu::sales::returns::returntest
