// The cheque-number stock: ranges (letters, widths, order, overlaps) with their messages; a number is used while
// any register row carries it, so it leaves the pick list and cannot be deleted, and is free again once that row
// is gone.
#include "ganu/finance/cheques/ChequeNumbers.h"

#include "ganu/core/Session.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/RowTexts.h"

namespace ganu::finance::cheques::test {
namespace {

class ChequeNumbersTest : public ganu::test::RecordTest {
 protected:
  QStringList stock() const {
    return ganu::test::rowTexts(*session.gConnStmt, QStringLiteral("SELECT 支票號碼 FROM 票號 ORDER BY 支票號碼"));
  }
  QStringList numbers(bool pick, const QString& letters = {}, int limit = 100) const {
    QStringList out;
    for (const StockNumber& n : ListStockNumbers(pick, letters, limit)) out << n.number;
    return out;
  }
  void useNumber(const char* number) {
    session.gConnStmt->execute(
        QStringLiteral("INSERT INTO 票據登錄 (編號, 收付, 票據號碼, 發票日, 兌現日, 金額, 廠商名稱) "
                       "VALUES ('C' || ?, '付', ?, 0, 20240301, 500, '大華')"),
        {QString::fromUtf8(number), QString::fromUtf8(number)});
  }
};

TEST_F(ChequeNumbersTest, RangesAreCheckedAddedWholeOrNotAtAll) {
  struct Case {
    const char* letters;
    const char* first;
    const char* last;
    QStringList added;       // the numbers the range adds to an empty stock after "ZZ9" (empty: refused)
    const char* message;     // the last message shown
    const char* title;
    const char* question;    // the count question, or "" when none is asked
  };
  const std::vector<Case> cases = {
      {"AB", "000451", "000453", {"AB000451", "AB000452", "AB000453"}, "新增支票完成!", "新增完成", "確定新增 3 筆支票號碼！"},
      {"", "0099", "0101", {"0099", "0100", "0101"}, "新增支票完成!", "新增完成", "確定新增 3 筆支票號碼！"},
      {"X", "7", "7", {"X7"}, "新增支票完成!", "新增完成", "確定新增 1 筆支票號碼！"},
      {"", "99", "100", {}, "流水號前後字串長度不同！", "字串錯誤", ""},
      {"", "20", "10", {}, "流水號結束不得小於開始！", "字串錯誤", ""},
      {"", "", "", {}, "字元輸入錯誤，請輸入數字!", "字元錯誤", ""},
      {"", "1a", "1b", {}, "字元輸入錯誤，請輸入數字!", "字元錯誤", ""},
      {"", "000000", "999999", {}, "一次最多新增 100000 筆支票號碼！", "字串錯誤", ""},
      // Overlapping the stored "ZZ9": nothing of the range is added, the first stored number is named.
      {"ZZ", "8", "9", {}, "支票號碼ZZ9重複!", "支票號碼重複", "確定新增 2 筆支票號碼！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    session.gConnStmt->execute(QStringLiteral("DELETE FROM 票號"));
    session.gConnStmt->execute(QStringLiteral("INSERT INTO 票號 VALUES ('ZZ9')"));
    prompter->clear();
    prompter->answers.clear();
    prompter->queue(platform::Answer::Ok);
    const bool added =
        AddNumberRange({QString::fromUtf8(c.letters), QString::fromUtf8(c.first), QString::fromUtf8(c.last)});
    EXPECT_EQ(added, !c.added.isEmpty());
    QStringList expected = c.added;
    expected << QStringLiteral("ZZ9");
    expected.sort();
    EXPECT_EQ(stock(), expected);
    ASSERT_FALSE(prompter->shown.empty());
    EXPECT_EQ(prompter->shown.back().text, QString::fromUtf8(c.message));
    EXPECT_EQ(prompter->shown.back().title, QString::fromUtf8(c.title));
    const bool asked = prompter->shown.size() > 1;
    EXPECT_EQ(asked ? prompter->shown.front().text : QString(), QString::fromUtf8(c.question));
  }
}

TEST_F(ChequeNumbersTest, CancellingTheCountQuestionAddsNothing) {
  prompter->queue(platform::Answer::Cancel);
  EXPECT_FALSE(AddNumberRange({QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("3")}));
  EXPECT_TRUE(stock().isEmpty());
}

TEST_F(ChequeNumbersTest, ANumberAnyRegisterRowCarriesIsUsedWhateverItsIssueDate) {
  for (const char* n : {"A01", "A02", "A03", "B01"})
    session.gConnStmt->execute(QStringLiteral("INSERT INTO 票號 VALUES (?)"), {QString::fromUtf8(n)});
  useNumber("A02");  // stored with no issue date (0), as the register stores it
  EXPECT_EQ(numbers(false), (QStringList{"B01", "A03", "A02", "A01"}));
  EXPECT_EQ(numbers(true), (QStringList{"A01", "A03", "B01"}));
  EXPECT_EQ(numbers(true, QStringLiteral("a")), (QStringList{"A01", "A03"}));
  EXPECT_EQ(numbers(false, {}, 2), (QStringList{"B01", "A03"}));
  const std::vector<StockNumber> listed = ListStockNumbers(false, QStringLiteral("A02"), 10);
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_TRUE(listed[0].used);
  EXPECT_EQ(listed[0].dueDate, 20240301);
  EXPECT_EQ(listed[0].amount, 500);
  EXPECT_EQ(listed[0].partner, QStringLiteral("大華"));

  EXPECT_FALSE(DeleteStockNumber(QStringLiteral("A02")));
  EXPECT_EQ(prompter->shown.back().text, QStringLiteral("本支票已開出無法刪除"));
  prompter->queue(platform::Answer::Ok);
  EXPECT_TRUE(DeleteStockNumber(QStringLiteral("A03")));
  EXPECT_EQ(prompter->shown.back().text, QStringLiteral("確定刪除支票號碼 A03 ?"));
  session.gConnStmt->execute(QStringLiteral("DELETE FROM 票據登錄"));
  EXPECT_EQ(numbers(true), (QStringList{"A01", "A02", "B01"}));
}

}  // namespace
}  // namespace ganu::finance::cheques::test
