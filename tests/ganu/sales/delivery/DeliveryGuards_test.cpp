// What keeps a stored delivery note as it must stay: a statement's stamp or a reviewed voucher freezes it, the
// partner question of a save writes only with the save, a typed number corrected in an edit takes the note
// along, and typed dates and numbers are stored as typed or refused.
#include "tests/ganu/sales/delivery/DeliverySaveFixture.h"
#include "tests/ganu/sales/HeaderBoxes.h"

#include "ganu/core/EditLocks.h"

namespace ganu::sales::delivery::saving {
namespace {

using platform::Answer;

const QString kNumber = QStringLiteral("1130115001");

TEST_F(DeliverySaveTest, AStampedNoteOrOneWithAReviewedVoucherIsNeitherEditedNorDeleted) {
  frmDDvr* w = newNote({{"A", 1, 10, {}}});
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(saved(w)) << prompter->last().text.toStdString();
  ASSERT_EQ(rows(&Session::gConnAcct, "SELECT COUNT(*) FROM 傳票"), "1");
  const std::string stored = everything();
  const struct {
    const char* stamp;
    const char* reviewer;
    QString key;
    const char* text;
    const char* title;
  } cases[] = {
      {"B1130120001", "", keys::Edit, " 已產生對帳單，不能修改！", "對帳單已存在"},
      {"B1130120001", "", keys::Delete, " 已產生對帳單，不能刪除！", "對帳單已存在"},
      {"未入帳", "林主管", keys::Edit, " 已產生會計傳票且已覆核，不能修改！", "傳票已存在"},
      {"未入帳", "林主管", keys::Delete, " 已產生會計傳票且已覆核，不能刪除！", "傳票已存在"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    // Written by other workstations after the window read its rows.
    session.gConnTrade->execute(QStringLiteral("UPDATE 出貨單 SET 對帳單號 = ?"), {QString::fromUtf8(c.stamp)});
    session.gConnAcct->execute(QStringLiteral("UPDATE 傳票 SET 覆核 = ?"), {QString::fromUtf8(c.reviewer)});
    prompter->clear();
    prompter->queue(Answer::Yes);  // a delete question, should one be asked
    w->RunToolbarKey(c.key);
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->last().text, QStringLiteral("出貨單:") + kNumber + QString::fromUtf8(c.text));
    EXPECT_EQ(prompter->last().title, QString::fromUtf8(c.title));
    EXPECT_TRUE(saved(w));
    EXPECT_TRUE(lockHolders(34, kNumber).isEmpty());
  }
  session.gConnTrade->execute(QStringLiteral("UPDATE 出貨單 SET 對帳單號 = '未入帳'"));
  session.gConnAcct->execute(QStringLiteral("UPDATE 傳票 SET 覆核 = NULL"));
  EXPECT_EQ(everything(), stored);
}

TEST_F(DeliverySaveTest, AVoucherReviewedDuringAnEditIsNeitherReplacedNorRemoved) {
  frmDDvr* w = newNote({{"A", 1, 10, {}}});
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(saved(w));
  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(w->mode(), records::RecordMode::Editing);
  session.gConnAcct->execute(QStringLiteral("UPDATE 傳票 SET 覆核 = '林主管'"));
  const std::string vouchers = rows(&Session::gConnAcct, "SELECT 編號, 借方合計, 覆核 FROM 傳票");
  const std::string stored = everything();
  putLines(w, {{"A", 3, 10, {}}});
  prompter->queue(Answer::Yes);  // "已有傳票存在，請問是否重新拋轉？"
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(w->mode(), records::RecordMode::Editing);
  EXPECT_TRUE(prompter->last().text.contains(QStringLiteral("已產生會計傳票且已覆核，不能修改！")));
  EXPECT_EQ(everything(), stored);
  EXPECT_EQ(rows(&Session::gConnAcct, "SELECT 編號, 借方合計, 覆核 FROM 傳票"), vouchers);
}

TEST_F(DeliverySaveTest, APartnerAddedByTheSaveQuestionIsWrittenOnlyWithTheNote) {
  installWriteCounters(noteFiles());
  frmDDvr* w = newNote({{"A", 1, 10, {}}});
  ganu::test::box(*w, "廠商編號")->setText(QStringLiteral("C9"));
  ganu::test::box(*w, "廠商名稱")->setText(QStringLiteral("丙公司"));
  failAt(&Session::gConnTrade, 1);
  prompter->queue(Answer::Yes);  // "...請問是否自動加入客戶資料庫？"
  w->RunToolbarKey(keys::Save);
  ASSERT_FALSE(saved(w));
  EXPECT_EQ(prompter->shown.front().title, QStringLiteral("存檔客戶資料"));
  EXPECT_EQ(rows(&Session::gConnMaster, "SELECT COUNT(*) FROM 客戶 WHERE 編號 = 'C9'"), "0");

  failAt(&Session::gConnTrade, 0);
  prompter->queue(Answer::Yes);
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(saved(w)) << prompter->last().text.toStdString();
  EXPECT_EQ(rows(&Session::gConnMaster, "SELECT 編號, 名稱, 結帳日, 折扣率 FROM 客戶 WHERE 編號 = 'C9'"), "C9 丙公司 25 100");
}

// With typed numbers (and a note stored under one) the number stays open in an edit: a corrected number takes the
// note's lines, components and voucher along, releases the lock taken under the old number, and a number another
// note has is refused.
TEST_F(DeliverySaveTest, ATypedNumberCorrectedInAnEditTakesTheNoteAlong) {
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("DvrANum"), QStringLiteral("0"));
  frmDDvr* w = newNote({{"A", 1, 10, {}}, {"B", 2, 10, {}}});
  EXPECT_FALSE(ganu::test::box(*w, "編號")->isReadOnly());
  ganu::test::box(*w, "編號")->setText(QStringLiteral("N1"));
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(saved(w)) << prompter->last().text.toStdString();
  const std::string stockAfterSave = stock();

  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(w->mode(), records::RecordMode::Editing);
  EXPECT_FALSE(ganu::test::box(*w, "編號")->isReadOnly());
  ganu::test::box(*w, "編號")->setText(QStringLiteral("N2"));
  prompter->queue(Answer::Yes);  // the voucher question, should it be asked
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(saved(w)) << prompter->last().text.toStdString();
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 編號 FROM 出貨單"), "N2");
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT DISTINCT 編號 FROM 出貨單明細"), "N2");
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT DISTINCT 編號 FROM 出貨單明細組件"), "N2");
  EXPECT_EQ(rows(&Session::gConnAcct, "SELECT 傳票來源 FROM 傳票"), "出貨單:N2");
  EXPECT_EQ(stock(), stockAfterSave);
  EXPECT_TRUE(lockHolders(34, QStringLiteral("N1")).isEmpty());
  EXPECT_TRUE(lockHolders(34, QStringLiteral("N2")).isEmpty());

  session.gConnTrade->execute(QStringLiteral("INSERT INTO 出貨單 (編號, 對帳單號) VALUES ('N3', '未入帳')"));
  const std::string stored = everything();
  w->RunToolbarKey(keys::Edit);
  ganu::test::box(*w, "編號")->setText(QStringLiteral("n3"));
  prompter->clear();
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(w->mode(), records::RecordMode::Editing);
  ASSERT_FALSE(prompter->shown.empty());
  EXPECT_EQ(prompter->last().text, QStringLiteral("編號重複，請重新輸入！"));
  EXPECT_EQ(everything(), stored);
}

TEST_F(DeliverySaveTest, AnAutomaticNumberStaysLockedInAnEdit) {
  frmDDvr* w = newNote({{"A", 1, 10, {}}});
  EXPECT_TRUE(ganu::test::box(*w, "編號")->isReadOnly());
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(saved(w));
  // Typed numbers switched on later: a note stored with an automatic number keeps it.
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("DvrANum"), QStringLiteral("0"));
  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(w->mode(), records::RecordMode::Editing);
  EXPECT_TRUE(ganu::test::box(*w, "編號")->isReadOnly());
}

TEST_F(DeliverySaveTest, ImpossibleDatesAreRefusedAtSave) {
  const struct {
    int box;  // 0 to 3: a date box MBox_Imp
    const char* typed;
  } cases[] = {{1, "2024/02/30"}, {3, "0000/00/0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    frmDDvr* w = newNote({{"A", 1, 10, {}}});
    w->MBox_Imp[size_t(c.box)]->setText(QString::fromUtf8(c.typed));
    prompter->clear();
    w->RunToolbarKey(keys::Save);
    EXPECT_FALSE(saved(w));
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->last().text, QStringLiteral("日期格式錯誤，請重新輸入!"));
    EXPECT_EQ(prompter->last().title, QStringLiteral("日期格式錯誤"));
    EXPECT_EQ(rows(&Session::gConnTrade, "SELECT COUNT(*) FROM 出貨單"), "0");
    closeWindows();
  }
}

// A header figure is the number its text starts with, 0 when it starts with none: saved without a word.
TEST_F(DeliverySaveTest, AHeaderFigureIsTheNumberItsTextStartsWithElse0) {
  const struct {
    const char* typed;
    const char* stored;
  } cases[] = {{"abc", "0"}, {"1e400", "0"}, {"Infinity", "0"}, {"12abc", "12"}, {" 1 2", "12"}, {"1,200", "1200"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    frmDDvr* w = newNote({{"A", 1, 10, {}}});
    ganu::test::box(*w, "折讓額")->setText(QString::fromUtf8(c.typed));
    prompter->clear();
    w->RunToolbarKey(keys::Save);
    ASSERT_TRUE(saved(w)) << prompter->last().text.toStdString();
    for (const auto& shown : prompter->shown) EXPECT_NE(shown.title, QStringLiteral("字元錯誤")) << shown.text.toStdString();
    EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 折讓額 FROM 出貨單"), c.stored);
    session.gConnTrade->execute(QStringLiteral("DELETE FROM 出貨單"));
    session.gConnTrade->execute(QStringLiteral("DELETE FROM 出貨單明細"));
    closeWindows();
  }
}

// What the grid's editor hands over for the quantity (column 4) and price (column 6) cells: the number a text reads
// as, and 0 for one that is no number, without a word.
TEST_F(DeliverySaveTest, ALineCellTakesANumberAsItReadsAndATextThatIsNoneAs0) {
  frmDDvr* w = newNote({{"A", 1, 10, {}}});
  const struct {
    int col;
    const char* typed;
    const char* stored;
  } cases[] = {{4, "1e400", "0"}, {6, "abc", "0"}, {6, "48.5", "48.5"}, {4, " 1 2", "12"}, {6, "-3", "-3"}, {4, "", "0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    prompter->clear();
    QString text = QString::fromUtf8(c.typed);
    EXPECT_TRUE(w->fa->acceptTypedInColumn(c.col, text));
    EXPECT_EQ(text, QString::fromUtf8(c.stored));
    EXPECT_TRUE(prompter->shown.empty());
  }
}

TEST_F(DeliverySaveTest, AStoredNoDateStaysSoThroughAnEditThatLeavesItsBoxAlone) {
  frmDDvr* w = newNote({{"A", 1, 10, {}}});
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(saved(w)) << prompter->last().text.toStdString();
  session.gConnTrade->execute(QStringLiteral("UPDATE 出貨單 SET 付款日期 = NULL"));
  closeWindows();
  w = open();
  const char* const sql = "SELECT IFNULL(付款日期, 'Null') FROM 出貨單";
  w->RunToolbarKey(keys::Edit);
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(saved(w));
  EXPECT_EQ(rows(&Session::gConnTrade, sql), "Null");
}

}  // namespace
}  // namespace ganu::sales::delivery::saving
