#include <QStringList>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/NamedRow.h"
#include "platform/db/SaveTransaction.h"
#include "platform/db/Snapshot.h"
#include "tests/platform/db/DbTestFiles.h"

namespace {

class NamedRow : public dbtest::TempFolder {};

// Each value lands in the column it names, whatever order the table and the row give; a column the row leaves
// out takes its default, and a name with a blank or a Chinese name is quoted.
TEST_F(NamedRow, ValuesLandInTheirNamedColumnsThroughATransaction) {
  auto c = db::Connection::open(
      database(QStringLiteral("r.db"), QStringLiteral("CREATE TABLE 餘料 (編號 TEXT, \"建檔 日期\" INTEGER, 數量 REAL, "
                                                      "備註 TEXT DEFAULT 'none');")));
  db::inTransaction(*c, [](db::SaveTransaction& save) {
    db::insertRow(save, QStringLiteral("餘料"),
                  {{QStringLiteral("數量"), 2.5},
                   {QStringLiteral("編號"), QStringLiteral("R01")},
                   {QStringLiteral("建檔 日期"), 1130315}});
  });
  const db::Recordset r = c->query(QStringLiteral("SELECT 編號, \"建檔 日期\", 數量, 備註 FROM 餘料"));
  ASSERT_EQ(r.rowCount(), 1);
  EXPECT_EQ(r.value(0, 0).toString(), QStringLiteral("R01"));
  EXPECT_EQ(r.value(0, 1).toInt(), 1130315);
  EXPECT_EQ(r.value(0, 2).toDouble(), 2.5);
  EXPECT_EQ(r.value(0, 3).toString(), QStringLiteral("none"));
}

TEST_F(NamedRow, ARowWithoutValuesAndAnUnknownColumnAreRefused) {
  auto c = db::Connection::open(database(QStringLiteral("r.db"), QStringLiteral("CREATE TABLE t (a INTEGER);")));
  EXPECT_THROW(db::insertRow(*c, QStringLiteral("t"), {}), std::invalid_argument);
  EXPECT_THROW(db::insertRow(*c, QStringLiteral("t"), {{QStringLiteral("b"), 1}}), db::Error);
  EXPECT_EQ(c->scalar(QStringLiteral("SELECT count(*) FROM t")).toInt(), 0);
}

}  // namespace

namespace {

// A table with a column of each kind: the number columns by their declared types, the text column, the untyped one.
class TextsInNumberColumns : public dbtest::TempFolder {
 protected:
  std::unique_ptr<db::Connection> c = db::Connection::open(database(
      QStringLiteral("n.db"), QStringLiteral("CREATE TABLE t (k TEXT, r REAL, i INTEGER, d DOUBLE, f BOOLEAN, s TEXT, "
                                             "v VARCHAR(10), u, n NUMERIC);")));
  // The storage class of each column of the rows, "k:r:i ..." as typeof gives them, rows joined by "|".
  QString stored() {
    QStringList rows;
    const db::Recordset r = c->query(QStringLiteral(
        "SELECT k, typeof(r), r, typeof(i), i, typeof(d), typeof(f), typeof(s), s, typeof(v), typeof(u) FROM t "
        "ORDER BY rowid"));
    for (int row = 0; row < r.rowCount(); ++row) {
      QStringList cells;
      for (int col = 0; col < r.columnCount(); ++col) cells << r.value(row, col).toString();
      rows << cells.join(QLatin1Char(' '));
    }
    return rows.join(QLatin1Char('|'));
  }
};

// A text that is one number goes into a number column as that number, whatever the number column's declared type,
// while a text column keeps the text as given.
TEST_F(TextsInNumberColumns, ATextThatIsOneNumberIsStoredAsTheNumber) {
  db::insertRow(*c, QStringLiteral("t"),
                {{QStringLiteral("k"), QStringLiteral("a")},
                 {QStringLiteral("r"), QStringLiteral(" 1,200 ")},
                 {QStringLiteral("i"), QStringLiteral("12")},
                 {QStringLiteral("d"), QStringLiteral("-0.5")},
                 {QStringLiteral("f"), QStringLiteral("1")},
                 {QStringLiteral("s"), QStringLiteral(" 1,200 ")},
                 {QStringLiteral("v"), QStringLiteral("12")},
                 {QStringLiteral("u"), QStringLiteral("12")}});
  EXPECT_EQ(stored().toStdString(), "a real 1200 integer 12 real integer text  1,200  text text");
  // A NUMERIC column holds a number or a free text, as its window lets it.
  db::insertRow(*c, QStringLiteral("t"), {{QStringLiteral("k"), QStringLiteral("b")}, {QStringLiteral("n"), QStringLiteral("3箱")}});
  EXPECT_EQ(c->scalar(QStringLiteral("SELECT typeof(n) || ' ' || n FROM t WHERE k = 'b'")).toString(), QStringLiteral("text 3箱"));
}

// A text that is no number fails the write before anything is stored, in every writer: the named insert through a
// connection and a transaction (a qualified table name too) and the row set's insert and update.
TEST_F(TextsInNumberColumns, ATextThatIsNoNumberFailsTheWriteAndNothingIsStored) {
  for (const char* typed : {"abc", "12abc", "", " ", "1e400", "1 2"}) {
    SCOPED_TRACE(typed);
    const QString text = QString::fromUtf8(typed);
    const db::NamedValues row{{QStringLiteral("k"), QStringLiteral("x")}, {QStringLiteral("r"), text}};
    try {
      db::insertRow(*c, QStringLiteral("t"), row);
      ADD_FAILURE() << "stored";
    } catch (const db::Error& e) {
      EXPECT_EQ(e.number(), 20);  // SQLite's datatype mismatch
      EXPECT_TRUE(e.description().contains(QStringLiteral("「r」"))) << e.description().toStdString();
    }
    EXPECT_THROW(db::inTransaction(*c, [&](db::SaveTransaction& save) {
      db::insertRow(save, QStringLiteral("\"main\".\"t\""), {{QStringLiteral("k"), QStringLiteral("y")}});
      db::insertRow(save, QStringLiteral("\"main\".\"t\""), row);
    }), db::Error);
    EXPECT_EQ(stored().toStdString(), "");
  }
  c->execute(QStringLiteral("INSERT INTO t (k, r) VALUES ('z', 5)"));
  db::Snapshot rows = db::Snapshot::open(*c, QStringLiteral("t"));
  rows.setValue(QStringLiteral("r"), QStringLiteral("12abc"));
  EXPECT_THROW(rows.update(), db::Error);
  rows.cancelUpdate();
  rows.addNew();
  rows.setValue(QStringLiteral("k"), QStringLiteral("w"));
  rows.setValue(QStringLiteral("i"), QStringLiteral("abc"));
  EXPECT_THROW(rows.update(), db::Error);
  rows.cancelUpdate();
  EXPECT_EQ(stored().toStdString(), "z real 5 null  null null null  null null");
  rows.moveFirst();
  rows.setValue(QStringLiteral("r"), QStringLiteral("7.5"));
  rows.update();
  EXPECT_EQ(stored().toStdString(), "z real 7.5 null  null null null  null null");
}

// A figure beyond the largest a file holds fails the write naming its column and the figure, whether it is given
// as a number or as a text that is one number, in every writer: the named insert through a connection and a
// transaction, and the row set's insert and update. Nothing is stored; the largest itself is.
// An earlier build may have stored a figure beyond the largest one, or one that is not finite: the row set compares
// with it as stored, so that the edit that corrects it, or one of another column, is written, and the row still
// counts as changed by another workstation when it no longer holds it.
TEST_F(TextsInNumberColumns, ARowHoldingAFigureBeyondTheLargestStaysOpenToTheEditThatCorrectsIt) {
  c->execute(QStringLiteral("INSERT INTO t (k, r, i) VALUES ('z', 1e20, 99999999999999), ('y', 9e999, 1)"));
  db::Snapshot rows = db::Snapshot::open(*c, QStringLiteral("t"), {}, QStringLiteral("k DESC"));
  rows.moveFirst();
  rows.setValue(QStringLiteral("s"), QStringLiteral("note"));
  rows.update();
  rows.setValue(QStringLiteral("r"), 1200.0);
  rows.setValue(QStringLiteral("i"), 5);
  rows.update();
  EXPECT_EQ(c->scalar(QStringLiteral("SELECT r || '/' || i || '/' || s FROM t WHERE k = 'z'")).toString().toStdString(),
            "1200.0/5/note");
  rows.moveNext();
  rows.setValue(QStringLiteral("r"), 7.0);
  rows.update();
  EXPECT_EQ(c->scalar(QStringLiteral("SELECT r FROM t WHERE k = 'y'")).toDouble(), 7);
  // The correction itself is held to the bound as every write is.
  rows.setValue(QStringLiteral("r"), 1e20);
  EXPECT_THROW(rows.update(), db::Error);
  rows.cancelUpdate();
  // Another workstation's change meanwhile is still told.
  c->execute(QStringLiteral("UPDATE t SET r = 2e20 WHERE k = 'y'"));
  rows.setValue(QStringLiteral("r"), 8.0);
  try {
    rows.update();
    ADD_FAILURE() << "written over another workstation's change";
  } catch (const db::Error& e) {
    EXPECT_EQ(e.kind(), db::ErrorKind::RowChanged);
  }
}

TEST_F(TextsInNumberColumns, AFigureBeyondTheLargestFailsTheWriteNamingItsColumn) {
  const std::vector<std::pair<QVariant, QString>> beyond{
      {QVariant(1e20), QStringLiteral("1E+20")},
      {QVariant(-1e308), QStringLiteral("-1E+308")},
      {QVariant(qlonglong(10000000000001)), QStringLiteral("10000000000001")},
      {QVariant(QStringLiteral("99999999999999999999")), QStringLiteral("1E+20")},
      {QVariant(QStringLiteral("1e308")), QStringLiteral("1E+308")}};
  const auto refusedNaming = [](const QString& column, const QString& figure, const auto& write) {
    try {
      write();
      ADD_FAILURE() << "stored";
    } catch (const db::Error& e) {
      EXPECT_EQ(e.number(), 20);  // SQLite's datatype mismatch
      const QString message = QStringLiteral("「") + column + QStringLiteral("」的數值「") + figure +
                              QStringLiteral("」超出可存入的範圍，未能寫入資料庫。");
      EXPECT_EQ(e.description().toStdString(), message.toStdString());
    }
  };
  c->execute(QStringLiteral("INSERT INTO t (k, r) VALUES ('z', 5)"));
  db::Snapshot rows = db::Snapshot::open(*c, QStringLiteral("t"));
  for (const auto& [figure, named] : beyond) {
    SCOPED_TRACE(named.toStdString());
    refusedNaming(QStringLiteral("r"), named, [&] {
      db::insertRow(*c, QStringLiteral("t"),
                    {{QStringLiteral("k"), QStringLiteral("x")}, {QStringLiteral("r"), figure}});
    });
    refusedNaming(QStringLiteral("i"), named, [&] {
      db::inTransaction(*c, [&](db::SaveTransaction& save) {
        db::insertRow(save, QStringLiteral("\"main\".\"t\""), {{QStringLiteral("k"), QStringLiteral("y")}});
        db::insertRow(save, QStringLiteral("\"main\".\"t\""), {{QStringLiteral("i"), figure}});
      });
    });
    rows.moveFirst();
    rows.setValue(QStringLiteral("r"), figure);
    refusedNaming(QStringLiteral("r"), named, [&] { rows.update(); });
    rows.cancelUpdate();
    rows.addNew();
    rows.setValue(QStringLiteral("k"), QStringLiteral("w"));
    rows.setValue(QStringLiteral("d"), figure);
    refusedNaming(QStringLiteral("d"), named, [&] { rows.update(); });
    rows.cancelUpdate();
    EXPECT_EQ(stored().toStdString(), "z real 5 null  null null null  null null");
  }
  db::insertRow(*c, QStringLiteral("t"), {{QStringLiteral("k"), QStringLiteral("x")}, {QStringLiteral("r"), -1e13}});
  EXPECT_EQ(c->scalar(QStringLiteral("SELECT r FROM t WHERE k = 'x'")).toDouble(), -1e13);
}

// A Null shown as an empty box and filled back over it stays Null in a number column: nothing was typed there.
TEST_F(TextsInNumberColumns, AnEmptyTextFilledOverANullNumberKeepsTheNull) {
  c->execute(QStringLiteral("INSERT INTO t (k) VALUES ('z')"));
  db::Snapshot rows = db::Snapshot::open(*c, QStringLiteral("t"));
  rows.fillValue(QStringLiteral("r"), QString(""));
  rows.setValue(QStringLiteral("s"), QStringLiteral("x"));
  rows.update();
  EXPECT_EQ(stored().toStdString(), "z null  null  null null text x null null");
}

}  // namespace
