// The upgrade buttons: each run twice on a delivered database changes nothing, and on a database of the earlier
// layout brings the tables it names to the delivered layout; a failure names its step and leaves nothing.
#include "ganu/admin/settings/SchemaUpgrades.h"

#include <QDir>
#include <QFile>

#include "ganu/core/Databases.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/Session.h"
#include "platform/settings/Settings.h"
#include "tests/support/DataFolderFixture.h"
#include "tests/support/RowTexts.h"
#include "tests/support/SessionFixture.h"
#include "platform/text/Literal.h"

namespace ganu::admin::settings::test {
namespace {

using text::u;

struct Touched {
  ConnectionMember file;
  const char* fileName;
  const char* table;
  std::vector<const char*> columns;  // empty: the whole table is the upgrade's
};

// What the earlier layout lacked, per button.
const std::vector<std::pair<const char*, std::vector<Touched>>>& earlierLayout() {
  static const std::vector<std::pair<const char*, std::vector<Touched>>> layout = {
      {"Command11", {{&Session::gConnSubTrade, "GanuOd.db", "報價單明細", {"其他"}}}},
      {"Command9", {{&Session::gConnMaster, "Ganu.db", "員工", {"健保日期", "勞保日期"}}}},
      {"Command18",
       {{&Session::gConnAddDoc, "GanuP.db", "請採單", {"對帳", "對帳單號"}},
        {&Session::gConnAddDoc, "GanuP.db", "請採單明細", {"單號", "明細對帳單號"}}}},
      {"Command19",
       {{&Session::gConnStmt, "GanuCk.db", "應收對帳單", {"收款日", "到期日", "支票號碼", "帳號", "付款行庫", "票據備註"}},
        {&Session::gConnStmt, "GanuCk.db", "應付對帳單", {"付款日", "到期日", "支票號碼", "帳號", "付款行庫", "票據備註"}},
        {&Session::gConnStmt, "GanuCk.db", "已開發票號", {}}}},
      {"Command20", {{&Session::gConnSubTrade, "GanuOd.db", "訂貨單", {"Ts"}}}},
      {"Command21", {{&Session::gConnAddDoc, "GanuP.db", "完工紀錄", {}}}},
      {"Command22",
       {{&Session::gConnMaster, "Ganu.db", "產品", {"規格", "繪圖檔", "外語名稱", "物料別", "製令別", "包裝別", "固定組成", "包裝數"}},
        {&Session::gConnMaster, "Ganu.db", "產品詳規", {}},
        {&Session::gConnCompany, "GanuA.db", "公司", {"外語名稱", "區碼"}},
        {&Session::gConnCompany, "GanuA.db", "密碼表", {"庫價權限"}}}},
      {"Command12", {{&Session::gConnOther, "GanuOt.db", "行事曆", {}}}},
      {"Command10",
       {{&Session::gConnAcct, "GanuAc.db", "資產類型", {}},
        {&Session::gConnAcct, "GanuAc.db", "固定資產", {}},
        {&Session::gConnAcct, "GanuAc.db", "固定資產明細", {}},
        {&Session::gConnAcct, "GanuAc.db", "日常帳收款", {}},
        {&Session::gConnAcct, "GanuAc.db", "日常帳收款明細", {}},
        {&Session::gConnAcct, "GanuAc.db", "日常帳付款", {}},
        {&Session::gConnAcct, "GanuAc.db", "日常帳付款明細", {}},
        {&Session::gConnSubTrade, "GanuOd.db", "訂貨單", {"分批交"}}}},
      {"Command13",
       {{&Session::gConnTemp, "GanuTmp.db", "列印", {}}, {&Session::gConnTemp, "GanuTmp.db", "列印明細", {}}}},
  };
  return layout;
}

// A table's layout: its columns (name, type, not null, default, key) in name order and its indexes.
QString layoutOf(db::Connection& c, const QString& table) {
  QStringList columns = ganu::test::rowTexts(
      c, u("SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?) ORDER BY name"), {table});
  columns << ganu::test::rowTexts(c, u("SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? AND sql IS NOT NULL ORDER BY name"), {table});
  return columns.join(u("; "));
}

class SchemaUpgradeTest : public ganu::test::DataFolderTest {
 protected:
  SchemaUpgradeTest() { openDatabases(); }
  QString delivered(const Touched& t) {
    const QString path = QString::fromUtf8(t.fileName) == u("GanuTmp.db")
                             ? QString(ganu::test::binFolder() + u("/GanuTmp.db"))
                             : QString(ganu::test::binFolder() + u("/DBS/A0001/") + QString::fromUtf8(t.fileName));
    db::Connection::Options o;
    o.readOnly = true;
    return layoutOf(*db::Connection::open(path, o), QString::fromUtf8(t.table));
  }
  QString current(const Touched& t) { return layoutOf(*(session.*t.file), QString::fromUtf8(t.table)); }
  // Takes the button's columns and tables out of the open files.
  void makeEarlier(const std::vector<Touched>& touched) {
    for (const Touched& t : touched) {
      db::Connection& c = *(session.*t.file);
      const QString table = QString::fromUtf8(t.table);
      if (t.columns.empty()) {
        c.execute(u("DROP TABLE \"%1\"").arg(table));
        continue;
      }
      for (const char* col : t.columns) {
        // An index over the column goes first; the upgrade does not own those indexes.
        for (const QString& index : ganu::test::rowTexts(
                 c, u("SELECT DISTINCT m.name FROM sqlite_master m, pragma_index_info(m.name) i WHERE m.type = 'index' "
                      "AND m.tbl_name = ? AND i.name = ?"),
                 {table, QString::fromUtf8(col)}))
          c.execute(u("DROP INDEX \"%1\"").arg(index));
        c.execute(u("ALTER TABLE \"%1\" DROP COLUMN \"%2\"").arg(table, QString::fromUtf8(col)));
      }
    }
  }
};

TEST_F(SchemaUpgradeTest, EveryButtonTwiceLeavesTheDeliveredLayout) {
  ASSERT_EQ(upgradeButtons().size(), earlierLayout().size());
  for (const auto& [button, touched] : earlierLayout()) {
    SCOPED_TRACE(button);
    for (int run = 0; run < 2; ++run) EXPECT_TRUE(runSchemaUpgrade(u(button), ganu::test::binFolder()).isEmpty());
    makeEarlier(touched);
    const QStringList first = runSchemaUpgrade(u(button), ganu::test::binFolder());
    EXPECT_FALSE(first.isEmpty());
    EXPECT_TRUE(runSchemaUpgrade(u(button), ganu::test::binFolder()).isEmpty());
    for (const Touched& t : touched)
      EXPECT_EQ(current(t).toStdString(), delivered(t).toStdString()) << t.table;
  }
  // The standard asset types come back, a user's own stays.
  session.gConnAcct->execute(u("DELETE FROM 資產類型 WHERE 名稱 = '電腦'"));
  session.gConnAcct->execute(u("INSERT INTO 資產類型 VALUES ('模具')"));
  EXPECT_EQ(runSchemaUpgrade(u("Command10"), ganu::test::binFolder()), QStringList({u("加入標準資產類型")}));
  EXPECT_EQ(session.gConnAcct->scalar(u("SELECT count(*) FROM 資產類型")).toInt(), 9);
}

TEST_F(SchemaUpgradeTest, AFailedStepIsNamedAndTheButtonLeavesNothing) {
  // Products without their new columns, and a 公司 table that cannot take one of its own (a view in its place).
  makeEarlier({{&Session::gConnMaster, "Ganu.db", "產品", {"規格"}}, {&Session::gConnMaster, "Ganu.db", "產品詳規", {}}});
  session.gConnCompany->execute(u("ALTER TABLE 公司 DROP COLUMN 區碼"));
  session.gConnCompany->execute(u("ALTER TABLE 公司 RENAME TO 公司舊"));
  session.gConnCompany->execute(u("CREATE VIEW 公司 AS SELECT * FROM 公司舊"));
  try {
    runSchemaUpgrade(u("Command22"), ganu::test::binFolder());
    ADD_FAILURE() << "no failure";
  } catch (const UpgradeError& e) {
    EXPECT_EQ(e.step(), u("公司 增加欄位 區碼"));
    EXPECT_TRUE(e.messageText().startsWith(u("公司 增加欄位 區碼 失敗：")));
  }
  EXPECT_EQ(session.gConnMaster->scalar(u("SELECT count(*) FROM pragma_table_info('產品') WHERE name = '規格'")).toInt(), 0);
  EXPECT_EQ(session.gConnMaster->scalar(u("SELECT count(*) FROM sqlite_master WHERE name = '產品詳規'")).toInt(), 0);
  // A missing template stops the button before it starts.
  EXPECT_THROW(runSchemaUpgrade(u("Command22"), tempPath(u("nowhere"))), UpgradeError);
}

TEST_F(SchemaUpgradeTest, ATemplateTheProgramFolderLacksStopsTheButtonWhereTheOpeningGoesOn) {
  // A program folder that holds the master data's template but not the company file's.
  const QString program = tempPath(u("program-short"));
  ASSERT_TRUE(QDir().mkpath(program + u("/DBS/A0001")));
  ASSERT_TRUE(QFile::copy(ganu::test::binFolder() + u("/DBS/A0001/Ganu.db"), program + u("/DBS/A0001/Ganu.db")));
  makeEarlier({{&Session::gConnMaster, "Ganu.db", "產品", {"規格"}}, {&Session::gConnCompany, "GanuA.db", "公司", {"區碼"}}});
  try {
    runSchemaUpgrade(u("Command22"), program);
    ADD_FAILURE() << "no failure";
  } catch (const UpgradeError& e) {
    EXPECT_EQ(e.step(), u("公司 增加欄位 外語名稱"));
    EXPECT_EQ(e.number(), 53);
    EXPECT_TRUE(e.description().contains(program + u("/DBS/A0001/GanuA.db"))) << e.messageText().toStdString();
  }
  EXPECT_FALSE(session.gConnMaster->columns(u("產品")).contains(u("規格")));  // the steps before it are undone

  // The opening brings up the file whose template is there and leaves the other as it is.
  session.services.programFolder = program;
  openDatabases();
  EXPECT_TRUE(session.gConnMaster->columns(u("產品")).contains(u("規格")));
  EXPECT_FALSE(session.gConnCompany->columns(u("公司")).contains(u("區碼")));
}

TEST_F(SchemaUpgradeTest, TheSavedSearchKeysGoOneByOne) {
  platform::SaveSetting(u("Settings"), u("PrtSet22"), u("編號,名稱"));
  platform::SaveSetting(u("SQLStr"), u("CompFind22"), u("x"));
  platform::SaveSetting(u("SQLStr"), u("Other"), u("y"));
  deleteSavedSearchKeys();
  EXPECT_EQ(platform::GetSetting(u("Settings"), u("PrtSet22"), u("gone")), u("gone"));
  EXPECT_EQ(platform::GetSetting(u("SQLStr"), u("CompFind22"), u("gone")), u("gone"));
  EXPECT_EQ(platform::GetSetting(u("SQLStr"), u("Other")), u("y"));
  deleteSavedSearchKeys();  // none left: passes silently
}

}  // namespace
}  // namespace ganu::admin::settings::test
