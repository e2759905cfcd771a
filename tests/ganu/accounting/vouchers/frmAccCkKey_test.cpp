// The voucher window: a voucher keyed in by keyboard only, the refusals of its save, renumbering by date, the
// review right, the fixed-asset offer, a posted voucher opened and saved unchanged, a failing write of save and
// delete, the lock a delete takes, the quick find, the line grid's keys and the settings.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QToolButton>
#include <functional>
#include <memory>

#include "ganu/accounting/vouchers/frmAccCkKeySET.h"
#include "ganu/core/Dates.h"
#include "ganu/core/EditLocks.h"
#include "ganu/core/VoucherPosting.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/documents/DocumentDialogs.h"
#include "ganu/documents/DocumentVoucher.h"
#include "ganu/records/DocumentTotals.h"
#include "platform/text/Numbers.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/accounting/accounts/ChartPickerScript.h"
#include "tests/ganu/accounting/vouchers/VoucherFixture.h"
#include "tests/support/KeyInput.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/TypedNumberCells.h"

namespace ganu::vouchers::test {
namespace {

using ganu::test::Keyboard;
using ganu::test::focused;
using ganu::test::pressKey;
using ganu::test::typeCell;
using platform::Answer;

TEST_F(VoucherTest, AVoucherKeyedInByKeyboardOnlyIsStoredBalanced) {
  frmAccCkKey* w = open();
  EXPECT_EQ(w->statusText(1), "資料錄: 0/0");
  EXPECT_EQ(w->statusText(2), "無資料");
  Keyboard keys(w->fa);
  keys.press(Qt::Key_A, Qt::AltModifier);
  ASSERT_EQ(w->mode(), records::RecordMode::Adding);
  EXPECT_EQ(box(w, "編號")->text(), "11301150001");
  EXPECT_EQ(box(w, "登錄")->text(), "王小明");
  EXPECT_EQ(w->Comb0->currentText(), "轉帳");
  EXPECT_EQ(w->statusText(1), "資料錄: 1/1");
  keys.press(Qt::Key_F4);
  ASSERT_EQ(keys.cell(), "1,1");
  keys.type(QStringLiteral("1101"));
  keys.enter();
  EXPECT_EQ(w->fa->TextMatrix(1, frmAccCkKey::kName), "現金");
  EXPECT_EQ(w->fa->TextMatrix(1, frmAccCkKey::kSide), "借");
  EXPECT_EQ(w->fa->TextMatrix(1, frmAccCkKey::kItem), "1");
  EXPECT_EQ(w->fa->Rows(), 3);  // a new entry row
  ASSERT_EQ(keys.cell(), "1,3");
  keys.type(QStringLiteral("收款"));
  keys.enter();
  ASSERT_EQ(keys.cell(), "1,4");
  keys.enter();  // the side as the account gave it
  ASSERT_EQ(keys.cell(), "1,5");
  keys.type(QStringLiteral("1500"));
  keys.enter();
  EXPECT_EQ(w->fa->TextMatrix(1, frmAccCkKey::kAmount), "1,500");
  ASSERT_EQ(keys.cell(), "2,1");
  EXPECT_EQ(box(w, "借方合計")->text(), "1,500");
  EXPECT_EQ(w->LabSm->text(), "1,500");
  // The second line takes the first's summary and the other side, whatever its account says.
  keys.type(QStringLiteral("1102"));
  keys.enter();
  EXPECT_EQ(w->fa->TextMatrix(2, frmAccCkKey::kSide), "貸");
  EXPECT_EQ(w->fa->TextMatrix(2, frmAccCkKey::kSummary), "收款");
  ASSERT_EQ(keys.cell(), "2,3");
  keys.enter(2);  // summary and side as completed
  ASSERT_EQ(keys.cell(), "2,5");
  keys.type(QStringLiteral("1,500"));
  keys.enter();
  EXPECT_EQ(w->LabSm->text(), "0");
  // The voucher as the window hands it on: the header by column, the lines that have a code (not the entry row).
  const VoucherRecord shown = w->shownVoucher();
  EXPECT_EQ(shown.number, "11301150001");
  EXPECT_EQ(shown.date, 20240115);
  EXPECT_EQ(shown.type, "轉帳");
  EXPECT_EQ(shown.clerk, "王小明");
  EXPECT_EQ(shown.companyNo, "A0001");
  ASSERT_EQ(shown.lines.size(), 2u);
  EXPECT_EQ(shown.lines[1].item, 2);
  EXPECT_EQ(shown.lines[1].accountCode, "1102");
  EXPECT_EQ(shown.lines[1].summary, "收款");
  EXPECT_EQ(shown.lines[1].side, "貸");
  EXPECT_EQ(shown.lines[1].amount, 1500);
  keys.press(Qt::Key_I, Qt::AltModifier);
  ASSERT_EQ(w->mode(), records::RecordMode::Browse);
  EXPECT_EQ(vouchers(), QStringList{QStringLiteral("11301150001 20240115 轉帳 王小明  0  1500 1500  A0001")});
  EXPECT_EQ(lines(), (QStringList{"11301150001 1 1101 現金 收款 借 1500", "11301150001 2 1102 銀行存款 收款 貸 1500"}));
  EXPECT_EQ(w->statusText(1), "資料錄: 1/1");
  EXPECT_EQ(w->windowTitle(), "傳票登錄 - 流覽模式 ( 11301150001 ) [王小明]");
}

TEST_F(VoucherTest, TheSaveRefusesWhatWouldNotBeStoredBalancedOrSound) {
  frmAccCkKey* w = open();
  pressKey(w, Qt::Key_A, Qt::AltModifier);
  const auto setLine = [&](int row, const char* code, const char* side, const char* amount) {
    if (w->fa->Rows() <= row + 1) w->fa->setRows(row + 2);
    w->fa->setTextMatrix(row, frmAccCkKey::kItem, QString::number(row));
    w->fa->setTextMatrix(row, frmAccCkKey::kCode, QString::fromUtf8(code));
    w->fa->setTextMatrix(row, frmAccCkKey::kSide, QString::fromUtf8(side));
    w->fa->setTextMatrix(row, frmAccCkKey::kAmount, QString::fromUtf8(amount));
  };
  setLine(1, "1101", "借", "12,345");
  setLine(2, "4101", "貸", "12,346");
  // Typed totals do not count: the lines are summed.
  box(w, "借方合計")->setText(QStringLiteral("12,346"));
  pressKey(w, Qt::Key_I, Qt::AltModifier);
  EXPECT_EQ(prompter->last().text, "借貸不平衡請檢查！");
  EXPECT_EQ(prompter->last().title, "");
  setLine(2, "4101", "", "12,345");
  pressKey(w, Qt::Key_I, Qt::AltModifier);
  EXPECT_EQ(prompter->last().text, SidelessLineText(2));
  setLine(2, "41'01", "貸", "12,345");
  pressKey(w, Qt::Key_I, Qt::AltModifier);
  EXPECT_EQ(prompter->last().text, "科目編號：41'01 不允許有 ' 字元！");
  EXPECT_EQ(prompter->last().title, "字元錯誤");
  EXPECT_EQ(w->fa->Row(), 2);
  EXPECT_EQ(w->mode(), records::RecordMode::Adding);
  EXPECT_TRUE(vouchers().isEmpty());
  setLine(2, "4101", "貸", "12,345");
  pressKey(w, Qt::Key_I, Qt::AltModifier);
  EXPECT_EQ(w->mode(), records::RecordMode::Browse);
  EXPECT_EQ(vouchers().value(0), "11301150001 20240115 轉帳 王小明  0  12345 12345  A0001");
}

// The voucher's date takes the forms the bank and cheque windows take ("1151229"); a date refused is answered and
// nothing is stored.
TEST_F(VoucherTest, TheDateTakesEveryDateFormAndARefusedOneStoresNothing) {
  session.gYMDate = 1;
  session.gROCYearFmt = QStringLiteral("000");
  frmAccCkKey* w = open();
  pressKey(w, Qt::Key_A, Qt::AltModifier);
  w->fa->setRows(4);
  const char* lines[][3] = {{"1101", "借", "500"}, {"4101", "貸", "500"}};
  for (int row = 1; row <= 2; ++row) {
    w->fa->setTextMatrix(row, frmAccCkKey::kItem, QString::number(row));
    w->fa->setTextMatrix(row, frmAccCkKey::kCode, QString::fromUtf8(lines[row - 1][0]));
    w->fa->setTextMatrix(row, frmAccCkKey::kSide, QString::fromUtf8(lines[row - 1][1]));
    w->fa->setTextMatrix(row, frmAccCkKey::kAmount, QString::fromUtf8(lines[row - 1][2]));
  }
  // A blank box, and letters the mask leaves blank, are refused as a wrong date is: a voucher without a date lies
  // in no book.
  for (const char* refused : {"113/02/30", "C3", "2026/12/29", "", "abc"}) {
    prompter->clear();
    box(w, "日期")->setText(QString::fromUtf8(refused));
    pressKey(w, Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(prompter->last().text, "日期格式錯誤，請重新輸入!") << refused;
    EXPECT_EQ(prompter->last().title, "日期格式錯誤") << refused;
    EXPECT_EQ(w->mode(), records::RecordMode::Adding) << refused;
    EXPECT_TRUE(vouchers().isEmpty()) << refused;
  }
  box(w, "日期")->setText(QStringLiteral("1151229"));
  pressKey(w, Qt::Key_I, Qt::AltModifier);
  ASSERT_EQ(w->mode(), records::RecordMode::Browse) << prompter->last().text.toStdString();
  ASSERT_EQ(vouchers().size(), 1);
  EXPECT_EQ(vouchers()[0].section(QLatin1Char(' '), 1, 1), "20261229");
}

// Another workstation, in a process of its own, stores the number proposed at New: the save takes the next free
// number of the day. The totals stay the sums of the stored lines through a later edit of the department alone.
TEST_F(VoucherTest, ANumberStoredElsewhereGivesWayAndTheTotalsStayTheLinesSums) {
  std::unique_ptr<ganu::test::ChildStep> other = anotherProcess([](Session& s) {
    s.gConnAcct->execute(QStringLiteral("INSERT INTO 傳票 (編號, 日期, 傳票別, 借方合計, 貸方合計, 公司編號) "
                                        "VALUES ('11301150001', 20240115, '轉帳', 5, 5, 'A0001')"));
  });
  frmAccCkKey* w = open();
  pressKey(w, Qt::Key_A, Qt::AltModifier);
  ASSERT_EQ(box(w, "編號")->text(), "11301150001");
  w->fa->setRows(4);
  const char* cells[2][6] = {{"1", "1101", "現金", "", "借", "1,234.4"}, {"2", "4101", "銷貨收入", "", "貸", "1,234.4"}};
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 6; ++c) w->fa->setTextMatrix(r + 1, c, QString::fromUtf8(cells[r][c]));
  ASSERT_TRUE(other->run());
  pressKey(w, Qt::Key_I, Qt::AltModifier);
  ASSERT_EQ(w->mode(), records::RecordMode::Browse) << prompter->last().text.toStdString();
  EXPECT_EQ(box(w, "編號")->text(), "11301150002");
  EXPECT_EQ(vouchers().value(1), "11301150002 20240115 轉帳 王小明  0  1234.4 1234.4  A0001");
  // Edit shows the stored totals, as the accounting format shows them.
  pressKey(w, Qt::Key_E, Qt::AltModifier);
  ASSERT_EQ(w->mode(), records::RecordMode::Editing);
  EXPECT_EQ(box(w, "借方合計")->text(), "1,234");
  EXPECT_EQ(box(w, "貸方合計")->text(), "1,234");
  box(w, "部門")->setText(QStringLiteral("業務部"));
  pressKey(w, Qt::Key_I, Qt::AltModifier);
  ASSERT_EQ(w->mode(), records::RecordMode::Browse) << prompter->last().text.toStdString();
  EXPECT_EQ(vouchers().value(1), "11301150002 20240115 轉帳 王小明  0  1234.4 1234.4 業務部 A0001");
  EXPECT_EQ(lines().value(1), "11301150002 2 4101 銷貨收入  貸 1234.4");
}

TEST_F(VoucherTest, AnAmountIsReadAsEveryNumberCellReadsIt) {
  frmAccCkKey* w = open();
  pressKey(w, Qt::Key_A, Qt::AltModifier);
  w->fa->setRows(3);
  w->fa->setTextMatrix(1, frmAccCkKey::kCode, QStringLiteral("1101"));
  w->fa->setTextMatrix(1, frmAccCkKey::kSide, QStringLiteral("借"));
  w->fa->setTextMatrix(1, frmAccCkKey::kAmount, QStringLiteral("500"));
  w->fa->setFocus();
  // An amount that is no number counts as 0 and is rewritten so, without a word.
  for (const char* typed : {"1e400", "-1e400", "12abc"}) {
    prompter->clear();
    w->fa->select(1, frmAccCkKey::kAmount);
    typeCell(w->fa, QString::fromUtf8(typed));
    EXPECT_TRUE(prompter->shown.empty()) << typed;
    EXPECT_EQ(w->fa->TextMatrix(1, frmAccCkKey::kAmount), "0") << typed;
    EXPECT_EQ(box(w, "借方合計")->text(), "0") << typed;
  }
  w->fa->select(1, frmAccCkKey::kAmount);
  typeCell(w->fa, QStringLiteral("1,200"));
  EXPECT_EQ(w->fa->TextMatrix(1, frmAccCkKey::kAmount), "1,200");
  EXPECT_EQ(box(w, "借方合計")->text(), "1,200");
  // The amount reads every typed form as every number cell reads it, blanks within it too.
  ganu::test::typeNumberForms(w->fa, 1, frmAccCkKey::kAmount, *prompter, ::text::NonNumberRule::stored(0));
  EXPECT_EQ(box(w, "借方合計")->text(), "12");
}


// A line of 1e308 balances its voucher on screen, but is no amount a file holds: the save is refused naming it and
// stores nothing, so that no book that adds the vouchers up ever totals Infinity.
TEST_F(VoucherTest, ALineBeyondTheLargestFigureIsRefusedAndNoTotalRunsToInfinity) {
  frmAccCkKey* w = open();
  pressKey(w, Qt::Key_A, Qt::AltModifier);
  w->fa->setRows(4);
  const char* sides[] = {"借", "貸"};
  const char* codes[] = {"1101", "4101"};
  for (int row = 1; row <= 2; ++row) {
    w->fa->setTextMatrix(row, frmAccCkKey::kItem, QString::number(row));
    w->fa->setTextMatrix(row, frmAccCkKey::kCode, QString::fromUtf8(codes[row - 1]));
    w->fa->setTextMatrix(row, frmAccCkKey::kSide, QString::fromUtf8(sides[row - 1]));
    w->fa->select(row, frmAccCkKey::kAmount);
    typeCell(w->fa, QStringLiteral("1e308"));
  }
  EXPECT_EQ(w->LabSm->text(), "0");  // balanced
  prompter->clear();
  pressKey(w, Qt::Key_I, Qt::AltModifier);
  EXPECT_EQ(w->mode(), records::RecordMode::Adding);
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().title, "錯誤");
  EXPECT_EQ(prompter->last().text, "20 「借方合計」的數值「1E+308」超出可存入的範圍，未能寫入資料庫。");
  EXPECT_EQ(state(), "##");
  EXPECT_EQ(session.gConnAcct->scalar(QStringLiteral("SELECT total(金額) FROM 傳票明細")).toDouble(), 0);
}

TEST_F(VoucherTest, ADateChangedWithRenumberingOnTakesTheNumberLinesAssetsAndLockAlong) {
  platform::SaveSetting(QStringLiteral("AccSet"), QStringLiteral("CkNum"), QStringLiteral("1"));
  storedVoucher("11301100001", 800);
  session.gConnAcct->execute(QStringLiteral("INSERT INTO 固定資產 (編號, 建立傳票) VALUES ('11300001', '11301100001')"));
  frmAccCkKey* w = open();
  pressKey(w, Qt::Key_E, Qt::AltModifier);
  ASSERT_EQ(w->mode(), records::RecordMode::Editing);
  EXPECT_EQ(lockHolders(121, QStringLiteral("11301100001")), QStringList{QStringLiteral("PC-ONE")});
  w->MBox_Imp0->setText(LongToDateStr(20240112));
  pressKey(w, Qt::Key_I, Qt::AltModifier);
  ASSERT_EQ(w->mode(), records::RecordMode::Browse) << prompter->last().text.toStdString();
  EXPECT_EQ(box(w, "編號")->text(), "11301120001");
  EXPECT_EQ(vouchers(), QStringList{QStringLiteral("11301120001 20240112 轉帳 王小明  0  800 800  A0001")});
  EXPECT_EQ(lines(), (QStringList{"11301120001 1 1101 現金  借 800", "11301120001 2 4101 銷貨收入  貸 800"}));
  EXPECT_EQ(assets(), QStringList{QStringLiteral("11300001   0 0   11301120001")});
  EXPECT_TRUE(lockHolders(121, QStringLiteral("11301100001")).isEmpty());
}

TEST_F(VoucherTest, AReviewedVoucherChangesOnlyWithTheReviewRight) {
  storedVoucher("11301100001", 800, "林主管");
  setRights(QStringLiteral("P00001"), 123, QStringLiteral("0000000"));
  frmAccCkKey* w = open();
  EXPECT_FALSE(w->hasReviewRight());
  pressKey(w, Qt::Key_E, Qt::AltModifier);
  EXPECT_EQ(prompter->last().text, "本傳票已覆核且使用者沒有覆核權限，無法修改！");
  EXPECT_EQ(prompter->last().title, "修改");
  EXPECT_EQ(w->mode(), records::RecordMode::Browse);
  EXPECT_TRUE(lockHolders(121, QStringLiteral("11301100001")).isEmpty());
  pressKey(w, Qt::Key_D, Qt::AltModifier);
  EXPECT_EQ(prompter->last().text, "本傳票已覆核且使用者沒有覆核權限，無法刪除！");
  EXPECT_EQ(prompter->last().title, "刪除");
  EXPECT_EQ(vouchers().size(), 1);
  pressKey(w, Qt::Key_A, Qt::AltModifier);
  EXPECT_FALSE(w->Command1->isEnabled());
  pressKey(w, Qt::Key_C, Qt::AltModifier);

  // With the right: the review button clears the mark and writes the user's name when pressed again.
  setRights(QStringLiteral("P00001"), 123, QStringLiteral("1111111"));
  delete w;
  w = open();
  ASSERT_TRUE(w->hasReviewRight());
  pressKey(w, Qt::Key_E, Qt::AltModifier);
  ASSERT_EQ(w->mode(), records::RecordMode::Editing);
  ASSERT_TRUE(w->Command1->isEnabled());
  w->Command1->click();
  EXPECT_EQ(box(w, "覆核")->text(), "");
  w->Command1->click();
  EXPECT_EQ(box(w, "覆核")->text(), "王小明");
  pressKey(w, Qt::Key_I, Qt::AltModifier);
  EXPECT_EQ(vouchers().value(0).section(QLatin1Char(' '), 4, 4), "王小明");
}

// Another workstation reviews the voucher while it is edited here: without the review right the save is refused
// inside its run with the review refusal and writes nothing; with the right it goes through and keeps the mark.
TEST_F(VoucherTest, AVoucherReviewedElsewhereDuringAnEditIsSavedOnlyWithTheReviewRight) {
  for (const bool right : {false, true}) {
    SCOPED_TRACE(right ? "review right" : "no review right");
    session.gConnAcct->executeScript(QStringLiteral("DELETE FROM 傳票; DELETE FROM 傳票明細;"));
    storedVoucher("11301100001", 800);
    setRights(QStringLiteral("P00001"), 123, right ? QStringLiteral("1111111") : QStringLiteral("0000000"));
    std::unique_ptr<frmAccCkKey> w(open());
    pressKey(w.get(), Qt::Key_E, Qt::AltModifier);
    ASSERT_EQ(w->mode(), records::RecordMode::Editing);
    secondComputer().run([] {
      ganu::session().gConnAcct->execute(QStringLiteral("UPDATE 傳票 SET 覆核 = '林主管' WHERE 編號 = '11301100001'"));
    });
    const std::string reviewed = state();
    box(w, "部門")->setText(QStringLiteral("業務部"));
    w->fa->setTextMatrix(1, frmAccCkKey::kSummary, QStringLiteral("改"));
    prompter->clear();
    pressKey(w.get(), Qt::Key_I, Qt::AltModifier);
    if (!right) {
      ASSERT_EQ(prompter->shown.size(), 1u);
      EXPECT_EQ(prompter->last().text, "本傳票已覆核且使用者沒有覆核權限，無法修改！");
      EXPECT_EQ(prompter->last().title, "修改");
      EXPECT_EQ(w->mode(), records::RecordMode::Editing);
      EXPECT_EQ(state(), reviewed);
      pressKey(w.get(), Qt::Key_C, Qt::AltModifier);
    } else {
      EXPECT_EQ(w->mode(), records::RecordMode::Browse) << prompter->last().text.toStdString();
      EXPECT_EQ(vouchers().value(0).section(QLatin1Char(' '), 4, 4), "林主管");
      EXPECT_EQ(vouchers().value(0).section(QLatin1Char(' '), 9, 9), "業務部");
    }
    EXPECT_TRUE(lockHolders(121, QStringLiteral("11301100001")).isEmpty());
  }
}

// A prompter that runs `whileAsked` when the delete question is shown, then answers Yes.
class ReviewWhileAsked : public platform::ScriptedPrompter {
 public:
  explicit ReviewWhileAsked(std::function<void()> whileAsked) : whileAsked_(std::move(whileAsked)) {}
  platform::Answer message(const QString& text, const QString& title, platform::Icon icon,
                           platform::Buttons buttons) override {
    const platform::Answer answer = ScriptedPrompter::message(text, title, icon, buttons);
    if (text != QStringLiteral("確定要刪除傳票嗎?")) return answer;
    whileAsked_();
    return platform::Answer::Yes;
  }

 private:
  std::function<void()> whileAsked_;
};

// Another workstation reviews the voucher while the delete question is open here: without the review right the
// delete is refused inside its run with the review refusal and deletes nothing; with the right the voucher is no
// longer the one shown, and the reload question comes; once it shows the voucher as stored, the delete goes through.
TEST_F(VoucherTest, AVoucherReviewedElsewhereDuringTheDeleteQuestionIsDeletedOnlyWithTheReviewRight) {
  for (const bool right : {false, true}) {
    SCOPED_TRACE(right ? "review right" : "no review right");
    session.gConnAcct->executeScript(QStringLiteral("DELETE FROM 傳票; DELETE FROM 傳票明細;"));
    storedVoucher("11301100001", 800);
    setRights(QStringLiteral("P00001"), 123, right ? QStringLiteral("1111111") : QStringLiteral("0000000"));
    std::unique_ptr<frmAccCkKey> w(open());
    std::string reviewed;
    const auto asking = std::make_shared<ReviewWhileAsked>([this, &reviewed] {
      secondComputer().run([] {
        ganu::session().gConnAcct->execute(QStringLiteral("UPDATE 傳票 SET 覆核 = '林主管' WHERE 編號 = '11301100001'"));
      });
      reviewed = state();
    });
    session.services.prompter = asking;
    pressKey(w.get(), Qt::Key_D, Qt::AltModifier);
    session.services.prompter = prompter;
    ASSERT_FALSE(reviewed.empty()) << "the delete question was not asked";
    if (!right) {
      ASSERT_EQ(asking->shown.size(), 2u);
      EXPECT_EQ(asking->last().text, "本傳票已覆核且使用者沒有覆核權限，無法刪除！");
      EXPECT_EQ(asking->last().title, "刪除");
      EXPECT_EQ(state(), reviewed);
      EXPECT_EQ(w->Txt[0]->text(), "11301100001");
      EXPECT_EQ(w->mode(), records::RecordMode::Browse);
    } else {
      EXPECT_EQ(asking->last().title, "資料刪除");
      EXPECT_EQ(state(), reviewed);
      prompter->queue(Answer::Yes);
      pressKey(w.get(), Qt::Key_D, Qt::AltModifier);
      EXPECT_TRUE(vouchers().isEmpty()) << prompter->last().text.toStdString();
      EXPECT_TRUE(lines().isEmpty());
    }
    EXPECT_TRUE(lockHolders(121, QStringLiteral("11301100001")).isEmpty());
  }
}

TEST_F(VoucherTest, AFixedAssetAccountLineIsOfferedOnceAndItsLineIsThenProtected) {
  frmAccCkKey* w = open();
  pressKey(w, Qt::Key_A, Qt::AltModifier);
  w->fa->setRows(4);
  const char* cells[2][6] = {{"1", "1401", "機器設備", "車床", "借", "50,000"}, {"2", "1102", "銀行存款", "車床", "貸", "50,000"}};
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 6; ++c) w->fa->setTextMatrix(r + 1, c, QString::fromUtf8(cells[r][c]));
  // The asset register, as its subsystem registers it, opens after the save for a user with its right.
  registerWindow(QStringLiteral("frmAccFAss"), [] { return new QWidget; });
  prompter->queue(Answer::Yes);
  pressKey(w, Qt::Key_I, Qt::AltModifier);
  EXPECT_TRUE(loadedWindow(QStringLiteral("frmAccFAss")) && loadedWindow(QStringLiteral("frmAccFAss"))->isVisible());
  unregisterWindow(QStringLiteral("frmAccFAss"));
  EXPECT_EQ(prompter->shown.at(0).text, "1401 機器設備 為固定資產科目，請問是否自動加入固定資產資料庫？");
  EXPECT_EQ(prompter->shown.at(0).title, "固定資產");
  EXPECT_EQ(assets(), QStringList{QStringLiteral("11300001 機器設備 車床 50000 20240115 提列折舊 平均法 11301150001")});
  EXPECT_EQ(w->fa->TextMatrix(1, frmAccCkKey::kAsset), "11300001");
  // Saved again: no question for the line that has its asset; the line itself cannot be changed.
  prompter->clear();
  pressKey(w, Qt::Key_E, Qt::AltModifier);
  w->fa->setFocus();
  w->fa->select(1, frmAccCkKey::kAmount);
  EXPECT_FALSE(w->fa->EditCell());
  EXPECT_EQ(prompter->last().text, "本項目已登記為固定資產，編號：11300001 無法修改！");
  prompter->clear();
  pressKey(w, Qt::Key_I, Qt::AltModifier);
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(assets().size(), 1);

  // A user without the register's right is told so, and the register stays closed.
  setRights(QStringLiteral("P00001"), 132, QStringLiteral("0000000"));
  bool registerOpened = false;
  registerWindow(QStringLiteral("frmAccFAss"), [&registerOpened] {
    registerOpened = true;
    return new QWidget;
  });
  pressKey(w, Qt::Key_A, Qt::AltModifier);
  w->fa->setRows(4);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 6; ++c) w->fa->setTextMatrix(r + 1, c, QString::fromUtf8(cells[r][c]));
  prompter->clear();
  prompter->queue(Answer::Yes);
  pressKey(w, Qt::Key_I, Qt::AltModifier);
  EXPECT_EQ(assets().size(), 2);
  EXPECT_EQ(prompter->last().text, "使用者：王小明 無此權限！");
  EXPECT_EQ(prompter->last().title, "權限不足");
  EXPECT_FALSE(registerOpened);
  unregisterWindow(QStringLiteral("frmAccFAss"));
}

TEST_F(VoucherTest, EveryPostedVoucherOpensBalancedAndSavesUnchanged) {
  for (const auto& [code, name] : std::vector<std::pair<const char*, const char*>>{{"1123", "應收帳款"}, {"2141", "應付帳款"},
                                                                                   {"2171", "銷項稅額"}, {"1185", "進項稅額"},
                                                                                   {"4171", "銷貨退回"}, {"5111", "進貨"},
                                                                                   {"5121", "進貨退出"}})
    account(code, name, "借");
  session.gAutoCm = 0;
  session.gAmtFmt = QStringLiteral("0");
  // The documents' line sets as their windows fill them: the partner's account against goods and tax, under the
  // three tax modes, on either side.
  const struct {
    const char* source;
    documents::VoucherAccounts accounts;
    int taxMode;
    double lineSum;
  } kinds[] = {
      {"出貨單:D001", {QStringLiteral("應收帳款"), QStringLiteral("銷貨收入"), QStringLiteral("銷項稅額"), true}, 2, 1003},
      {"出貨單:D002", {QStringLiteral("應收帳款"), QStringLiteral("銷貨收入"), QStringLiteral("銷項稅額"), true}, 1, 1003},
      {"退貨單:R001", {QStringLiteral("應收帳款"), QStringLiteral("銷貨退回"), QStringLiteral("銷項稅額"), false}, 2, 777},
      {"進貨單:P001", {QStringLiteral("應付帳款"), QStringLiteral("進貨"), QStringLiteral("進項稅額"), false}, 2, 2501},
      {"進貨退出單:B001", {QStringLiteral("應付帳款"), QStringLiteral("進貨退出"), QStringLiteral("進項稅額"), true}, 0, 640},
  };
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.source);
    records::TotalsInput in;
    in.lineSum = k.lineSum;
    in.taxMode = k.taxMode;
    in.taxRate = 0.05;
    in.amountFormat = session.gAmtFmt;
    const records::Totals t = records::RecalcTotals(in);
    const PostingLines lines =
        documents::TradeVoucherLines(k.accounts, QStringLiteral("甲公司"), t.subtotal, t.tax, t.total);
    ASSERT_EQ(PostVoucherFromDocument(QString::fromUtf8(k.source), lines, QStringLiteral("轉帳"),
                                      ::text::readNumber(t.total), QStringLiteral("業務部"), 20240110),
              1);
  }
  // The depreciation run posts by account code.
  const PostingLines depreciation{PostingLine::byCode(true, QStringLiteral("9901"), 350),
                                  PostingLine::byCode(false, QStringLiteral("1102"), 350)};
  ASSERT_FALSE(PostDepreciationVoucher(QStringLiteral("資產折舊作業11300001-001"), depreciation, QStringLiteral("轉帳"),
                                       350, {}, 20240131)
                   .isEmpty());
  const std::string posted = state();
  frmAccCkKey* w = open();
  pressKey(w, Qt::Key_F, Qt::AltModifier);
  for (int n = 0; n < 6; ++n) {
    SCOPED_TRACE(box(w, "編號")->text().toStdString());
    EXPECT_EQ(w->LabSm->text(), "0");
    EXPECT_EQ(box(w, "借方合計")->text(), box(w, "貸方合計")->text());
    pressKey(w, Qt::Key_E, Qt::AltModifier);
    pressKey(w, Qt::Key_I, Qt::AltModifier);
    ASSERT_EQ(w->mode(), records::RecordMode::Browse) << prompter->last().text.toStdString();
    if (n < 5) pressKey(w, Qt::Key_N, Qt::AltModifier);
  }
  EXPECT_EQ(state(), posted);
  EXPECT_EQ(vouchers().size(), 6);
}

TEST_F(VoucherTest, AFailingWriteOfSaveOrDeleteLeavesEverythingAsItWas) {
  storedVoucher("11301100001", 800);
  installWriteCounters({{&Session::gConnAcct, {QStringLiteral("傳票"), QStringLiteral("傳票明細"), QStringLiteral("固定資產")}}});
  frmAccCkKey* w = open();
  const int saveWrites = failEachWriteInTurn(
      &Session::gConnAcct,
      [&] {
        if (w->mode() == records::RecordMode::Browse) pressKey(w, Qt::Key_E, Qt::AltModifier);
        w->fa->setTextMatrix(1, frmAccCkKey::kSummary, QStringLiteral("改"));
        w->fa->setTextMatrix(2, frmAccCkKey::kCode, QStringLiteral("1401"));
        prompter->queue(Answer::Yes);  // the asset offer
        pressKey(w, Qt::Key_I, Qt::AltModifier);
        return w->mode() == records::RecordMode::Browse;
      },
      [&] { return state(); }, QStringLiteral("錯誤"));
  EXPECT_GT(saveWrites, 4);
  EXPECT_EQ(assets().size(), 1);
  const int deleteWrites = failEachWriteInTurn(
      &Session::gConnAcct,
      [&] {
        prompter->queue(Answer::Yes);
        pressKey(w, Qt::Key_D, Qt::AltModifier);
        return vouchers().isEmpty();
      },
      [&] { return state(); }, QStringLiteral("錯誤"));
  EXPECT_GT(deleteWrites, 1);
  EXPECT_TRUE(lines().isEmpty());
  EXPECT_EQ(w->statusText(2), "無資料");
}

TEST_F(VoucherTest, DeleteTakesTheLockAndQuickFindAnswersInItsBox) {
  storedVoucher("11301100001", 800);
  storedVoucher("11301100002", 900);
  secondComputer().run([] { ASSERT_TRUE(AcquireDocLock(121, QStringLiteral("11301100002"))); });
  frmAccCkKey* w = open();
  pressKey(w, Qt::Key_D, Qt::AltModifier);
  EXPECT_EQ(prompter->last().text, "編號：11301100002 正被 PC-TWO 使用中，請稍後！");
  EXPECT_EQ(vouchers().size(), 2);

  w->TxtFind->setFocus();
  ganu::test::typeText(w->TxtFind, QStringLiteral("11301109999"));
  pressKey(w->TxtFind, Qt::Key_Return);
  EXPECT_EQ(w->TxtFind->text(), "查無11301109999");
  EXPECT_EQ(w->TxtFind->selectedText(), w->TxtFind->text());
  ganu::test::typeText(w->TxtFind, QStringLiteral("11301100001"));
  pressKey(w->TxtFind, Qt::Key_Return);
  EXPECT_EQ(box(w, "編號")->text(), "11301100001");
  EXPECT_EQ(w->statusText(1), "資料錄: 1/2");
  // Previous on the first voucher.
  pressKey(w, Qt::Key_G, Qt::AltModifier);
  EXPECT_EQ(prompter->last().text, "資料已在第一筆!");
}

TEST_F(VoucherTest, TheLineGridsKeysPickRenumberAndFillTheSummary) {
  frmAccCkKey* w = open();
  pressKey(w, Qt::Key_A, Qt::AltModifier);
  // A double click on the entry row's code opens the chart picker (the default); cancelled, the row is numbered
  // and a new entry row follows.
  w->fa->setFocus();
  w->fa->select(1, frmAccCkKey::kCode);
  pressKey(w->fa, Qt::Key_F3);
  EXPECT_EQ(pickerCalls, QStringList{"chart"});
  EXPECT_EQ(w->fa->TextMatrix(1, frmAccCkKey::kItem), "1");
  EXPECT_EQ(w->fa->Rows(), 3);
  // The quick picker by setting: the picked account, its side and summary, the cursor on the amount.
  platform::SaveSetting(QStringLiteral("AccSet"), QStringLiteral("CInputKg"), QStringLiteral("1"));
  nextPick = {QStringLiteral("1101"), QStringLiteral("現金"), QStringLiteral("借"), QStringLiteral("零用金")};
  pressKey(w->fa, Qt::Key_F3);
  EXPECT_EQ(pickerCalls.last(), "quick");
  EXPECT_EQ(w->fa->TextMatrix(1, frmAccCkKey::kName), "現金");
  EXPECT_EQ(w->fa->TextMatrix(1, frmAccCkKey::kSummary), "零用金");
  EXPECT_EQ(w->fa->Col(), frmAccCkKey::kAmount);
  // The Down key while typing a code opens the quick picker whatever the setting says.
  platform::SaveSetting(QStringLiteral("AccSet"), QStringLiteral("CInputKg"), QStringLiteral("0"));
  nextPick = {QStringLiteral("4101"), QStringLiteral("銷貨收入"), QStringLiteral("借"), {}};
  w->fa->select(2, frmAccCkKey::kCode);
  ASSERT_TRUE(w->fa->EditCell());
  ganu::test::typeText(focused(), QStringLiteral("41"));
  pressKey(focused(), Qt::Key_Down);
  EXPECT_EQ(pickerCalls.last(), "quick");
  EXPECT_EQ(w->fa->TextMatrix(2, frmAccCkKey::kCode), "4101");
  EXPECT_EQ(w->fa->TextMatrix(2, frmAccCkKey::kSide), "貸");  // the other side of line 1
  EXPECT_EQ(w->fa->TextMatrix(2, frmAccCkKey::kAmount), "0");
  EXPECT_EQ(w->fa->Rows(), 4);
  // F9: the account's usual summary; Delete: the line goes and the rest are renumbered.
  w->fa->select(2, frmAccCkKey::kSummary);
  pressKey(w->fa, Qt::Key_F9);
  EXPECT_EQ(w->fa->TextMatrix(2, frmAccCkKey::kSummary), "銷貨");
  w->fa->select(1, frmAccCkKey::kCode);
  pressKey(w->fa, Qt::Key_Delete);
  EXPECT_EQ(w->fa->TextMatrix(1, frmAccCkKey::kCode), "4101");
  EXPECT_EQ(w->fa->TextMatrix(1, frmAccCkKey::kItem), "1");
  w->fa->select(2, frmAccCkKey::kCode);
  pressKey(w->fa, Qt::Key_Delete);  // the entry row stays
  EXPECT_EQ(w->fa->Rows(), 3);
  // F3 while typing a code: the edit ends first as Enter ends it (no such account; the entry row is completed), then
  // the picker opens on the line and its choice stays, with no editor left to end over it.
  nextPick = {QStringLiteral("1101"), QStringLiteral("現金"), QStringLiteral("借"), QStringLiteral("零用金")};
  w->fa->select(2, frmAccCkKey::kCode);
  ASSERT_TRUE(w->fa->EditCell());
  ganu::test::typeText(focused(), QStringLiteral("11"));
  pressKey(focused(), Qt::Key_F3);
  EXPECT_EQ(pickerCalls.last(), "chart");
  EXPECT_FALSE(w->fa->isEditing());
  EXPECT_EQ(w->fa->TextMatrix(2, frmAccCkKey::kItem), "2");
  EXPECT_EQ(w->fa->TextMatrix(2, frmAccCkKey::kCode), "1101");
  EXPECT_EQ(w->fa->TextMatrix(2, frmAccCkKey::kName), "現金");
  EXPECT_EQ(w->fa->Rows(), 4);
}

// The chart opened as the line's picker: rows typed there reach the voucher line only once the chart's one save
// has stored them.
TEST_F(VoucherTest, AnAccountTypedInTheChartPickerIsStoredBeforeItReachesTheLine) {
  frmAccCkKey* w = open(true);
  pressKey(w, Qt::Key_A, Qt::AltModifier);
  w->fa->setFocus();
  w->fa->select(1, frmAccCkKey::kCode);
  bool ran = false;
  QString refusal;
  ganu::test::onModal<accounts::frmAccFgClassSet>([&](accounts::frmAccFgClassSet* picker) {
        ran = true;
        accounts::test::keyGroup91(picker);
        // Not saved: the account is not picked and the picker stays open.
        prompter->queue(Answer::No);
        picker->Cmd_Sel->click();
        refusal = prompter->last().text;
        // Saved through the picker's question: stored, then picked.
        prompter->queue(Answer::Yes);
        picker->Cmd_Sel->click();
      });
  pressKey(w->fa, Qt::Key_F3);
  ASSERT_TRUE(ran);
  EXPECT_EQ(refusal, "科目編號 9101 尚未存檔，請先存檔再選取！");
  EXPECT_TRUE(groups().contains(QStringLiteral("I 91 所得稅")));
  EXPECT_TRUE(accounts().contains(QStringLiteral("9101 所得稅費用  0 0")));
  EXPECT_TRUE(accounts().contains(QStringLiteral("1171 應收票據  0 0")));
  EXPECT_EQ(w->fa->TextMatrix(1, frmAccCkKey::kCode), "9101");
  EXPECT_EQ(w->fa->TextMatrix(1, frmAccCkKey::kName), "所得稅費用");
  EXPECT_EQ(w->fa->TextMatrix(1, frmAccCkKey::kSide), "借");
}

TEST_F(VoucherTest, TheSettingsStoreOnOkAndApplyOnly) {
  frmAccCkKeySET first;
  EXPECT_FALSE(first.Check1->isChecked());
  EXPECT_TRUE(first.Op[0]->isChecked());
  first.CmdOK->click();
  EXPECT_EQ(platform::GetSetting(QStringLiteral("AccSet"), QStringLiteral("CkNum"), {}), "0");
  EXPECT_EQ(platform::GetSetting(QStringLiteral("AccSet"), QStringLiteral("CInputKg"), {}), "0");
  frmAccCkKeySET second;
  second.Check1->setChecked(true);
  second.CmdKs->click();
  second.Op[1]->setChecked(true);
  second.CmdCan->click();
  EXPECT_EQ(platform::GetSetting(QStringLiteral("AccSet"), QStringLiteral("CkNum"), {}), "1");
  EXPECT_EQ(platform::GetSetting(QStringLiteral("AccSet"), QStringLiteral("CInputKg"), {}), "0");
  EXPECT_TRUE(RenumberOnSave());
  EXPECT_FALSE(QuickAccountPicker());
}

}  // namespace
}  // namespace ganu::vouchers::test

namespace ganu::vouchers::test {
namespace {

using ganu::test::pressKey;
using platform::Answer;

TEST_F(VoucherTest, TheHeaderCountsPhrasesAndClosesAsItsModeSays) {
  documents::DocumentDialogs dialogs = documents::documentDialogs();
  dialogs.pickPhrase = [](QWidget*) { return QStringLiteral("月結"); };
  const documents::DocumentDialogs before = documents::setDocumentDialogs(dialogs);
  frmAccCkKey* w = open();
  EXPECT_EQ(w->MBox_Imp0->text(), LongToDateStr(20240115));  // no voucher yet: today's date
  EXPECT_EQ(w->statusText(2), "無資料");
  // The attachment counter steps from an empty count either way.
  box(w, "單據")->clear();
  w->UpDown1[0]->click();
  EXPECT_EQ(box(w, "單據")->text(), "1");
  box(w, "單據")->clear();
  w->UpDown1[1]->click();
  EXPECT_EQ(box(w, "單據")->text(), "-1");

  storedVoucher("11301100001", 800);
  delete w;
  w = open();
  pressKey(w, Qt::Key_E, Qt::AltModifier);
  // F5 in the note box, which cannot be typed in, appends the chosen phrase.
  box(w, "備註")->setFocus();
  pressKey(box(w, "備註"), Qt::Key_F5);
  EXPECT_EQ(box(w, "備註")->text(), "月結");
  EXPECT_TRUE(box(w, "備註")->isReadOnly());
  // Closing while editing asks; Cancel keeps the window, the mode and the lock.
  prompter->queue(Answer::Cancel);
  EXPECT_FALSE(w->close());
  EXPECT_EQ(prompter->last().text, "本功能目前為 [修改] 狀態，確定離開嗎？");
  EXPECT_EQ(w->mode(), records::RecordMode::Editing);
  EXPECT_EQ(lockHolders(121, QStringLiteral("11301100001")), QStringList{QStringLiteral("PC-ONE")});
  // OK gives the edit up and releases the lock.
  prompter->queue(Answer::Ok);
  EXPECT_TRUE(w->close());
  EXPECT_TRUE(lockHolders(121, QStringLiteral("11301100001")).isEmpty());
  EXPECT_EQ(vouchers().value(0).section(QLatin1Char(' '), 9, 9), "");  // the phrase was not saved
  // Remembered widths are written on closing only with ACC / DvrLW "1".
  w = open();
  w->fa->setColWidth(frmAccCkKey::kSummary, 3000);
  EXPECT_TRUE(w->close());
  EXPECT_EQ(platform::GetSetting(QStringLiteral("ACC"), QStringLiteral("DvrLWs"), QStringLiteral("none")), "none");
  platform::SaveSetting(QStringLiteral("ACC"), QStringLiteral("DvrLW"), QStringLiteral("1"));
  w = open();
  w->fa->setColWidth(frmAccCkKey::kSummary, 3000);
  EXPECT_TRUE(w->close());
  EXPECT_EQ(platform::GetSetting(QStringLiteral("ACC"), QStringLiteral("DvrLWs"), {}), "1600,2800,3000,1200,2000,");
  w = open();
  EXPECT_EQ(w->fa->ColWidth(frmAccCkKey::kSummary), 3000);
  documents::setDocumentDialogs(before);
}

}  // namespace
}  // namespace ganu::vouchers::test
