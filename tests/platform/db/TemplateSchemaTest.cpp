// Bringing part of a template to a file attached in an open save run: only what the part names comes, with the
// indexes and triggers that belong to it, and it stays only when the run commits.
#include <stdexcept>

#include "platform/db/SaveTransaction.h"
#include "platform/db/TemplateSchema.h"
#include "tests/platform/db/DbTestFiles.h"

namespace {

using db::Connection;
using db::SchemaGap;
using db::SchemaPart;
using db::SchemaScope;

QString q(const char* s) { return QString::fromUtf8(s); }

class DbTemplatePart : public dbtest::TempFolder {
 protected:
  void SetUp() override {
    TempFolder::SetUp();
    template_ = database(q("範本.db"), q("CREATE TABLE 單據 (編號 TEXT PRIMARY KEY, 客戶 TEXT, 備註 TEXT, 對帳 INTEGER NOT NULL DEFAULT 0);"
                                       "CREATE INDEX 單據_客戶 ON 單據 (客戶);"
                                       "CREATE INDEX 單據_對帳 ON 單據 (對帳, 備註);"
                                       "CREATE TABLE 類型 (名稱 TEXT PRIMARY KEY);"
                                       "INSERT INTO 類型 VALUES ('甲'), ('乙');"
                                       "CREATE TRIGGER 類型_不刪 BEFORE DELETE ON 類型 BEGIN SELECT RAISE(ABORT, '不刪'); END;"
                                       "CREATE TABLE 其他 (甲 TEXT);"));
    // A file of the earlier layout, written in a run started from another file.
    earlier_ = database(q("舊.db"), q("CREATE TABLE 單據 (編號 TEXT PRIMARY KEY); INSERT INTO 單據 VALUES ('A1');"));
    home_ = Connection::open(database(q("主.db"), q("CREATE TABLE 主 (x);")));
  }
  // Brings `part` of the template to the earlier file inside a run on the home file, which then commits.
  SchemaGap bringInRun(const SchemaPart& part) {
    return db::inTransaction(*home_, {{q("舊"), earlier_}}, [&](db::SaveTransaction&) {
      return db::bringToTemplate(*home_, template_, SchemaScope{q("舊"), part});
    });
  }
  SchemaGap gapOf(const std::optional<SchemaPart>& part) {
    return db::schemaGap(*Connection::open(earlier_), template_, SchemaScope{q("main"), part});
  }

  QString template_, earlier_;
  std::unique_ptr<Connection> home_;
};

TEST_F(DbTemplatePart, APartBringsWhatItNamesWithItsIndexesAndTriggersAndStaysOnlyWithTheRun) {
  const SchemaPart part{{q("類型")}, {q("單據.客戶"), q("單據.對帳")}};
  // A run that fails after the change keeps none of it.
  EXPECT_THROW(db::inTransaction(*home_, {{q("舊"), earlier_}},
                                 [&](db::SaveTransaction&) {
                                   EXPECT_FALSE(db::bringToTemplate(*home_, template_, SchemaScope{q("舊"), part}).empty());
                                   throw std::runtime_error("a later step fails");
                                 }),
               std::runtime_error);
  EXPECT_EQ(Connection::open(earlier_)->columns(q("單據")), QStringList{q("編號")});

  const SchemaGap added = bringInRun(part);
  EXPECT_EQ(added.tables, QStringList{q("類型")});
  EXPECT_EQ(added.columns, QStringList({q("單據.客戶"), q("單據.對帳")}));
  // The index over 備註, which the part does not add, waits for it.
  EXPECT_EQ(added.indexes, QStringList{q("單據_客戶")});
  EXPECT_EQ(added.triggers, QStringList{q("類型_不刪")});

  auto file = Connection::open(earlier_);
  EXPECT_EQ(file->scalar(q("SELECT group_concat(名稱, ',') FROM (SELECT 名稱 FROM 類型 ORDER BY 名稱)")).toString(), q("乙,甲"));
  EXPECT_EQ(file->scalar(q("SELECT 對帳 FROM 單據 WHERE 編號 = 'A1'")).toInt(), 0);
  EXPECT_THROW(file->execute(q("DELETE FROM 類型")), db::Error);
  EXPECT_TRUE(gapOf(part).empty());
  const SchemaGap rest = gapOf(std::nullopt);
  EXPECT_EQ(rest.all(), QStringList({q("其他"), q("單據.備註"), q("單據_對帳")}));
}

TEST_F(DbTemplatePart, APartThatCannotBeBroughtFailsAndWritesNothing) {
  struct Case {
    const char* what;
    SchemaPart part;
    int number;  // 0: the file's own refusal
  };
  const std::vector<Case> cases = {
      {"a table the template lacks", {{q("沒有")}, {}}, 5},
      {"a column the template lacks", {{}, {q("單據.沒有")}}, 5},
      {"a column of a table the file lacks and the part does not create", {{}, {q("其他.甲")}}, 0},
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
  EXPECT_EQ(gapOf(SchemaPart{{}, {q("其他.甲")}}).columns, QStringList{q("其他.甲")});
  EXPECT_EQ(Connection::open(earlier_)->columns(q("單據")), QStringList{q("編號")});

  // A template that is not there.
  try {
    db::schemaGap(*home_, path(q("沒有.db")), {});
    ADD_FAILURE() << "compared";
  } catch (const db::Error& e) {
    EXPECT_EQ(e.number(), 53);
    EXPECT_TRUE(e.description().contains(path(q("沒有.db"))));
  }
}

TEST_F(DbTemplatePart, AViewUnderATablesNameStandsForIt) {
  auto file = Connection::open(earlier_);
  file->execute(q("ALTER TABLE 單據 ADD COLUMN 客戶 TEXT"));
  file->execute(q("CREATE INDEX 單據_客戶 ON 單據 (客戶)"));  // goes with the table it is on
  file->execute(q("ALTER TABLE 單據 RENAME TO 單據舊"));
  file->execute(q("CREATE VIEW 單據 AS SELECT * FROM 單據舊"));
  file.reset();
  EXPECT_TRUE(gapOf(SchemaPart{{}, {q("單據.客戶")}}).empty());
  EXPECT_EQ(gapOf(std::nullopt).tables, QStringList({q("類型"), q("其他")}));
  // A column the view lacks cannot be added to it.
  EXPECT_THROW(bringInRun(SchemaPart{{}, {q("單據.對帳")}}), db::Error);
}

}  // namespace
