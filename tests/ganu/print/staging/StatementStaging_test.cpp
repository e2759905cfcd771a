// The statement staging: which partners it copies into 暫存客戶 / 暫存廠商, with which columns, and that two
// workstations staging at once each keep their own rows.
#include <QDir>

#include "ganu/core/DataFolder.h"
#include "ganu/print/staging/Stagings.h"
#include "tests/ganu/print/staging/StagingFixture.h"
#include "tests/support/Workstations.h"

namespace ganu::print::staging::test {
namespace {

class StatementStagingTest : public StagingTest {
 protected:
  void SetUp() override {
    // The base opens the connections the inserts below use, so it has to run first.
    StagingTest::SetUp();
    addPartner(QStringLiteral("客戶"), QStringLiteral("C01"), QStringLiteral("甲公司"), QStringLiteral("小林"));
    addPartner(QStringLiteral("客戶"), QStringLiteral("C02"), QStringLiteral("乙公司"));
    addPartner(QStringLiteral("廠商"), QStringLiteral("S01"), QStringLiteral("丙廠"), QStringLiteral("老陳"));
    // The number starts with a three-digit year and a two-digit month: 112050001 belongs to year
    // 112, month 05.
    addStatement(QStringLiteral("應收對帳單"), QStringLiteral("112050001"), QStringLiteral("C01"));
    addStatement(QStringLiteral("應收對帳單"), QStringLiteral("112050002"), QStringLiteral("C02"));
    // Differs from C01 only in case: the May case counts this statement but expects no second
    // partner row for it.
    addStatement(QStringLiteral("應收對帳單"), QStringLiteral("112050003"), QStringLiteral("c01"));  // C01 again
    // No partner has this code, so the statement is counted and adds no partner row.
    addStatement(QStringLiteral("應收對帳單"), QStringLiteral("112050004"), QStringLiteral("GONE"));
    addStatement(QStringLiteral("應收對帳單"), QStringLiteral("112060001"), QStringLiteral("C02"));
    addStatement(QStringLiteral("應收對帳單"), QStringLiteral("099120001"), QStringLiteral("C02"));
    // Same number as a receivable statement, so the kind has to decide which table is read.
    addStatement(QStringLiteral("應付對帳單"), QStringLiteral("112050001"), QStringLiteral("S01"));
  }
  QStringList staged(const QString& table) {
    // Rows come back in the order they were inserted, so the expected lists also fix the order of
    // copying.
    return dump(*session.gConnTemp, QStringLiteral("SELECT 編號 FROM %1 ORDER BY rowid").arg(table));
  }
};

TEST_F(StatementStagingTest, SelectsTheStatementsOfTheChoiceAndCopiesEachPartnerOnce) {
  struct Case {
    const char* kind;
    bool single;
    const char* shown;
    const char* year;
    const char* month;
    int count;
    QStringList partners;
    const char* message;
  } cases[] = {
      // Three statements of C01 and C02 in May plus one of a partner that is gone: four counted, each once.
      {"應收對帳單", false, "", "112", "5", 4, {"C01", "C02"}, "客戶資料整理完成，共 4 筆！"},
      {"應收對帳單", false, "", "99", "12", 1, {"C02"}, "客戶資料整理完成，共 1 筆！"},
      {"應收對帳單", false, "", "112", "7", 0, {}, "客戶資料整理完成，共 0 筆！"},
      // The single choice takes the shown statement whatever month the boxes hold.
      {"應收對帳單", true, "112060001", "99", "1", 1, {"C02"}, "客戶資料整理完成，共 1 筆！"},
      {"應付對帳單", false, "", "112", "05", 1, {"S01"}, "廠商資料整理完成，共 1 筆！"},
  };
  // The cases run one after another on the same databases, so they also check that a staging
  // replaces the rows of the one before: the third expects an empty 暫存客戶 although the second left
  // C02 there.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    prompter->clear();
    const StatementOptions options{QString::fromUtf8(c.kind), c.single, QString::fromUtf8(c.shown),
                                   QString::fromUtf8(c.year), QString::fromUtf8(c.month)};
    EXPECT_EQ(stageStatementPrint(options), c.count);
    const bool payable = options.kind == QStringLiteral("應付對帳單");
    EXPECT_EQ(staged(payable ? QStringLiteral("暫存廠商") : QStringLiteral("暫存客戶")), c.partners);
    // A mismatch ends the test here, so last() below is reached only when exactly one message was
    // shown.
    ASSERT_EQ(shownTexts(), QStringList{QString::fromUtf8(c.message)});
    EXPECT_EQ(prompter->last().title, payable ? QStringLiteral("廠商資料整理") : QStringLiteral("客戶資料整理"));
  }
}

TEST_F(StatementStagingTest, CopiesTheInvoiceAddressAndTheSalespersonOfTheMaster) {
  stageStatementPrint({QStringLiteral("應收對帳單"), true, QStringLiteral("112050001"), {}, {}});
  // The fixture gives the company, delivery and invoice addresses different postal codes (100,
  // 200, 300). The row must hold 100 and 300, so copying the delivery address would fail. SELECT *
  // also fixes the number and order of the columns.
  EXPECT_EQ(dump(*session.gConnTemp, QStringLiteral("SELECT * FROM 暫存客戶")),
            QStringList{QStringLiteral("C01|甲公司|100|公司路1號|02-1|02-2|12345678|300|發票路3號|王先生|30|匯款|小林")});
  stageStatementPrint({QStringLiteral("應付對帳單"), true, QStringLiteral("112050001"), {}, {}});
  EXPECT_EQ(dump(*session.gConnTemp, QStringLiteral("SELECT 編號, 月結天數, 採購員 FROM 暫存廠商")),
            QStringList{QStringLiteral("S01|30|老陳")});
}

TEST_F(StatementStagingTest, AnotherKindEndingInStatementLeavesBothTablesAndShowsNothing) {
  // Leaves C01 in the table first, so that a table left alone can be told from one that was
  // emptied.
  stageStatementPrint({QStringLiteral("應收對帳單"), true, QStringLiteral("112050001"), {}, {}});
  prompter->clear();
  // The result -1 sets an unknown kind apart from a known kind without statements, which returns
  // 0.
  EXPECT_EQ(stageStatementPrint({QStringLiteral("其他對帳單"), false, {}, QStringLiteral("112"), QStringLiteral("5")}),
            -1);
  EXPECT_EQ(staged(QStringLiteral("暫存客戶")), QStringList{QStringLiteral("C01")});
  EXPECT_TRUE(shownTexts().isEmpty());
}

TEST_F(StatementStagingTest, TwoWorkstationsStagingAtOnceEachKeepTheirOwnRows) {
  // The second computer shares the data folder but has its own user folder, where its scratch database lies.
  ganu::test::Workstation other(session, QStringLiteral("PC-2"));
  ASSERT_TRUE(other.open());

  // The second computer stages after this one: if both wrote to one table, C02 would have replaced
  // C01 by the time the rows are read.
  stageStatementPrint({QStringLiteral("應收對帳單"), true, QStringLiteral("112050001"), {}, {}});
  // The staging takes no session argument; running it through the workstation is what makes it
  // write to that computer's scratch database.
  other.run([] { stageStatementPrint({QStringLiteral("應收對帳單"), true, QStringLiteral("112050002"), {}, {}}); });
  EXPECT_EQ(staged(QStringLiteral("暫存客戶")), QStringList{QStringLiteral("C01")});
  EXPECT_EQ(dump(*other.session.gConnTemp, QStringLiteral("SELECT 編號 FROM 暫存客戶")), QStringList{QStringLiteral("C02")});
  EXPECT_EQ(other.prompter->last().text, QStringLiteral("客戶資料整理完成，共 1 筆！"));
}

}  // namespace
}  // namespace ganu::print::staging::test
