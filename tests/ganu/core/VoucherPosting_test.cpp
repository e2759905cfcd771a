#include "ganu/core/VoucherPosting.h"

#include <utility>

#include "ganu/core/RecordHeld.h"
#include "ganu/core/RuntimeError.h"
#include "ganu/core/SaveRun.h"
#include "platform/text/Numbers.h"
#include "tests/ganu/core/StockFixture.h"
#include "tests/support/RowTexts.h"

namespace ganu {
namespace {

using platform::Answer;
using test::StockTest;

const QString kSource = QStringLiteral("出貨單:A001");

struct Side {
  const char* account;
  const char* amount;
  const char* summary = "";
};

class VoucherPostingTest : public StockTest {
 protected:
  VoucherPostingTest() {
    session.gAutoCm = 0;
    for (const auto& [code, name] : std::vector<std::pair<const char*, const char*>>{
             {"1123", "應收帳款"}, {"1111", "現金"}, {"4111", "銷貨收入"}, {"2171", "銷項稅額"}})
      session.gConnAcct->execute(QStringLiteral("INSERT INTO 科目清單 (科目編號, 科目名稱) VALUES (?, ?)"),
                                 {QString::fromUtf8(code), QString::fromUtf8(name)});
  }
  // The voucher line set the postings are given, the accounts by name (by code when `byCode`), amounts read from
  // their texts ("1,050" is 1050).
  void lineSet(const std::vector<Side>& debit, const std::vector<Side>& credit, bool byCode = false) {
    given.clear();
    for (bool isDebit : {true, false})
      for (const Side& side : isDebit ? debit : credit) {
        const QString account = QString::fromUtf8(side.account);
        const double amount = ::text::readNumber(QString::fromUtf8(side.amount));
        const QString summary = QString::fromUtf8(side.summary);
        given.push_back(byCode ? PostingLine::byCode(isDebit, account, amount, summary)
                               : PostingLine::byName(isDebit, account, amount, summary));
      }
  }
  int post(const QString& source = kSource, double total = 1550) {
    return PostVoucherFromDocument(source, given, QStringLiteral("轉帳"), total, QStringLiteral("業務部"), 20240110);
  }
  // Each voucher of a source as "編號 日期 傳票別 登錄 借方合計 貸方合計 部門 公司編號".
  QStringList vouchers(const QString& source = kSource) {
    return test::rowTexts(*session.gConnAcct,
                          QStringLiteral("SELECT 編號, 日期, 傳票別, 登錄, 借方合計, 貸方合計, 部門, 公司編號 FROM 傳票 "
                                         "WHERE 傳票來源 = ? ORDER BY 編號"),
                          {source}, QLatin1Char(' '));
  }
  // A voucher's lines as "項次 借貸欄 科目編號 科目名稱 金額 摘要欄".
  QStringList lines(const QString& number) {
    return test::rowTexts(
        *session.gConnAcct,
        QStringLiteral("SELECT 項次, 借貸欄, 科目編號, 科目名稱, 金額, 摘要欄 FROM 傳票明細 WHERE 編號 = ? ORDER BY 項次"),
        {number}, QLatin1Char(' '));
  }
  int allLines() { return session.gConnAcct->scalar(QStringLiteral("SELECT COUNT(*) FROM 傳票明細")).toInt(); }

  PostingLines given;
};

TEST_F(VoucherPostingTest, TwoDebitAndThreeCreditLinesMakeOneVoucherUnderTodaysNumber) {
  lineSet({{"應收帳款", "1,050", "貨款"}, {"現金", "500"}},
          {{"銷貨收入", "1000", "銷貨"}, {"銷項稅額", "50"}, {"雜項收入", "500"}});
  EXPECT_EQ(post(), 1);
  // The one name the chart lacks is told before the voucher is written.
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, "會計科目中沒有下列科目，傳票明細的科目編號將為空白：\n雜項收入");
  EXPECT_EQ(prompter->last().title, "拋轉傳票");
  // Today is 2024-01-15 (ROC 113); the document date stays the document's.
  EXPECT_EQ(vouchers(), QStringList{QStringLiteral("11301150001 20240110 轉帳 王小明 1550 1550 業務部 A0001")});
  EXPECT_EQ(lines(QStringLiteral("11301150001")), (QStringList{
                                                      "1 借 1123 應收帳款 1050 貨款",
                                                      "2 借 1111 現金 500 ",
                                                      "3 貸 4111 銷貨收入 1000 銷貨",
                                                      "4 貸 2171 銷項稅額 50 ",
                                                      "5 貸  雜項收入 500 ",  // not in the chart: no code
                                                  }));

  // The serial continues from the greatest of the day.
  session.gConnAcct->execute(QStringLiteral("INSERT INTO 傳票 (編號, 傳票來源) VALUES ('11301150005', '其他')"));
  session.gConnAcct->execute(QStringLiteral("INSERT INTO 傳票 (編號, 傳票來源) VALUES ('11301140009', '其他')"));
  lineSet({{"現金", "10"}}, {{"銷貨收入", "10"}});
  EXPECT_EQ(post(QStringLiteral("出貨單:A002"), 10), 1);
  EXPECT_EQ(vouchers(QStringLiteral("出貨單:A002")).value(0).left(11), QStringLiteral("11301150006"));
  EXPECT_EQ(lines(QStringLiteral("11301150006")), (QStringList{"1 借 1111 現金 10 ", "2 貸 4111 銷貨收入 10 "}));
}

// A voucher without a date lies in no book: every posting (a document's, a bank entry's, the depreciation's) and
// the voucher window reach the writer, which refuses it and writes nothing.
TEST_F(VoucherPostingTest, AVoucherWithoutADateIsRefusedAndWritesNothing) {
  lineSet({{"現金", "100"}}, {{"銷貨收入", "100"}});
  try {
    PostVoucherFromDocument(kSource, given, QStringLiteral("轉帳"), 100, QString(), 0);
    ADD_FAILURE() << "a voucher without a date was written";
  } catch (const RecordHeld& refused) {
    EXPECT_EQ(refused.description(), QStringLiteral("日期格式錯誤，請重新輸入!"));
    EXPECT_EQ(refused.title(), QStringLiteral("日期格式錯誤"));
  }
  EXPECT_TRUE(vouchers().isEmpty());
  EXPECT_EQ(allLines(), 0);
}

TEST_F(VoucherPostingTest, RepostingReplacesTheSourcesVoucherOfTheCompanyOnlyWhenTheUserAgrees) {
  lineSet({{"應收帳款", "100"}}, {{"銷貨收入", "100"}});
  ASSERT_EQ(post(), 1);
  // Another company with the same document number keeps its own voucher (no question: it has none yet).
  session.gCompanyNo = QStringLiteral("A0002");
  ASSERT_EQ(post(), 1);
  EXPECT_TRUE(prompter->shown.empty());
  session.gCompanyNo = QStringLiteral("A0001");
  const QStringList before = vouchers();
  ASSERT_EQ(before.size(), 2);

  prompter->queue(Answer::No);
  EXPECT_EQ(post(), 1);
  EXPECT_EQ(prompter->last().text, kSource + QStringLiteral(" 已有傳票存在，請問是否重新拋轉？"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("傳票已存在"));
  EXPECT_EQ(vouchers(), before);

  lineSet({{"現金", "70"}}, {{"銷貨收入", "70"}});
  prompter->queue(Answer::Yes);
  EXPECT_EQ(post(kSource, 70), 1);
  // The totals are the sums of the stored lines.
  EXPECT_EQ(vouchers(), (QStringList{"11301150002 20240110 轉帳 王小明 100 100 業務部 A0002",
                                     "11301150003 20240110 轉帳 王小明 70 70 業務部 A0001"}));
  EXPECT_EQ(lines(QStringLiteral("11301150001")), QStringList());
  EXPECT_EQ(allLines(), 4);

  // The depreciation posting asks only the replace question and answers with the number or "".
  session.gAutoCm = 1;
  lineSet({{"6125", "30"}}, {{"1115", "30"}}, true);
  const QString asset = QStringLiteral("資產折舊作業11300001-001");
  const QString number = PostDepreciationVoucher(asset, given, QStringLiteral("轉帳"), 30, QString(), 20240131);
  EXPECT_EQ(number, QStringLiteral("11301150004"));
  EXPECT_EQ(lines(number), (QStringList{"1 借 6125  30 ", "2 貸 1115  30 "}));
  // Codes the chart lacks are told, as a document posting tells names, before the voucher is written.
  EXPECT_EQ(prompter->last().text, "會計科目中沒有下列科目，傳票明細的科目名稱將為空白：\n6125\n1115");
  EXPECT_EQ(prompter->last().title, "拋轉傳票");
  prompter->queue(Answer::No);
  EXPECT_EQ(PostDepreciationVoucher(asset, given, QStringLiteral("轉帳"), 30, QString(), 20240131), QString());
  EXPECT_EQ(prompter->shown.size(), 4u);  // the two earlier replace questions, the notice and this one
}

// A line names its account by the code or the name it knows, and the other comes from the chart; one that knows
// both keeps both. Each account the chart lacks is told by what the line gave. The date is the one given.
TEST_F(VoucherPostingTest, ALineGivesItsAccountByCodeOrByNameAndTheChartCompletesIt) {
  given = {PostingLine::byCode(true, QStringLiteral("1123"), 100),
           PostingLine::byName(true, QStringLiteral("現金"), 20),
           {false, QStringLiteral("4111"), QStringLiteral("勞務收入"), 70, QString()},
           PostingLine::byCode(false, QStringLiteral("7101"), 30),
           PostingLine::byName(false, QStringLiteral("雜項收入"), 20)};
  EXPECT_EQ(PostVoucherFromDocument(kSource, given, QStringLiteral("轉帳"), 120, QString(), 20231231), 1);
  ASSERT_EQ(prompter->shown.size(), 2u);
  EXPECT_EQ(prompter->shown[0].text, "會計科目中沒有下列科目，傳票明細的科目編號將為空白：\n雜項收入");
  EXPECT_EQ(prompter->shown[1].text, "會計科目中沒有下列科目，傳票明細的科目名稱將為空白：\n7101");
  EXPECT_EQ(vouchers().value(0).section(QLatin1Char(' '), 1, 1), "20231231");
  EXPECT_EQ(lines(QStringLiteral("11301150001")), (QStringList{"1 借 1123 應收帳款 100 ", "2 借 1111 現金 20 ",
                                                               "3 貸 4111 勞務收入 70 ", "4 貸 7101  30 ",
                                                               "5 貸  雜項收入 20 "}));
}

TEST_F(VoucherPostingTest, TheConfirmationListsTheLinesAndNoWritesNothing) {
  session.gAutoCm = 1;
  lineSet({{"應收帳款", "1050"}, {"現金", "500"}}, {{"銷貨收入", "1550"}});
  prompter->queue(Answer::No);
  EXPECT_EQ(post(), 0);
  EXPECT_EQ(prompter->last().text,
            QStringLiteral("請問是否拋轉以下傳票\n借：應收帳款  1050\n        現金  500\n貸：銷貨收入  1550\n"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("拋轉傳票"));
  EXPECT_EQ(prompter->last().buttons, platform::Buttons::YesNo);
  EXPECT_TRUE(vouchers().isEmpty());

  lineSet({}, {{"銷貨收入", "1550"}});
  prompter->queue(Answer::Yes);
  // A line set that does not balance is refused after the confirmation, and nothing is stored.
  EXPECT_THROW(post(), RuntimeError);
  EXPECT_EQ(prompter->last().text, QStringLiteral("請問是否拋轉以下傳票\n借：貸：銷貨收入  1550\n"));
  EXPECT_TRUE(vouchers().isEmpty());
  EXPECT_EQ(allLines(), 0);

  // More than eleven lines a side fail before anything is asked or written.
  prompter->clear();
  lineSet(std::vector<Side>(12, {"應收帳款", "1"}), {});
  EXPECT_THROW(post(QStringLiteral("出貨單:A009")), RuntimeError);
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_TRUE(vouchers(QStringLiteral("出貨單:A009")).isEmpty());
}

TEST_F(VoucherPostingTest, AReviewedVoucherOrAStatementFreezesTheDocument) {
  lineSet({{"應收帳款", "100"}}, {{"銷貨收入", "100"}});
  ASSERT_EQ(post(), 1);
  auto review = [&](const char* company, const char* by) {
    session.gConnAcct->execute(QStringLiteral("UPDATE 傳票 SET 覆核 = ? WHERE 公司編號 = ?"),
                               {QString::fromUtf8(by), QString::fromUtf8(company)});
  };
  const struct {
    const char* reviewedBy;
    const char* key;
    const char* stamp;
    bool editable;
    const char* text;
  } cases[] = {
      {"", "mButton2", "未入帳", true, ""},
      {"", "mButton3", "B1130115001", false, " 已產生對帳單，不能刪除！"},
      {"林主管", "mButton2", "未入帳", false, " 已產生會計傳票且已覆核，不能修改！"},
      {"林主管", "mButton3", "B1130115001", false, " 已產生會計傳票且已覆核，不能刪除！"},
      {"林主管", "mButton1", "B1130115001", true, ""},
      {"林主管", "mButton5", "", true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    review("A0001", c.reviewedBy);
    prompter->clear();
    EXPECT_EQ(CheckDocEditable(QString::fromUtf8(c.key), kSource, QString::fromUtf8(c.stamp)), c.editable);
    if (c.editable) {
      EXPECT_TRUE(prompter->shown.empty());
    } else {
      ASSERT_EQ(prompter->shown.size(), 1u);
      EXPECT_EQ(prompter->last().text, kSource + QString::fromUtf8(c.text));
    }
  }
  // Another company's review does not freeze this company's document.
  review("A0001", "");
  session.gCompanyNo = QStringLiteral("A0002");
  ASSERT_EQ(post(), 1);
  review("A0002", "林主管");
  session.gCompanyNo = QStringLiteral("A0001");
  EXPECT_TRUE(CheckDocEditable(QStringLiteral("mButton2"), kSource, QStringLiteral("未入帳")));
}

TEST_F(VoucherPostingTest, AReviewedVoucherIsNeitherReplacedByARepostingNorRemovedWithItsDocument) {
  lineSet({{"應收帳款", "100"}}, {{"銷貨收入", "100"}});
  ASSERT_EQ(post(), 1);
  session.gConnAcct->execute(QStringLiteral("UPDATE 傳票 SET 覆核 = '林主管'"));
  const QStringList reviewed = vouchers();
  prompter->queue(Answer::Yes);  // "已有傳票存在，請問是否重新拋轉？"
  try {
    post(kSource, 200);
    ADD_FAILURE() << "a reposting over a reviewed voucher went through";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.description(), kSource + QStringLiteral(" 已產生會計傳票且已覆核，不能修改！"));
  }
  inSaveRun(&Session::gConnAcct, {}, [](SaveRun& run) { RemoveSourceVouchers(run, kSource, QStringLiteral("A0001")); });
  EXPECT_EQ(vouchers(), reviewed);
  EXPECT_EQ(allLines(), 2);
}

// A new document's number is settled for its voucher, and another workstation stores its own document with its
// voucher under that number before the voucher is looked for: the number is settled again, so that no question
// names the other document's voucher and the voucher is planned under this document's new number. Without the
// confirmation, and after it alike.
TEST_F(VoucherPostingTest, ANumberStoredElsewhereBeforeItsVoucherIsLookedForIsSettledAgain) {
  lineSet({{"應收帳款", "100"}}, {{"銷貨收入", "100"}});
  for (const int autoCm : {0, 1}) {
    SCOPED_TRACE(autoCm == 1 ? "vouchers confirmed" : "vouchers without a question");
    session.gAutoCm = autoCm;
    session.gConnTrade->execute(QStringLiteral("DELETE FROM 出貨單"));
    session.gConnAcct->execute(QStringLiteral("DELETE FROM 傳票"));
    prompter->clear();
    prompter->answers.clear();
    // The number as a new note's window settles it: the next one after the stored notes. The first one settled
    // is stored elsewhere, with its voucher, at once.
    bool storedElsewhere = false;
    const auto settle = [&] {
      const int stored = session.gConnTrade->scalar(QStringLiteral("SELECT COUNT(*) FROM 出貨單")).toInt();
      const QString number = QStringLiteral("A%1").arg(stored + 1, 3, 10, QLatin1Char('0'));
      if (!std::exchange(storedElsewhere, true)) {
        session.gConnTrade->execute(QStringLiteral("INSERT INTO 出貨單 (編號) VALUES (?)"), {number});
        session.gConnAcct->execute(QStringLiteral("INSERT INTO 傳票 (編號, 傳票來源, 公司編號) VALUES ('V1', ?, ?)"),
                                   {QString(QStringLiteral("出貨單:") + number), session.gCompanyNo});
      }
      return QStringLiteral("出貨單:") + number;
    };
    if (autoCm == 1) prompter->queue(Answer::Yes);  // "請問是否拋轉以下傳票"
    prompter->queue(Answer::No);                    // a replace question, were one asked
    const VoucherPlan plan =
        PlanVoucherFromDocument(settle, given, QStringLiteral("轉帳"), 100, QStringLiteral("業務部"), 20240110);
    for (const auto& shown : prompter->shown)
      EXPECT_FALSE(shown.text.contains(QStringLiteral("已有傳票存在"))) << shown.text.toStdString();
    EXPECT_EQ(plan.result, 1);
    EXPECT_TRUE(plan.write);
    EXPECT_EQ(plan.source, QStringLiteral("出貨單:A002"));
  }
}

}  // namespace
}  // namespace ganu
