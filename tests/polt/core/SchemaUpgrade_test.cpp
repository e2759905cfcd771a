/*
 * Takes a database back to an earlier layout, runs the upgrade on it and checks both the resulting
 * tables and the message shown. The fixture prepares a current database first, because the step
 * back works by dropping tables from it. The prompter records the messages, and a connection
 * opened after the upgrade reads the layout.
 */
#include "polt/core/SchemaUpgrade.h"
#include "tests/polt/support/PoltFixture.h"

namespace polt {
namespace {

class SchemaUpgradeTest : public test::PoltTest {
 protected:
  void SetUp() override { prepareDatabase(); }
  // The earlier layout: 材質 without 係數, 餘料 without 備註, no 進貨.
  void makeEarlierLayout(bool withMaterials = true) {
    auto c = open();
    c->executeScript(QStringLiteral("DROP TABLE 材質; DROP TABLE 餘料; DROP TABLE 進貨;"
                                    "CREATE TABLE 餘料 (編號 TEXT, 材質 TEXT, 板厚 TEXT, 寬 REAL, 長 REAL, 數量 REAL, "
                                    "建檔日期 INTEGER);"));
    // Leaving this table out gives the step that adds 係數 nothing to alter, which is how a failing
    // step is produced.
    if (withMaterials) c->executeScript(QStringLiteral("CREATE TABLE 材質 (編號 TEXT, 名稱 TEXT);"));
  }
};

TEST_F(SchemaUpgradeTest, AddsTheLayoutOnceAndSaysSoOnlyWhenItIsComplete) {
  makeEarlierLayout();
  UpgradeDatabase();
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, QStringLiteral("建立完成"));
  auto c = open();
  EXPECT_TRUE(c->columns(QStringLiteral("材質")).contains(QStringLiteral("係數")));
  EXPECT_EQ(c->columns(QStringLiteral("餘料")).last(), QStringLiteral("備註"));
  c->execute(QStringLiteral("INSERT INTO 材質 (編號, 名稱) VALUES ('A', 'SPCC')"));
  c->execute(QStringLiteral("INSERT INTO 進貨 (編號, 材質) VALUES ('R1', 'SPCC 1.5T')"));
  // Neither insert names these columns, so rows written without them must read as 0.
  EXPECT_EQ(c->scalar(QStringLiteral("SELECT 係數 FROM 材質")).toDouble(), 0.0);
  EXPECT_EQ(c->scalar(QStringLiteral("SELECT 重量 FROM 進貨")).toDouble(), 0.0);

  // A second run changes nothing and succeeds again.
  UpgradeDatabase();
  EXPECT_EQ(prompter->last().text, QStringLiteral("建立完成"));
  // The row inserted between the two runs is still there, so the second run did not build the
  // table anew.
  EXPECT_EQ(c->scalar(QStringLiteral("SELECT count(*) FROM 進貨")).toInt(), 1);
  // The delivered layout needs nothing.
  EXPECT_TRUE(upgradeSchema(*c).isEmpty());
}

TEST_F(SchemaUpgradeTest, AFailedStepIsReportedInsteadOfSuccessAndTheOthersStillRun) {
  makeEarlierLayout(false);
  UpgradeDatabase();
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_NE(prompter->last().text, QStringLiteral("建立完成"));
  EXPECT_TRUE(prompter->last().text.contains(QStringLiteral("材質"))) << prompter->last().text.toStdString();
  auto c = open();
  // These two changes are independent of 材質 and must be made although its step failed.
  EXPECT_TRUE(c->columns(QStringLiteral("餘料")).contains(QStringLiteral("備註")));
  EXPECT_TRUE(c->tableExists(QStringLiteral("進貨")));
}

TEST_F(SchemaUpgradeTest, ADatabaseThatCannotBeOpenedIsNoSuccess) {
  // The file exists by now, so this flag alone keeps the database from opening.
  session.databaseReady = false;
  UpgradeDatabase();
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_NE(prompter->last().text, QStringLiteral("建立完成"));
}

}  // namespace
}  // namespace polt
