// Bringing part of a template to a file attached in an open save run: only what the part names comes, with the
// indexes and triggers that belong to it, and it stays only when the run commits.
#include <stdexcept>

#include "platform/db/SaveTransaction.h"
#include "platform/db/TemplateSchema.h"
#include "tests/platform/db/DbTestFiles.h"
#include "platform/text/Literal.h"

namespace {

using db::Connection;
using db::SchemaGap;
using db::SchemaPart;
using db::SchemaScope;

using text::u;

class DbTemplatePart : public dbtest::TempFolder {
 protected:
  void SetUp() override {
    TempFolder::SetUp();
    template_ = database(u("範本.db"), u("CREATE TABLE 單據 (編號 TEXT PRIMARY KEY, 客戶 TEXT, 備註 TEXT, 對帳 INTEGER NOT NULL DEFAULT 0);"
                                       "CREATE INDEX 單據_客戶 ON 單據 (客戶);"
                                       "CREATE INDEX 單據_對帳 ON 單據 (對帳, 備註);"
                                       "CREATE TABLE 類型 (名稱 TEXT PRIMARY KEY);"
                                       "INSERT INTO 類型 VALUES ('甲'), ('乙');"
                                       "CREATE TRIGGER 類型_不刪 BEFORE DELETE ON 類型 BEGIN SELECT RAISE(ABORT, '不刪'); END;"
                                       "CREATE TABLE 其他 (甲 TEXT);"));
    // A file of the earlier layout, written in a run started from another file.
    earlier_ = database(u("舊.db"), u("CREATE TABLE 單據 (編號 TEXT PRIMARY KEY); INSERT INTO 單據 VALUES ('A1');"));
    home_ = Connection::open(database(u("主.db"), u("CREATE TABLE 主 (x);")));
  }
  // Brings `part` of the template to the earlier file inside a run on the home file, which then commits.
  SchemaGap bringInRun(const SchemaPart& part) {
    return db::inTransaction(*home_, {{u("舊"), earlier_}}, [&](db::SaveTransaction&) {
      return db::bringToTemplate(*home_, template_, SchemaScope{u("舊"), part});
    });
  }
  SchemaGap gapOf(const std::optional<SchemaPart>& part) {
    return db::schemaGap(*Connection::open(earlier_), template_, SchemaScope{u("main"), part});
  }

  QString template_, earlier_;
  std::unique_ptr<Connection> home_;
};

TEST_F(DbTemplatePart, APartBringsWhatItNamesWithItsIndexesAndTriggersAndStaysOnlyWithTheRun) {
  const SchemaPart part{{u("類型")}, {u("單據.客戶"), u("單據.對帳")}};
  // A run that fails after the change keeps none of it.
  EXPECT_THROW(db::inTransaction(*home_, {{u("舊"), earlier_}},
                                 [&](db::SaveTransaction&) {
                                   EXPECT_FALSE(db::bringToTemplate(*home_, template_, SchemaScope{u("舊"), part}).empty());
                                   throw std::runtime_error("a later step fails");
                                 }),
               std::runtime_error);
  EXPECT_EQ(Connection::open(earlier_)->columns(u("單據")), QStringList{u("編號")});

  const SchemaGap added = bringInRun(part);
  EXPECT_EQ(added.tables, QStringList{u("類型")});
  EXPECT_EQ(added.columns, QStringList({u("單據.客戶"), u("單據.對帳")}));
  // The index over 備註, which the part does not add, waits for it.
  EXPECT_EQ(added.indexes, QStringList{u("單據_客戶")});
  EXPECT_EQ(added.triggers, QStringList{u("類型_不刪")});

  auto file = Connection::open(earlier_);
  EXPECT_EQ(file->scalar(u("SELECT group_concat(名稱, ',') FROM (SELECT 名稱 FROM 類型 ORDER BY 名稱)")).toString(), u("乙,甲"));
  EXPECT_EQ(file->scalar(u("SELECT 對帳 FROM 單據 WHERE 編號 = 'A1'")).toInt(), 0);
  EXPECT_THROW(file->execute(u("DELETE FROM 類型")), db::Error);
  EXPECT_TRUE(gapOf(part).empty());
  const SchemaGap rest = gapOf(std::nullopt);
  EXPECT_EQ(rest.all(), QStringList({u("其他"), u("單據.備註"), u("單據_對帳")}));
}

TEST_F(DbTemplatePart, APartThatCannotBeBroughtFailsAndWritesNothing) {
  struct Case {
    const char* what;
    SchemaPart part;
    int number;  // 0: the file's own refusal
  };
  const std::vector<Case> cases = {
      {"a table the template lacks", {{u("沒有")}, {}}, 5},
      {"a column the template lacks", {{}, {u("單據.沒有")}}, 5},
      {"a column of a table the file lacks and the part does not create", {{}, {u("其他.甲")}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      bringInRun(c.part);
      ADD_FAILURE() << "brought";
    } catch (const db::Error& e) {
      if (c.number) {
        EXPECT_EQ(e.number(), c.number);
      }
    }
  }
  EXPECT_EQ(gapOf(SchemaPart{{}, {u("其他.甲")}}).columns, QStringList{u("其他.甲")});
  EXPECT_EQ(Connection::open(earlier_)->columns(u("單據")), QStringList{u("編號")});

  // A template that is not there.
  try {
    db::schemaGap(*home_, path(u("沒有.db")), {});
    ADD_FAILURE() << "compared";
  } catch (const db::Error& e) {
    EXPECT_EQ(e.number(), 53);
    EXPECT_TRUE(e.description().contains(path(u("沒有.db"))));
  }
}

TEST_F(DbTemplatePart, AViewUnderATablesNameStandsForIt) {
  auto file = Connection::open(earlier_);
  file->execute(u("ALTER TABLE 單據 ADD COLUMN 客戶 TEXT"));
  file->execute(u("CREATE INDEX 單據_客戶 ON 單據 (客戶)"));  // goes with the table it is on
  file->execute(u("ALTER TABLE 單據 RENAME TO 單據舊"));
  file->execute(u("CREATE VIEW 單據 AS SELECT * FROM 單據舊"));
  file.reset();
  EXPECT_TRUE(gapOf(SchemaPart{{}, {u("單據.客戶")}}).empty());
  EXPECT_EQ(gapOf(std::nullopt).tables, QStringList({u("類型"), u("其他")}));
  // A column the view lacks cannot be added to it.
  EXPECT_THROW(bringInRun(SchemaPart{{}, {u("單據.對帳")}}), db::Error);
}

}  // namespace
