#include <functional>
#include <optional>

#include "platform/db/SaveTransaction.h"
#include "platform/db/Snapshot.h"
#include "tests/platform/db/DbTestFiles.h"

namespace {

using db::Connection;
using db::Error;
using db::Snapshot;

class DbSnapshot : public dbtest::TempFolder {
 protected:
  void SetUp() override {
    TempFolder::SetUp();
    file_ = database(QStringLiteral("a.db"), QStringLiteral(R"(
      CREATE TABLE 客戶(編號 TEXT COLLATE NOCASE PRIMARY KEY, 名稱 TEXT COLLATE NOCASE,
                        額度 REAL DEFAULT 0, 建檔 INTEGER DEFAULT 20240101);
      INSERT INTO 客戶 VALUES ('C1', '甲公司', 100, 20230105), ('C2', 'Beta', 0.1, 20230106),
                              ('C3', '丙公司', 500, NULL);)"));
    c_ = Connection::open(file_);
    s_ = Snapshot::open(*c_, QStringLiteral("客戶"), {}, QStringLiteral("編號"));
  }
  QVariant stored(const QString& id, const QString& column) {
    return c_->scalar(QStringLiteral("SELECT ") + db::quoteId(column) + QStringLiteral(" FROM 客戶 WHERE 編號=?"), {id});
  }
  int errorNumber(const std::function<void()>& body) {
    try {
      body();
    } catch (const Error& e) {
      return e.number();
    }
    return 0;
  }

  QString file_;
  std::unique_ptr<Connection> c_;
  Snapshot s_;
};

TEST_F(DbSnapshot, MovesBetweenBofAndEof) {
  ASSERT_EQ(s_.rowCount(), 3);
  EXPECT_EQ(s_.columnNames(), QStringList({QStringLiteral("編號"), QStringLiteral("名稱"), QStringLiteral("額度"),
                                           QStringLiteral("建檔")}));
  EXPECT_EQ(s_.position(), 0);
  EXPECT_FALSE(s_.bof());
  s_.movePrevious();
  EXPECT_TRUE(s_.bof());
  s_.movePrevious();  // stays before the first row
  EXPECT_EQ(s_.position(), -1);
  EXPECT_EQ(errorNumber([&] { s_.value(QStringLiteral("編號")); }), db::ErrNoCurrentRow);
  s_.moveNext();
  EXPECT_EQ(s_.value(QStringLiteral("編號")), QVariant(QStringLiteral("C1")));
  s_.moveLast();
  EXPECT_EQ(s_.value(QStringLiteral("編號")), QVariant(QStringLiteral("C3")));
  EXPECT_FALSE(s_.value(QStringLiteral("建檔")).isValid());  // NULL reads as a null QVariant
  s_.moveNext();
  s_.moveNext();
  EXPECT_TRUE(s_.eof());
  EXPECT_EQ(s_.position(), 3);
  EXPECT_EQ(errorNumber([&] { s_.setValue(QStringLiteral("名稱"), 1); }), db::ErrNoCurrentRow);
  EXPECT_EQ(errorNumber([&] { s_.value(0, QStringLiteral("無此欄")); }), db::ErrUnknownColumn);

  Snapshot none = Snapshot::open(*c_, QStringLiteral("客戶"), QStringLiteral("編號=?"), {}, {QStringLiteral("X")});
  EXPECT_TRUE(none.bof());
  EXPECT_TRUE(none.eof());
}

TEST_F(DbSnapshot, AddNewInsertsAndSeesTheDatabaseDefaults) {
  s_.moveFirst();
  s_.addNew();
  s_.setValue(QStringLiteral("編號"), QStringLiteral("C4"));
  s_.setValue(QStringLiteral("名稱"), QStringLiteral("丁"));
  s_.cancelUpdate();  // a cancelled new row writes nothing
  EXPECT_EQ(s_.rowCount(), 3);
  EXPECT_EQ(s_.position(), 0);
  EXPECT_EQ(c_->scalar(QStringLiteral("SELECT count(*) FROM 客戶")).toInt(), 3);

  s_.addNew();
  s_.setValue(QStringLiteral("編號"), QStringLiteral("C4"));
  s_.setValue(QStringLiteral("名稱"), QStringLiteral("丁"));
  s_.update();
  ASSERT_EQ(s_.rowCount(), 4);
  EXPECT_EQ(s_.position(), 3);
  EXPECT_EQ(s_.value(QStringLiteral("額度")), QVariant(0.0));
  EXPECT_EQ(s_.value(QStringLiteral("建檔")), QVariant(qlonglong(20240101)));
  EXPECT_EQ(stored(QStringLiteral("C4"), QStringLiteral("名稱")), QVariant(QStringLiteral("丁")));

  // The new row can be edited at once: its values are those the database holds.
  s_.setValue(QStringLiteral("額度"), 7);
  s_.update();
  EXPECT_EQ(stored(QStringLiteral("C4"), QStringLiteral("額度")), QVariant(7.0));

  // A duplicate key fails with its number and adds no row.
  s_.addNew();
  s_.setValue(QStringLiteral("編號"), QStringLiteral("c1"));
  EXPECT_EQ(errorNumber([&] { s_.update(); }), db::ErrDuplicateKey);
  EXPECT_EQ(s_.rowCount(), 4);
}

TEST_F(DbSnapshot, UpdateWritesTheSetColumnsAndCanBeRepeated) {
  ASSERT_TRUE(s_.find(QStringLiteral("編號"), QStringLiteral("C2")));
  s_.setValue(QStringLiteral("名稱"), QStringLiteral("乙公司"));
  EXPECT_EQ(s_.value(QStringLiteral("名稱")), QVariant(QStringLiteral("乙公司")));  // the edit buffer
  EXPECT_EQ(s_.value(1, QStringLiteral("名稱")), QVariant(QStringLiteral("Beta")));  // the row as read
  s_.update();
  EXPECT_FALSE(s_.isEditing());
  EXPECT_EQ(stored(QStringLiteral("C2"), QStringLiteral("名稱")), QVariant(QStringLiteral("乙公司")));
  EXPECT_EQ(stored(QStringLiteral("C2"), QStringLiteral("額度")), QVariant(0.1));

  // A number typed as text is stored as the column's type; the next update of the row still matches it.
  s_.setValue(QStringLiteral("額度"), QStringLiteral("12.5"));
  s_.update();
  EXPECT_EQ(s_.value(QStringLiteral("額度")), QVariant(12.5));
  s_.setValue(QStringLiteral("建檔"), 20250101);
  s_.update();
  EXPECT_EQ(stored(QStringLiteral("C2"), QStringLiteral("建檔")), QVariant(qlonglong(20250101)));
  EXPECT_EQ(stored(QStringLiteral("C2"), QStringLiteral("額度")), QVariant(12.5));
  // The other rows are untouched.
  EXPECT_EQ(stored(QStringLiteral("C1"), QStringLiteral("名稱")), QVariant(QStringLiteral("甲公司")));
}

TEST_F(DbSnapshot, RemoveKeepsThePositionOnTheFollowingRow) {
  s_.moveFirst();
  s_.remove();
  EXPECT_EQ(s_.rowCount(), 2);
  EXPECT_EQ(s_.value(QStringLiteral("編號")), QVariant(QStringLiteral("C2")));
  s_.moveLast();
  s_.remove();
  EXPECT_TRUE(s_.eof());
  EXPECT_EQ(errorNumber([&] { s_.remove(); }), db::ErrNoCurrentRow);
  EXPECT_EQ(c_->scalar(QStringLiteral("SELECT group_concat(編號) FROM 客戶")).toString(), QStringLiteral("C2"));
}

TEST_F(DbSnapshot, FindComparesTextWithoutCaseAndNumbersByValue) {
  EXPECT_TRUE(s_.find(QStringLiteral("名稱"), QStringLiteral("BETA")));
  EXPECT_EQ(s_.position(), 1);
  EXPECT_TRUE(s_.find(QStringLiteral("額度"), 500));
  EXPECT_EQ(s_.position(), 2);
  EXPECT_TRUE(s_.find(QStringLiteral("建檔"), QVariant()));  // NULL finds NULL
  EXPECT_EQ(s_.position(), 2);
  EXPECT_FALSE(s_.find(QStringLiteral("編號"), QStringLiteral("C1"), 1));  // starts at row 1
  EXPECT_TRUE(s_.eof());
}

// What another workstation did to row C2 between our read and our write decides: a change of a column our edit
// changes too refuses the update, a deleted row (also one whose rowid a new row took) refuses both; any other change
// is kept by the update and does not stop a delete.
// A delete removes only the row as it was read: another record stored under its number, or any column changed
// since, is refused as a change elsewhere is, before anything is written (checkRemove) and by the delete itself.
TEST_F(DbSnapshot, AnUpdateWritesOnlyItsChangesOverWhatWasReadAndADeleteOnlyTheRowAsRead) {
  struct Case {
    const char* name;
    const char* otherSql;
    std::optional<db::ErrorKind> updateFails;  // the update of 名稱 to "我的"
    std::optional<db::ErrorKind> removeFails;
  };
  const std::optional<db::ErrorKind> written;
  const Case cases[] = {
      {"another column changed", "UPDATE 客戶 SET 建檔 = 20990101 WHERE 編號 = 'C2'", written,
       db::ErrorKind::RowChanged},
      {"a real number changed in its last bit", "UPDATE 客戶 SET 額度 = 0.1 + 1e-17 * 2 WHERE 編號 = 'C2'", written,
       db::ErrorKind::RowChanged},
      {"the same column changed", "UPDATE 客戶 SET 名稱 = '別人' WHERE 編號 = 'C2'", db::ErrorKind::RowChanged,
       db::ErrorKind::RowChanged},
      {"only the case changed", "UPDATE 客戶 SET 名稱 = 'BETA' WHERE 編號 = 'C2'", db::ErrorKind::RowChanged,
       db::ErrorKind::RowChanged},
      {"row deleted", "DELETE FROM 客戶 WHERE 編號 = 'C2'", db::ErrorKind::RowDeleted, db::ErrorKind::RowDeleted},
      {"row deleted and its rowid taken by another",
       "DELETE FROM 客戶 WHERE 編號 = 'C2'; INSERT INTO 客戶 (rowid, 編號, 名稱) SELECT 2, 'C9', 'Beta'",
       db::ErrorKind::RowDeleted, db::ErrorKind::RowDeleted},
      {"row deleted and its number and rowid taken by another record",
       "DELETE FROM 客戶 WHERE 編號 = 'C2'; INSERT INTO 客戶 (rowid, 編號, 名稱) SELECT 2, 'C2', 'Gamma'",
       db::ErrorKind::RowChanged, db::ErrorKind::RowChanged},
      {"row deleted and stored again as it was",
       "DELETE FROM 客戶 WHERE 編號 = 'C2'; INSERT INTO 客戶 (rowid, 編號, 名稱, 額度, 建檔) SELECT 2, 'C2', 'Beta', 0.1, "
       "20230106",
       written, written},
  };
  for (const Case& c : cases) {
    for (const bool removing : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (removing ? " / remove" : " / update"));
      c_->execute(QStringLiteral("DELETE FROM 客戶 WHERE 編號 IN ('C2', 'C9')"));
      c_->execute(QStringLiteral("INSERT INTO 客戶 (rowid, 編號, 名稱, 額度, 建檔) VALUES (2, 'C2', 'Beta', 0.1, 20230106)"));
      Snapshot s = Snapshot::open(*c_, QStringLiteral("客戶"), {}, QStringLiteral("編號"));
      ASSERT_TRUE(s.find(QStringLiteral("編號"), QStringLiteral("C2")));

      auto other = Connection::open(file_);
      for (const QString& statement : QString::fromUtf8(c.otherSql).split(QLatin1Char(';')))
        other->execute(statement);
      const db::Recordset before = c_->query(QStringLiteral("SELECT * FROM 客戶 ORDER BY 編號"));

      std::optional<db::ErrorKind> failed, checked;
      try {
        if (removing) s.checkRemove();
      } catch (const Error& e) {
        checked = e.kind();
      }
      try {
        if (removing) {
          s.remove();
        } else {
          s.setValue(QStringLiteral("名稱"), QStringLiteral("我的"));
          s.setValue(QStringLiteral("額度"), 0.1);  // set as read: not a change, neither written nor compared
          s.update();
        }
      } catch (const Error& e) {
        EXPECT_EQ(e.number(), db::ErrRowChanged);
        failed = e.kind();
      }
      const std::optional<db::ErrorKind> expected = removing ? c.removeFails : c.updateFails;
      EXPECT_EQ(failed, expected);
      if (removing) {
        EXPECT_EQ(checked, expected);
      }
      if (failed) {
        EXPECT_EQ(c_->query(QStringLiteral("SELECT * FROM 客戶 ORDER BY 編號")).rows(), before.rows());
        // The snapshot still holds the row as read; a refused edit stays pending until cancelled.
        EXPECT_EQ(s.rowCount(), 3);
        EXPECT_EQ(s.isEditing(), !removing);
        s.cancelUpdate();
        EXPECT_EQ(s.value(QStringLiteral("名稱")), QVariant(QStringLiteral("Beta")));
        EXPECT_EQ(s.value(QStringLiteral("建檔")), QVariant(qlonglong(20230106)));
      } else if (removing) {
        EXPECT_TRUE(stored(QStringLiteral("C2"), QStringLiteral("名稱")).isNull());
        EXPECT_EQ(s.rowCount(), 2);
      } else {
        // Our column written; the other workstation's change kept, and read back into the set.
        const db::Recordset now = c_->query(QStringLiteral("SELECT 名稱, 額度, 建檔 FROM 客戶 WHERE 編號 = 'C2'"));
        const db::Recordset was = other->query(QStringLiteral("SELECT 額度, 建檔 FROM 客戶 WHERE 編號 = 'C2'"));
        EXPECT_EQ(now.value(0, 0), QVariant(QStringLiteral("我的")));
        EXPECT_EQ(now.value(0, 1), was.value(0, 0));
        EXPECT_EQ(now.value(0, 2), was.value(0, 1));
        EXPECT_EQ(s.value(QStringLiteral("建檔")), was.value(0, 1));
      }
    }
  }
}

// An update that changes nothing writes nothing, but still fails on a row deleted meanwhile.
TEST_F(DbSnapshot, AnUpdateOfNoChangeReadsTheRowBackAndFailsOnlyOnADeletedRow) {
  ASSERT_TRUE(s_.find(QStringLiteral("編號"), QStringLiteral("C2")));
  auto other = Connection::open(file_);
  other->execute(QStringLiteral("UPDATE 客戶 SET 名稱 = '別人' WHERE 編號 = 'C2'"));
  s_.setValue(QStringLiteral("名稱"), QStringLiteral("Beta"));
  s_.update();
  EXPECT_EQ(stored(QStringLiteral("C2"), QStringLiteral("名稱")), QVariant(QStringLiteral("別人")));
  EXPECT_EQ(s_.value(QStringLiteral("名稱")), QVariant(QStringLiteral("別人")));

  other->execute(QStringLiteral("DELETE FROM 客戶 WHERE 編號 = 'C2'"));
  s_.setValue(QStringLiteral("名稱"), QStringLiteral("別人"));
  try {
    s_.update();
    ADD_FAILURE() << "the update of a deleted row went through";
  } catch (const Error& e) {
    EXPECT_EQ(e.kind(), db::ErrorKind::RowDeleted);
  }
}

// A value filled in (a Null read, stored as shown) is written only over what was read, and never refuses the update.
TEST_F(DbSnapshot, AFilledValueGoesOnlyWhereTheColumnStillHoldsWhatWasRead) {
  auto other = Connection::open(file_);
  for (const bool filledMeanwhile : {false, true}) {
    SCOPED_TRACE(filledMeanwhile ? "filled meanwhile" : "still Null");
    c_->execute(QStringLiteral("UPDATE 客戶 SET 建檔 = NULL, 名稱 = '丙公司' WHERE 編號 = 'C3'"));
    Snapshot s = Snapshot::open(*c_, QStringLiteral("客戶"), {}, QStringLiteral("編號"));
    ASSERT_TRUE(s.find(QStringLiteral("編號"), QStringLiteral("C3")));
    if (filledMeanwhile) other->execute(QStringLiteral("UPDATE 客戶 SET 建檔 = 20991231 WHERE 編號 = 'C3'"));
    s.fillValue(QStringLiteral("建檔"), 0);
    s.setValue(QStringLiteral("名稱"), QStringLiteral("丙"));
    s.update();
    EXPECT_EQ(stored(QStringLiteral("C3"), QStringLiteral("名稱")), QVariant(QStringLiteral("丙")));
    EXPECT_EQ(stored(QStringLiteral("C3"), QStringLiteral("建檔")), QVariant(qlonglong(filledMeanwhile ? 20991231 : 0)));
  }
}

// Changes made inside a transaction: kept after a commit; after a rollback the cached rows, their order and the
// position are as before, so that the retried write matches the stored rows again.
TEST_F(DbSnapshot, ChangesInsideATransactionFollowItsOutcome) {
  const auto rowsOf = [](const Snapshot& s) {
    QStringList out;
    for (int r = 0; r < s.rowCount(); ++r)
      out << s.value(r, QStringLiteral("編號")).toString() + QLatin1Char('=') + s.value(r, QStringLiteral("名稱")).toString();
    return out.join(QLatin1Char(','));
  };
  const QString asRead = rowsOf(s_);
  for (const bool commit : {false, true}) {
    SCOPED_TRACE(commit ? "committed" : "rolled back");
    s_.moveTo(1);
    {
      Snapshot::Changes changes(s_);
      db::SaveTransaction save(*c_);
      s_.setValue(QStringLiteral("名稱"), QStringLiteral("改"));
      s_.update();  // C2 changed
      s_.moveFirst();
      s_.remove();  // C1 removed
      s_.addNew();
      s_.setValue(QStringLiteral("編號"), QStringLiteral("C9"));
      s_.update();  // C9 added at the end
      EXPECT_EQ(rowsOf(s_), QStringLiteral("C2=改,C3=丙公司,C9="));
      if (commit) {
        save.commit();
        changes.keep();
      }
    }  // not committed: the transaction rolls back, then the changes are taken back
    if (!commit) {
      EXPECT_EQ(rowsOf(s_), asRead);
      EXPECT_EQ(s_.position(), 1);
      EXPECT_FALSE(s_.isEditing());
    }
  }
  // The retry after the rollback wrote the same rows once, and the cache is the table.
  EXPECT_EQ(rowsOf(s_), QStringLiteral("C2=改,C3=丙公司,C9="));
  EXPECT_EQ(c_->scalar(QStringLiteral("SELECT group_concat(編號 || '=' || ifnull(名稱, ''), ',') FROM 客戶")).toString(),
            rowsOf(s_));
}

TEST_F(DbSnapshot, RequeryReadsOthersChangesWithTheSameCondition) {
  Snapshot big = Snapshot::open(*c_, QStringLiteral("客戶"), QStringLiteral("額度 >= ?"), QStringLiteral("額度 DESC"),
                                {100});
  ASSERT_EQ(big.rowCount(), 2);
  big.moveLast();
  big.setValue(QStringLiteral("名稱"), QStringLiteral("未存"));
  auto other = Connection::open(file_);
  other->execute(QStringLiteral("UPDATE 客戶 SET 額度 = 900 WHERE 編號 = 'C2'"));
  big.requery();
  EXPECT_FALSE(big.isEditing());
  ASSERT_EQ(big.rowCount(), 3);
  EXPECT_EQ(big.position(), 0);
  EXPECT_EQ(big.value(QStringLiteral("編號")), QVariant(QStringLiteral("C2")));
  EXPECT_EQ(stored(QStringLiteral("C1"), QStringLiteral("名稱")), QVariant(QStringLiteral("甲公司")));
}

// --- More rows than the set holds at once -----------------------------------------------------------------------

// 300 rows (several pages): codes K001..K300 written out of order, a class column with repeats and NULLs.
class DbRowSetPages : public dbtest::TempFolder {
 protected:
  static constexpr int kRows = 300;
  void SetUp() override {
    TempFolder::SetUp();
    file_ = database(QStringLiteral("p.db"), QStringLiteral(R"(
      CREATE TABLE 單 (編號 TEXT COLLATE NOCASE PRIMARY KEY, 類 INTEGER, 名稱 TEXT);
      CREATE INDEX 單_類 ON 單 (類);
      WITH RECURSIVE i(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM i WHERE x < 299),
                     n(v) AS (SELECT (x * 7) % 300 + 1 FROM i)
      INSERT INTO 單 SELECT printf('K%03d', v), CASE WHEN v % 9 = 0 THEN NULL ELSE v % 5 END, '名' || v FROM n;)"));
    c_ = Connection::open(file_);
  }
  // The codes as SQLite orders them by `order` and then `tie`.
  QStringList expected(const QString& order, const QString& tie, const QString& where = {}) {
    const QString sql = QStringLiteral("SELECT 編號 FROM 單") +
                        (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where) + QStringLiteral(" ORDER BY ") +
                        (order.isEmpty() ? tie : order + QStringLiteral(", ") + tie);
    const db::Recordset rows = c_->query(sql);
    QStringList out;
    for (const auto& row : rows.rows()) out << row[0].toString();
    return out;
  }
  static QString code(const Snapshot& s) { return s.value(QStringLiteral("編號")).toString(); }
  // The table holds K001 to K`rows` alone, in order.
  void storeOnly(int rows) {
    c_->execute(QStringLiteral("DELETE FROM 單"));
    c_->execute(QStringLiteral(
        "WITH RECURSIVE i(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM i WHERE x < 300) "
        "INSERT INTO 單 SELECT printf('K%03d', x), x % 5, '名' FROM i WHERE x <= ?"), {rows});
  }

  QString file_;
  std::unique_ptr<Connection> c_;
};

TEST_F(DbRowSetPages, WalksEveryOrderBothWaysAndJumpsAsTheTableIsOrdered) {
  // Ties are broken by the rowid in the direction of the first column.
  const std::pair<QString, QString> orders[] = {
      {QString(), QStringLiteral("rowid")},
      {QStringLiteral("編號"), QStringLiteral("rowid")},
      {QStringLiteral("類 DESC"), QStringLiteral("rowid DESC")},  // NULLs last
      {QStringLiteral("\"類\" ASC, 編號 DESC"), QStringLiteral("rowid")},
      {QStringLiteral("類, 名稱"), QStringLiteral("rowid")},
  };
  for (const auto& [order, tie] : orders) {
    SCOPED_TRACE(order.toStdString());
    const QStringList want = expected(order, tie);
    ASSERT_EQ(want.size(), kRows);
    Snapshot s = Snapshot::open(*c_, QStringLiteral("單"), {}, order);
    ASSERT_EQ(s.rowCount(), kRows);
    QStringList forward, backward;
    for (s.moveFirst(); !s.eof(); s.moveNext()) {
      ASSERT_EQ(s.position(), forward.size());
      forward << code(s);
    }
    EXPECT_EQ(forward, want);
    for (s.moveLast(); !s.bof(); s.movePrevious()) backward.prepend(code(s));
    EXPECT_EQ(backward, want);
    EXPECT_EQ(s.position(), -1);
    // Jumps, and reading rows away from the position, land where the order puts them.
    for (const int row : {150, 7, 299, 0, 151, 149, 230}) {
      s.moveTo(row);
      EXPECT_EQ(code(s), want[row]) << row;
      EXPECT_EQ(s.value(kRows - 1 - row, QStringLiteral("編號")).toString(), want[kRows - 1 - row]) << row;
      EXPECT_EQ(code(s), want[row]) << row;  // the current row stays
    }
  }
  // A condition with its own parameters keeps to its rows.
  Snapshot some = Snapshot::open(*c_, QStringLiteral("單"), QStringLiteral("類 = ?"), QStringLiteral("編號 DESC"), {2});
  QStringList got;
  for (some.moveLast(); !some.bof(); some.movePrevious()) got.prepend(code(some));
  EXPECT_EQ(got, expected(QStringLiteral("編號 DESC"), QStringLiteral("rowid DESC"), QStringLiteral("類 = 2")));
  EXPECT_EQ(some.rowCount(), got.size());
}

TEST_F(DbRowSetPages, AnotherConnectionsDeletedRowsAreNeverShownAndRequeryCountsItsNewOnes) {
  Snapshot s = Snapshot::open(*c_, QStringLiteral("單"), {}, QStringLiteral("編號"));
  s.moveTo(100);
  s.moveNext();
  s.moveNext();  // K101 to K133 held, K103 current; the rest not read yet
  ASSERT_EQ(code(s), QStringLiteral("K103"));
  auto other = Connection::open(file_);
  other->execute(QStringLiteral("DELETE FROM 單 WHERE 編號 IN ('K100', 'K102', 'K250', 'K300')"));
  other->execute(QStringLiteral("INSERT INTO 單 VALUES ('K999', 1, '新')"));

  s.movePrevious();  // K102, held but deleted since: passed over
  EXPECT_EQ(code(s), QStringLiteral("K101"));
  s.movePrevious();  // K100, not read yet
  EXPECT_EQ(code(s), QStringLiteral("K099"));
  QStringList seen;
  for (; !s.eof(); s.moveNext()) seen << code(s);
  for (const char* gone : {"K100", "K102", "K250", "K300"}) EXPECT_FALSE(seen.contains(QString::fromUtf8(gone))) << gone;
  EXPECT_EQ(s.position(), s.rowCount());
  // find searches what is stored.
  EXPECT_FALSE(s.find(QStringLiteral("編號"), QStringLiteral("K250")));
  EXPECT_TRUE(s.eof());
  // An update or delete of a row deleted since it became current is refused.
  ASSERT_TRUE(s.find(QStringLiteral("編號"), QStringLiteral("K050")));
  other->execute(QStringLiteral("DELETE FROM 單 WHERE 編號 = 'K050'"));
  EXPECT_THROW(s.remove(), Error);

  s.requery();
  EXPECT_EQ(s.rowCount(), kRows - 4);
  s.moveLast();
  EXPECT_EQ(code(s), QStringLiteral("K999"));
  EXPECT_EQ(s.position(), kRows - 5);
  EXPECT_FALSE(s.find(QStringLiteral("編號"), QStringLiteral("K050")));
}

// Rows another connection stores after the last one counted join the count as the pages that hold them are read:
// a row found among them is current within the count, and the set walks on to its end, also from a row this set
// inserted after them.
TEST_F(DbRowSetPages, RowsStoredElsewhereAfterTheLastCountedOneAreCountedOnceRead) {
  for (const QString& where : {QString(), QStringLiteral("名稱 IS NOT NULL")}) {
    SCOPED_TRACE(where.toStdString());
    c_->execute(QStringLiteral("DELETE FROM 單 WHERE 編號 LIKE 'N%'"));
    Snapshot s = Snapshot::open(*c_, QStringLiteral("單"), where, {});
    const QStringList counted = expected({}, QStringLiteral("rowid"));
    s.moveTo(280);
    auto other = Connection::open(file_);
    other->execute(QStringLiteral("INSERT INTO 單 VALUES ('N1', 1, '新'), ('N2', 1, '新'), ('N3', 1, '新')"));
    s.moveNext();  // reads on to the table's end, the three new rows with it
    EXPECT_EQ(code(s), counted[281]);
    ASSERT_TRUE(s.find(QStringLiteral("編號"), QStringLiteral("N2")));
    EXPECT_EQ(code(s), QStringLiteral("N2"));
    EXPECT_EQ(s.position(), kRows + 1);
    EXPECT_EQ(s.rowCount(), kRows + 3);
    s.moveNext();
    EXPECT_EQ(code(s), QStringLiteral("N3"));
    s.moveNext();
    EXPECT_TRUE(s.eof());
  }

  // A row this set inserted stays current, after the ordered rows, which its insert counts with the rows stored
  // elsewhere.
  c_->execute(QStringLiteral("DELETE FROM 單 WHERE 編號 LIKE 'N%'"));
  Snapshot s = Snapshot::open(*c_, QStringLiteral("單"), QStringLiteral("名稱 IS NOT NULL"), {});
  s.moveTo(280);
  auto other = Connection::open(file_);
  other->execute(QStringLiteral("INSERT INTO 單 VALUES ('N1', 1, '新'), ('N2', 1, '新')"));
  s.addNew();
  s.setValue(QStringLiteral("編號"), QStringLiteral("M1"));
  s.update();
  ASSERT_EQ(s.position(), kRows + 2);
  EXPECT_EQ(s.rowCount(), kRows + 3);
  EXPECT_EQ(s.value(285, QStringLiteral("編號")).toString(), expected({}, QStringLiteral("rowid"))[285]);
  EXPECT_EQ(s.rowCount(), kRows + 3);
  EXPECT_EQ(s.position(), kRows + 2);
  EXPECT_EQ(code(s), QStringLiteral("M1"));
  s.moveNext();
  EXPECT_TRUE(s.eof());
  s.movePrevious();
  s.movePrevious();
  EXPECT_EQ(code(s), QStringLiteral("N2"));
}

// The last row taken by a jump from the end, after another connection stored rows there, stands for more rows than
// counted before it: a row found from it is at its place, and walking back from it meets every row.
TEST_F(DbRowSetPages, RowsStoredElsewhereBeforeTheLastRowAreMetWalkingBack) {
  Snapshot s = Snapshot::open(*c_, QStringLiteral("單"), {}, {});
  auto other = Connection::open(file_);
  for (int i = 1; i <= 40; ++i)
    other->execute(QStringLiteral("INSERT INTO 單 VALUES (?, 1, '新')"), {QStringLiteral("N%1").arg(i, 2, 10, QLatin1Char('0'))});
  const QStringList want = expected({}, QStringLiteral("rowid"));
  s.moveLast();
  ASSERT_EQ(code(s), QStringLiteral("N40"));
  ASSERT_TRUE(s.find(QStringLiteral("編號"), want[5]));
  EXPECT_EQ(s.position(), 5);
  s.movePrevious();
  EXPECT_EQ(code(s), want[4]);
  s.moveLast();
  QStringList seen;
  for (; !s.bof(); s.movePrevious()) seen.prepend(code(s));
  EXPECT_EQ(seen, want);
  EXPECT_EQ(s.rowCount(), kRows + 40);
  s.moveLast();
  for (int i = 0; i < 300; ++i) s.movePrevious();
  ASSERT_TRUE(s.find(QStringLiteral("編號"), want[10]));
  EXPECT_EQ(s.position(), 10);
  s.moveFirst();
  EXPECT_EQ(code(s), want[0]);
}

// The first and last rows are read from the ends of the order: after walking back from the last row with rows
// stored elsewhere meanwhile, the first row is the first in the order, at position 0.
TEST_F(DbRowSetPages, TheFirstAndTheLastRowAreTheEndsOfTheOrderWhateverWasStoredMeanwhile) {
  Snapshot s = Snapshot::open(*c_, QStringLiteral("單"), {}, QStringLiteral("編號"));
  s.moveFirst();
  auto other = Connection::open(file_);
  for (int i = 301; i <= 305; ++i)
    other->execute(QStringLiteral("INSERT INTO 單 VALUES (?, 1, '新')"), {QStringLiteral("K%1").arg(i)});
  s.moveLast();
  EXPECT_EQ(code(s), QStringLiteral("K305"));
  EXPECT_EQ(s.position(), s.rowCount() - 1);
  for (int i = 0; i < 245; ++i) {
    s.movePrevious();
    ASSERT_TRUE(s.position() >= 0 && s.position() < s.rowCount()) << i;
  }
  EXPECT_EQ(code(s), QStringLiteral("K060"));
  s.moveFirst();
  EXPECT_EQ(code(s), QStringLiteral("K001"));
  EXPECT_EQ(s.position(), 0);
  s.movePrevious();
  EXPECT_TRUE(s.bof());
  QStringList seen;
  for (s.moveFirst(); !s.eof(); s.moveNext()) seen << code(s);
  EXPECT_EQ(seen, expected(QStringLiteral("編號"), QStringLiteral("rowid")));
  EXPECT_EQ(s.rowCount(), kRows + 5);
}

// 第一筆 and 末筆 show the ends of the rows stored, at their place among them, with their count, whatever another
// workstation stored or deleted since the set last read an end: 第一筆 and 末筆 show one count and each row one
// position. (A requisition window on two notes, the first deleted elsewhere, showed the second as 1/2 on 第一筆 and 2/2
// on 末筆; on five, the first deleted after 第一筆 showed it, 第一筆 showed the second as 1/5; opened on one note,
// 末筆 showed one stored since as 1/1.)
TEST_F(DbRowSetPages, TheEndsStandAtTheirPlaceAmongTheRowsStoredWithTheirCount) {
  struct Case {
    const char* what;
    int rows;               // K001 on, the rest deleted before the set opens
    bool walkForward;       // walked from the first row to the end (else from the last row to the start) ...
    bool walkWhole;         // ... every row, or only the end taken
    QStringList deleted;    // then by another workstation
    bool firstEndFirst;     // 第一筆 pressed before 末筆
    QString first, last;    // the rows at the ends after
    QStringList stored = {};  // stored by the other workstation with the deletions
  };
  const auto range = [](int from, int to) {
    QStringList codes;
    for (int i = from; i <= to; ++i) codes << QStringLiteral("K%1").arg(i, 3, 10, QLatin1Char('0'));
    return codes;
  };
  const Case cases[] = {
      {"two notes on the second, the first deleted", 2, false, false, {"K001"}, true, "K002", "K002"},
      {"two notes on the first, the second deleted", 2, true, false, {"K002"}, false, "K001", "K001"},
      {"walked back, the first three deleted", kRows, false, true, range(1, 3), true, "K004", "K300"},
      {"walked on, the last three deleted", kRows, true, true, range(298, 300), false, "K001", "K297"},
      {"only the last held, all others deleted", kRows, false, false, range(1, 299), true, "K300", "K300"},
      {"only the first held, all others deleted", kRows, true, false, range(2, 300), false, "K001", "K001"},
      {"five on the first, the first deleted", 5, true, false, {"K001"}, true, "K002", "K005"},
      {"five on the first, the first deleted, 末筆 first", 5, true, false, {"K001"}, false, "K002", "K005"},
      {"five walked back, the last deleted", 5, false, true, {"K005"}, false, "K001", "K004"},
      {"one on its only row, one stored after it", 1, false, false, {}, false, "K001", "K002", {"K002"}},
      {"two on the last, one stored after", 2, false, false, {}, true, "K001", "K003", {"K003"}},
      {"many on the last, rows stored and deleted at both ends", kRows, false, false, {"K001", "K300"}, false, "K000",
       "K301", {"K000", "K0005", "K301"}},
  };
  auto other = Connection::open(file_);
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    storeOnly(t.rows);
    Snapshot s = Snapshot::open(*c_, QStringLiteral("單"), {}, QStringLiteral("編號"));
    if (t.walkForward) {
      s.moveFirst();
      while (t.walkWhole && !s.eof()) s.moveNext();
    } else {
      s.moveLast();
      while (t.walkWhole && !s.bof()) s.movePrevious();
    }
    {
      db::SaveTransaction save(*other);
      for (const QString& code : t.deleted) other->execute(QStringLiteral("DELETE FROM 單 WHERE 編號 = ?"), {code});
      for (const QString& code : t.stored) other->execute(QStringLiteral("INSERT INTO 單 VALUES (?, 1, '新')"), {code});
      save.commit();
    }
    const int left = t.rows - int(t.deleted.size()) + int(t.stored.size());
    for (const bool first : {t.firstEndFirst, !t.firstEndFirst}) {
      first ? s.moveFirst() : s.moveLast();
      EXPECT_EQ(code(s), first ? t.first : t.last);
      EXPECT_EQ(s.position(), first ? 0 : left - 1);
      EXPECT_EQ(s.rowCount(), left);
    }
    // Every row left at one position, walked either way.
    const QStringList want = expected(QStringLiteral("編號"), QStringLiteral("rowid"));
    for (s.moveFirst(); !s.eof(); s.moveNext()) EXPECT_EQ(s.position(), want.indexOf(code(s)));
    for (s.moveLast(); !s.bof(); s.movePrevious()) EXPECT_EQ(s.position(), want.indexOf(code(s)));
    EXPECT_EQ(s.rowCount(), left);
  }
}

// 上一筆 and 下一筆 show the row next to the one shown at its place among the rows stored, with their count, whatever
// another workstation stored or deleted since the set last counted, as the ends do. (Five notes on the first, the
// first deleted elsewhere: the next showed the second as 2/5 with four stored.)
TEST_F(DbRowSetPages, AWalkStandsAtItsPlaceAmongTheRowsStoredWithTheirCount) {
  enum Start { First, Last, Middle, Added };
  struct Case {
    const char* what;
    int rows;  // K001 on
    Start start;  // Middle: K151; Added: a row this set inserted before the others in the order, kept after them
    QStringList deleted, stored;  // then by another workstation
    int direction;
    QString shown;  // the row the move shows ("" for none)
  };
  const auto range = [](int from, int to) {
    QStringList codes;
    for (int i = from; i <= to; ++i) codes << QStringLiteral("K%1").arg(i, 3, 10, QLatin1Char('0'));
    return codes;
  };
  const Case cases[] = {
      {"five on the first, the first deleted", 5, First, {"K001"}, {}, 1, "K002"},
      {"five on the last, the first deleted", 5, Last, {"K001"}, {}, -1, "K004"},
      {"five on the last, one stored after it", 5, Last, {}, {"K006"}, -1, "K004"},
      {"five on the first, one stored before it", 5, First, {}, {"K000"}, 1, "K002"},
      {"five on the first, the one after it deleted", 5, First, {"K002"}, {}, 1, "K003"},
      {"five on the first, every one deleted", 5, First, range(1, 5), {}, 1, ""},
      {"many on the last, the first three deleted", kRows, Last, range(1, 3), {}, -1, "K299"},
      {"many on the first, the last three deleted", kRows, First, range(298, 300), {}, 1, "K002"},
      {"many in the middle, rows deleted and stored before it", kRows, Middle, range(1, 10), {"K0005", "K1505"}, 1,
       "K152"},
      {"many in the middle, it and the first deleted, on", kRows, Middle, {"K151", "K001"}, {}, 1, "K152"},
      {"many in the middle, it and the first deleted, back", kRows, Middle, {"K151", "K001"}, {}, -1, "K150"},
      {"a row of its own after the others, the first deleted", 5, Added, {"K001"}, {}, -1, "K005"},
  };
  auto other = Connection::open(file_);
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    storeOnly(t.rows);
    Snapshot s = Snapshot::open(*c_, QStringLiteral("單"), {}, QStringLiteral("編號"));
    switch (t.start) {
      case First:
        s.moveFirst();
        break;
      case Last:
        s.moveLast();
        break;
      case Middle:
        s.moveTo(150);
        break;
      case Added:
        s.addNew();
        s.setValue(QStringLiteral("編號"), QStringLiteral("K0001"));
        s.update();
        break;
    }
    {
      db::SaveTransaction save(*other);
      for (const QString& code : t.deleted) other->execute(QStringLiteral("DELETE FROM 單 WHERE 編號 = ?"), {code});
      for (const QString& code : t.stored) other->execute(QStringLiteral("INSERT INTO 單 VALUES (?, 1, '新')"), {code});
      save.commit();
    }
    // The rows stored, in the set's order: its own row after the others.
    QStringList want = expected(QStringLiteral("編號"), QStringLiteral("rowid"));
    if (t.start == Added) want.move(want.indexOf(QStringLiteral("K0001")), want.size() - 1);
    t.direction > 0 ? s.moveNext() : s.movePrevious();
    if (t.shown.isEmpty()) {
      EXPECT_TRUE(t.direction > 0 ? s.eof() : s.bof());
    } else {
      EXPECT_EQ(code(s), t.shown);
      EXPECT_EQ(s.position(), want.indexOf(t.shown));
    }
    EXPECT_EQ(s.rowCount(), want.size());
    // Walked on from there, every row at its one place.
    for (; !s.eof() && !s.bof(); t.direction > 0 ? s.moveNext() : s.movePrevious()) {
      if (s.position() == want.indexOf(code(s))) continue;
      ADD_FAILURE() << code(s).toStdString() << " at " << s.position();
      break;
    }
    EXPECT_EQ(s.rowCount(), want.size());
  }
}

// Every showing that is not a move counts the rows again as the moves do, once anything was written to the file since
// they were last counted: a find, a jump (to the row shown too, after a find that found nothing), an update and an
// insert show their row at its place among the rows stored, with their count. (K001..K005, K004 and K005 deleted
// elsewhere: a find of K003 showed it as 3/5, an update of K001 as 1/5, an insert as 6/6.)
TEST_F(DbRowSetPages, EveryShowingStandsAtItsPlaceAmongTheRowsStoredWithTheirCount) {
  struct Case {
    const char* what;
    int start;                    // the position shown, of K001..K005
    QStringList deleted, stored;  // then by another workstation
    std::function<void(Snapshot&)> show;
    QString shown;
  };
  const auto findOf = [](const char* wanted) {
    return [wanted](Snapshot& s) { EXPECT_TRUE(s.find(QStringLiteral("編號"), QString::fromUtf8(wanted))); };
  };
  const auto jumpTo = [](int p) { return [p](Snapshot& s) { s.moveTo(p); }; };
  const auto renamed = [](Snapshot& s) {
    s.setValue(QStringLiteral("名稱"), QStringLiteral("改"));
    s.update();
  };
  const auto inserted = [](const char* number) {
    return [number](Snapshot& s) {
      s.addNew();
      s.setValue(QStringLiteral("編號"), QString::fromUtf8(number));
      s.update();
    };
  };
  const Case cases[] = {
      {"a find, the last two deleted", 0, {"K004", "K005"}, {}, findOf("K003"), "K003"},
      {"a find, one stored before it", 4, {}, {"K000"}, findOf("K002"), "K002"},
      {"a find that finds nothing, the jump back to the row shown, the first deleted", 2, {"K001"}, {},
       [](Snapshot& s) {
         EXPECT_FALSE(s.find(QStringLiteral("編號"), QStringLiteral("K999")));
         s.moveTo(2);
       },
       "K003"},
      {"the row shown again, the last two deleted", 2, {"K004", "K005"}, {}, jumpTo(2), "K003"},
      {"the row shown again, it deleted", 2, {"K003"}, {}, jumpTo(2), "K004"},
      {"the row shown again, the rows after it deleted", 4, {"K004", "K005"}, {}, jumpTo(4), "K003"},
      {"a jump to a place not read, one stored before", 0, {}, {"K000"}, jumpTo(3), "K003"},
      {"an update, the last two deleted", 0, {"K004", "K005"}, {}, renamed, "K001"},
      {"an update, one stored before it", 4, {}, {"K000"}, renamed, "K005"},
      {"an insert after the others, the last two deleted", 4, {"K004", "K005"}, {}, inserted("K006"), "K006"},
      {"an insert kept after the others, the first deleted", 0, {"K001"}, {}, inserted("K0001"), "K0001"},
  };
  auto other = Connection::open(file_);
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    storeOnly(5);
    Snapshot s = Snapshot::open(*c_, QStringLiteral("單"), {}, QStringLiteral("編號"));
    s.moveTo(t.start);
    ASSERT_EQ(code(s), QStringLiteral("K%1").arg(t.start + 1, 3, 10, QLatin1Char('0')));
    {
      db::SaveTransaction save(*other);
      for (const QString& code : t.deleted) other->execute(QStringLiteral("DELETE FROM 單 WHERE 編號 = ?"), {code});
      for (const QString& code : t.stored) other->execute(QStringLiteral("INSERT INTO 單 VALUES (?, 1, '新')"), {code});
      save.commit();
    }
    t.show(s);
    // The rows stored, in the set's order: a row it inserted before others in the order is kept after them.
    QStringList want = expected(QStringLiteral("編號"), QStringLiteral("rowid"));
    if (t.shown == QStringLiteral("K0001")) want.move(want.indexOf(t.shown), want.size() - 1);
    ASSERT_FALSE(s.bof() || s.eof());
    EXPECT_EQ(code(s), t.shown);
    EXPECT_EQ(s.position(), want.indexOf(t.shown));
    EXPECT_EQ(s.rowCount(), want.size());
  }
}

// A row written by the set's own connection outside the set: update() with nothing set reads it back as stored, and
// a delete then takes the row as stored.
TEST_F(DbRowSetPages, AnUpdateWithNothingSetReadsTheRowBackAsTheConnectionWroteIt) {
  storeOnly(5);
  Snapshot s = Snapshot::open(*c_, QStringLiteral("單"), {}, QStringLiteral("編號"));
  s.moveTo(1);
  {
    db::SaveTransaction save(*c_);
    c_->execute(QStringLiteral("UPDATE 單 SET 名稱 = '自寫' WHERE 編號 = 'K002'"));
    s.update();
    save.commit();
  }
  EXPECT_EQ(s.value(QStringLiteral("名稱")).toString(), QStringLiteral("自寫"));
  EXPECT_EQ(s.position(), 1);
  EXPECT_NO_THROW(s.checkRemove());
  s.remove();
  EXPECT_EQ(expected(QStringLiteral("編號"), QStringLiteral("rowid")),
            QStringList({"K001", "K003", "K004", "K005"}));
}

// A row found among rows stored elsewhere since the set opened leaves every row after it reachable, by the next
// row and from the last, and the walks from either end meet every row that stays stored.
TEST_F(DbRowSetPages, AFoundRowLeavesEveryOtherRowReachable) {
  const auto walk = [&](Snapshot& s, bool forward) {
    QStringList seen;
    for (forward ? s.moveFirst() : s.moveLast(); !(forward ? s.eof() : s.bof());
         forward ? s.moveNext() : s.movePrevious()) {
      EXPECT_TRUE(s.position() >= 0 && s.position() < s.rowCount()) << code(s).toStdString();
      forward ? seen.append(code(s)) : seen.prepend(code(s));
    }
    return seen;
  };
  auto other = Connection::open(file_);
  const auto fill = [&](const QStringList& codes) {
    c_->execute(QStringLiteral("DELETE FROM 單"));
    for (const QString& code : codes) c_->execute(QStringLiteral("INSERT INTO 單 VALUES (?, 1, '名')"), {code});
  };
  {
    fill({"A01", "A02", "A03", "A04", "A05", "A06", "A07", "A08", "A09", "A10", "C01", "C02"});
    Snapshot s = Snapshot::open(*c_, QStringLiteral("單"), {}, QStringLiteral("編號"));
    for (const char* code : {"B01", "B02", "B03"})
      other->execute(QStringLiteral("INSERT INTO 單 VALUES (?, 1, '新')"), {QString::fromUtf8(code)});
    ASSERT_TRUE(s.find(QStringLiteral("編號"), QStringLiteral("B03")));
    EXPECT_EQ(s.position(), 12);
    EXPECT_EQ(s.rowCount(), 15);
    s.moveNext();
    EXPECT_EQ(code(s), QStringLiteral("C01"));
    s.moveNext();
    EXPECT_EQ(code(s), QStringLiteral("C02"));
    EXPECT_EQ(s.position(), s.rowCount() - 1);
    s.moveNext();
    EXPECT_TRUE(s.eof());
    ASSERT_TRUE(s.find(QStringLiteral("編號"), QStringLiteral("B03")));
    s.moveLast();
    EXPECT_EQ(code(s), QStringLiteral("C02"));
  }
  {
    fill({"C00020", "C00030", "C00040"});
    Snapshot s = Snapshot::open(*c_, QStringLiteral("單"), {}, QStringLiteral("編號"));
    s.moveLast();
    for (const char* code : {"C00011", "C00012", "C00013", "C00014", "C00015", "C00050"})
      other->execute(QStringLiteral("INSERT INTO 單 VALUES (?, 1, '新')"), {QString::fromUtf8(code)});
    other->execute(QStringLiteral("DELETE FROM 單 WHERE 編號 = 'C00030'"));
    ASSERT_TRUE(s.find(QStringLiteral("編號"), QStringLiteral("C00014")));
    EXPECT_TRUE(s.position() >= 0 && s.position() < s.rowCount());
    const QStringList all = {"C00011", "C00012", "C00013", "C00014", "C00015", "C00020", "C00040", "C00050"};
    EXPECT_EQ(walk(s, true), all);
    EXPECT_EQ(walk(s, false), all);
  }
}

// A set opened on no rows finds a row another workstation stored since, at position 0.
TEST_F(DbRowSetPages, ASetOpenedOnNoRowsFindsARowStoredSince) {
  c_->execute(QStringLiteral("DELETE FROM 單"));
  Snapshot s = Snapshot::open(*c_, QStringLiteral("單"), {}, QStringLiteral("編號"));
  ASSERT_TRUE(s.isEmpty());
  auto other = Connection::open(file_);
  other->execute(QStringLiteral("INSERT INTO 單 VALUES ('K001', 1, '新')"));
  ASSERT_TRUE(s.find(QStringLiteral("編號"), QStringLiteral("k001")));
  EXPECT_EQ(code(s), QStringLiteral("K001"));
  EXPECT_EQ(s.position(), 0);
  EXPECT_EQ(s.rowCount(), 1);
  s.moveNext();
  EXPECT_TRUE(s.eof());
}

// A find meets every stored row that matches, also one another workstation stored under the rowid of a row this set
// inserted and it deleted since: the set holds one row in the order and its own row kept after it (the first deleted
// elsewhere at the end, as the set knows it), and the row stored before the first in the order is found there.
TEST_F(DbRowSetPages, AFindMeetsARowStoredElsewhereUnderTheRowidOfAnAddedRowGone) {
  c_->execute(QStringLiteral("DELETE FROM 單 WHERE 編號 <> 'K150'"));
  Snapshot s = Snapshot::open(*c_, QStringLiteral("單"), {}, QStringLiteral("編號"));
  s.addNew();
  s.setValue(QStringLiteral("編號"), QStringLiteral("K100"));  // before K150: kept after it
  s.update();
  ASSERT_EQ(s.position(), 1);
  const auto rowIdOf = [&](const char* code) {
    return c_->scalar(QStringLiteral("SELECT rowid FROM 單 WHERE 編號 = ?"), {QString::fromUtf8(code)});
  };
  const QVariant added = rowIdOf("K100");
  auto other = Connection::open(file_);
  other->execute(QStringLiteral("DELETE FROM 單 WHERE 編號 = 'K100'"));
  other->execute(QStringLiteral("INSERT INTO 單 VALUES ('K001', 1, '新')"));
  ASSERT_EQ(rowIdOf("K001"), added);  // the largest rowid, taken again
  ASSERT_TRUE(s.find(QStringLiteral("編號"), QStringLiteral("K001")));
  EXPECT_EQ(code(s), QStringLiteral("K001"));
  EXPECT_EQ(s.position(), 0);
  s.moveNext();
  EXPECT_EQ(code(s), QStringLiteral("K150"));
  EXPECT_EQ(s.position(), 1);
  EXPECT_EQ(s.rowCount(), 2);
  s.moveNext();
  EXPECT_TRUE(s.eof());
}

// A found row is current at its place in the order; a row written through the set stays where a record window lists
// it (a new one after the last row, an edited one where it was) until the rows are read again.
TEST_F(DbRowSetPages, FoundRowsAreAtTheirPlaceAndWrittenRowsWhereTheWindowListsThem) {
  Snapshot s = Snapshot::open(*c_, QStringLiteral("單"), {}, QStringLiteral("編號"));
  s.moveLast();
  ASSERT_TRUE(s.find(QStringLiteral("編號"), QStringLiteral("k150")));
  EXPECT_EQ(s.position(), 149);
  s.moveNext();
  EXPECT_EQ(code(s), QStringLiteral("K151"));
  // From a position on: the first match there or after.
  ASSERT_TRUE(s.find(QStringLiteral("類"), 3, 200));
  EXPECT_EQ(code(s), QStringLiteral("K203"));
  EXPECT_EQ(s.position(), 202);
  ASSERT_TRUE(s.find(QStringLiteral("類"), QVariant(), 10));
  EXPECT_EQ(code(s), QStringLiteral("K018"));
  EXPECT_EQ(s.position(), 17);

  {
    Snapshot::Changes changes(s);
    s.addNew();
    s.setValue(QStringLiteral("編號"), QStringLiteral("K100A"));
    s.update();
    changes.keep();
  }
  EXPECT_EQ(s.rowCount(), kRows + 1);
  EXPECT_EQ(s.position(), kRows);
  s.movePrevious();
  EXPECT_EQ(code(s), QStringLiteral("K300"));
  s.moveTo(99);
  s.moveNext();
  EXPECT_EQ(code(s), QStringLiteral("K101"));  // not among the ordered rows
  ASSERT_TRUE(s.find(QStringLiteral("編號"), QStringLiteral("K100A"), 5));
  EXPECT_EQ(s.position(), kRows);
  s.moveNext();
  EXPECT_TRUE(s.eof());

  s.moveTo(5);
  {
    Snapshot::Changes changes(s);
    db::SaveTransaction save(*c_);
    s.setValue(QStringLiteral("編號"), QStringLiteral("K777"));
    s.update();
    EXPECT_EQ(s.position(), 5);
    EXPECT_EQ(code(s), QStringLiteral("K777"));
    s.moveNext();
    EXPECT_EQ(code(s), QStringLiteral("K007"));
    s.addNew();
    s.setValue(QStringLiteral("編號"), QStringLiteral("K778"));
    s.update();
    EXPECT_EQ(s.position(), kRows + 1);
    // Rolled back and not kept: the set is as before the change, on the row it showed.
  }
  EXPECT_EQ(s.rowCount(), kRows + 1);
  EXPECT_EQ(s.position(), 5);
  EXPECT_EQ(code(s), QStringLiteral("K006"));
  s.moveLast();
  EXPECT_EQ(code(s), QStringLiteral("K100A"));
  s.requery();  // read again: every row at its place
  ASSERT_TRUE(s.find(QStringLiteral("編號"), QStringLiteral("K100A")));
  EXPECT_EQ(s.position(), 100);
}

}  // namespace
