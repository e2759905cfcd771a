#include "platform/db/ReadTransaction.h"

#include <vector>

#include "platform/db/SaveTransaction.h"
#include "tests/platform/db/DbTestFiles.h"

namespace {

using db::Connection;
using db::ReadTransaction;
using db::SaveTransaction;

class DbReadTransaction : public dbtest::TempFolder {
 protected:
  void SetUp() override {
    TempFolder::SetUp();
    file_ = database(QStringLiteral("產品.db"),
                     QStringLiteral("CREATE TABLE 產品(編號 TEXT PRIMARY KEY, 庫存 REAL); INSERT INTO 產品 VALUES ('P1', 10);"));
  }
  QString file_;
};

// Reads in a row see one state of the file: another workstation's save waits for them to end, and then commits.
TEST_F(DbReadTransaction, ReadsInARowSeeOneStateAndLetOthersCommitAfterwards) {
  auto reader = Connection::open(file_);
  auto other = Connection::open(file_, {.busyTimeoutMs = 50});
  {
    ReadTransaction reading(*reader);
    EXPECT_TRUE(reader->inTransaction());
    EXPECT_EQ(reader->scalar(QStringLiteral("SELECT 庫存 FROM 產品")).toDouble(), 10.0);
    EXPECT_THROW(
        {
          SaveTransaction save(*other);
          save.execute(QStringLiteral("UPDATE 產品 SET 庫存 = 5"));
          save.commit();
        },
        db::Error);
    EXPECT_EQ(reader->scalar(QStringLiteral("SELECT 庫存 FROM 產品")).toDouble(), 10.0);
  }
  EXPECT_FALSE(reader->inTransaction());
  SaveTransaction save(*other);
  save.execute(QStringLiteral("UPDATE 產品 SET 庫存 = 5"));
  save.commit();
  EXPECT_EQ(reader->scalar(QStringLiteral("SELECT 庫存 FROM 產品")).toDouble(), 5.0);
}

// Inside a save run the reads belong to the run; a save cannot begin inside reads; a write made inside reads is
// rolled back with a warning; a caller's statement stepping around the reads is left to go on.
TEST_F(DbReadTransaction, KeepsToReadingAndNeverTakesASavesPlace) {
  auto c = Connection::open(file_);
  {
    SaveTransaction save(*c);
    save.execute(QStringLiteral("UPDATE 產品 SET 庫存 = 7"));
    {
      ReadTransaction reading(*c);
      EXPECT_EQ(c->scalar(QStringLiteral("SELECT 庫存 FROM 產品")).toDouble(), 7.0);
    }
    EXPECT_TRUE(c->inTransaction());
    save.commit();
  }
  EXPECT_EQ(c->scalar(QStringLiteral("SELECT 庫存 FROM 產品")).toDouble(), 7.0);

  {
    ReadTransaction reading(*c);
    EXPECT_THROW(SaveTransaction save(*c), db::Error);
  }

  std::vector<QString> warnings;
  db::setWarningHandler([&](const QString& text) { warnings.push_back(text); });
  {
    ReadTransaction reading(*c);
    c->execute(QStringLiteral("UPDATE 產品 SET 庫存 = 1"));
  }
  db::setWarningHandler({});
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_TRUE(warnings[0].contains(file_));
  EXPECT_EQ(Connection::open(file_)->scalar(QStringLiteral("SELECT 庫存 FROM 產品")).toDouble(), 7.0);

  // A caller's statement stepping around the reads goes on after them.
  {
    db::SaveTransaction save(*c);
    save.execute(QStringLiteral("INSERT INTO 產品 VALUES ('P2', 3)"));
    save.commit();
  }
  db::Statement outer = c->prepare(QStringLiteral("SELECT 編號 FROM 產品 ORDER BY 編號"));
  ASSERT_TRUE(outer.step());
  EXPECT_EQ(outer.text(0), QStringLiteral("P1"));
  {
    ReadTransaction reading(*c);
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT count(*) FROM 產品")).toInt(), 2);
  }
  EXPECT_FALSE(c->inTransaction());
  ASSERT_TRUE(outer.step());
  EXPECT_EQ(outer.text(0), QStringLiteral("P2"));
  EXPECT_FALSE(outer.step());
  EXPECT_NO_THROW(Connection::open(file_, {.busyTimeoutMs = 50})->execute(QStringLiteral("UPDATE 產品 SET 庫存 = 2")));
}

}  // namespace
