#include <sqlite3.h>
#include <QStringDecoder>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/SaveTransaction.h"
#include "tests/platform/db/DbTestFiles.h"

namespace {

using db::Connection;
using db::Error;

class DbStatement : public dbtest::TempFolder {
 protected:
  void SetUp() override {
    TempFolder::SetUp();
    c_ = Connection::open(database(QStringLiteral("a.db"),
                                   QStringLiteral("CREATE TABLE 產品(品號 TEXT PRIMARY KEY, 品名 TEXT, 單價 REAL)")));
  }
  std::unique_ptr<Connection> c_;
};

TEST_F(DbStatement, OnePreparedInsertIsReusedAndSurvivesAFailedRow) {
  db::Statement insert = c_->prepare(QStringLiteral("INSERT INTO 產品 VALUES (?, ?, ?)"));
  for (int i = 0; i < 3; ++i) {
    insert.bind(1, QStringLiteral("P%1").arg(i));
    insert.bind(2, QStringLiteral("螺絲%1").arg(i));
    insert.bind(3, 1.5 * i);
    EXPECT_EQ(insert.run(), 1);
  }
  // A duplicate key fails with its number; the statement is reset and takes the next row.
  insert.bind(1, QStringLiteral("P1"));
  try {
    insert.run();
    FAIL() << "duplicate key accepted";
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), db::ErrDuplicateKey);
  }
  insert.bind(1, QStringLiteral("P9"));
  insert.bindNull(2);
  EXPECT_EQ(insert.run(), 1);
  EXPECT_THROW(insert.bind(4, 1), Error);  // no fourth placeholder

  db::Statement select = c_->prepare(QStringLiteral("SELECT 品號, 品名, 單價 FROM 產品 ORDER BY 品號"));
  ASSERT_EQ(select.columnCount(), 3);
  EXPECT_EQ(select.columnName(1), QStringLiteral("品名"));
  QStringList seen;
  while (select.step())
    seen << select.text(0) + QLatin1Char('|') + (select.isNull(1) ? QStringLiteral("NULL") : select.text(1)) +
                QLatin1Char('|') + QString::number(select.real(2));
  EXPECT_EQ(seen, QStringList({QStringLiteral("P0|螺絲0|0"), QStringLiteral("P1|螺絲1|1.5"),
                               QStringLiteral("P2|螺絲2|3"), QStringLiteral("P9|NULL|3")}));
  // After the last row the statement starts over.
  ASSERT_TRUE(select.step());
  EXPECT_EQ(select.value(0), QVariant(QStringLiteral("P0")));
  select.reset();
}

// Texts reach the file as the same UTF-8 bytes however long they are: short ones are converted on the stack,
// long ones on the heap; an empty text stays an empty text (not NULL), a lone surrogate is replaced as Qt does.
TEST_F(DbStatement, BoundTextsAreStoredAsTheirUtf8Bytes) {
  const QString cases[] = {QString(),
                           QStringLiteral(""),
                           QStringLiteral("螺絲 M3×10"),
                           QString(256, QChar(u'鋼')),
                           QString(257, QChar(u'鋼')) + QStringLiteral("end"),
                           QString(300, QLatin1Char('a')),
                           QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b"),
                           QStringLiteral("😀")};
  db::Statement check = c_->prepare(QStringLiteral("SELECT CAST(? AS BLOB), typeof(?)"));
  for (const QString& text : cases) {
    check.bind(1, text);
    check.bind(2, text);
    ASSERT_TRUE(check.step());
    EXPECT_EQ(check.value(0).toByteArray(), text.toUtf8()) << text.size();
    EXPECT_EQ(check.text(1), QStringLiteral("text"));
    check.reset();
  }
}

// A text read into a string kept from row to row reads as the column's text, shorter or longer than the one
// before, a null as the empty text.
TEST_F(DbStatement, ATextReadIntoAKeptStringIsTheColumnsText) {
  const QVariant cases[] = {QStringLiteral("螺絲 M3×10"), QStringLiteral("a"), QVariant(), QString(300, QChar(u'鋼')),
                            QStringLiteral("😀b"), QStringLiteral("")};
  db::Statement read = c_->prepare(QStringLiteral("SELECT ?"));
  QString kept;
  for (const QVariant& value : cases) {
    read.bind(1, value);
    ASSERT_TRUE(read.step());
    read.readText(0, kept);
    EXPECT_EQ(kept, value.toString());
    EXPECT_EQ(kept, read.isNull(0) ? QString() : read.text(0));
    read.reset();
  }
  // Stored bytes that are no well-formed text, or that open with a byte-order mark, read as the general decoder
  // reads them, whatever the text before.
  const QByteArray stored[] = {"\xEF\xBB\xBF\xE8\x9E\xBA", "a\xE8\x9E", "\xC0\xAF", "\xED\xA0\x80x", "\x80\xE8\x9E\xBA",
                               "\xE2\x82\xAC\xC3\xA9\xF0\x9F\x98\x80", "\xE8\x9E\xBA\xEF\xBB\xBF"};
  db::Statement blob = c_->prepare(QStringLiteral("SELECT CAST(? AS TEXT)"));
  for (const QByteArray& bytes : stored) {
    blob.bind(1, QVariant(bytes));
    ASSERT_TRUE(blob.step());
    blob.readText(0, kept);
    EXPECT_EQ(kept, QStringDecoder(QStringDecoder::Utf8).decode(bytes)) << bytes.toHex().constData();
    blob.reset();
  }
}

TEST_F(DbStatement, PreparingBadOrEmptyTextFails) {
  EXPECT_THROW(c_->prepare(QStringLiteral("SELEC 1")), Error);
  EXPECT_THROW(c_->prepare(QStringLiteral("  -- nothing\n")), Error);
  EXPECT_THROW(c_->prepare(QStringLiteral("SELECT 1; SELECT 2")), Error);
}

// A figure that is not finite never reaches a file: the write is refused before it runs, whether the figure comes
// as a double or inside a value, alone or inside a save run, which then writes nothing at all.
TEST_F(DbStatement, AFigureThatIsNotFiniteIsRefusedAndNothingIsWritten) {
  const double inf = std::numeric_limits<double>::infinity();
  for (const QVariant& bad : {QVariant(inf), QVariant(-inf), QVariant(std::nan("")), QVariant(float(inf))}) {
    EXPECT_THROW(c_->execute(QStringLiteral("INSERT INTO 產品 VALUES ('P1', 'x', ?)"), {bad}), Error);
    db::Statement insert = c_->prepare(QStringLiteral("INSERT INTO 產品 VALUES ('P2', 'x', ?)"));
    EXPECT_THROW(insert.bind(1, bad.toDouble()), Error);
  }
  try {
    db::SaveTransaction save(*c_);
    save.execute(QStringLiteral("INSERT INTO 產品 VALUES ('P3', 'x', 1)"));
    save.execute(QStringLiteral("UPDATE 產品 SET 單價 = 單價 + ? WHERE 品號 = 'P3'"), {-inf});
    save.commit();
    FAIL() << "an infinite figure was bound";
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), SQLITE_MISMATCH);
  }
  EXPECT_EQ(c_->scalar(QStringLiteral("SELECT COUNT(*) FROM 產品")).toInt(), 0);
}

// A figure written to a file lies within 10^13 either side of 0, where a double keeps every cent: up to it a figure
// is stored, beyond it the write is refused naming the figure, whether it comes as a double, an integer or inside a
// value, alone or inside a save run, which then writes nothing at all.
TEST_F(DbStatement, AFigureBeyondTheLargestIsRefusedNamingItAndNothingIsWritten) {
  const double largest = 1e13;
  const std::vector<QVariant> within{QVariant(largest), QVariant(-largest), QVariant(9999999999999.99),
                                     QVariant(qlonglong(10000000000000)), QVariant(qlonglong(-10000000000000))};
  for (const QVariant& figure : within) {
    SCOPED_TRACE(figure.toString().toStdString());
    EXPECT_EQ(c_->execute(QStringLiteral("INSERT INTO 產品 VALUES ('W', 'x', ?)"), {figure}), 1);
    EXPECT_EQ(c_->scalar(QStringLiteral("SELECT 單價 FROM 產品")).toDouble(), figure.toDouble());
    c_->execute(QStringLiteral("DELETE FROM 產品"));
  }
  const std::vector<std::pair<QVariant, QString>> beyond{
      {QVariant(std::nextafter(largest, 2 * largest)), QStringLiteral("10000000000000")},
      {QVariant(1e13 + 0.01), QStringLiteral("10000000000000")},
      {QVariant(1e20), QStringLiteral("1E+20")},
      {QVariant(-1e20), QStringLiteral("-1E+20")},
      {QVariant(1e308), QStringLiteral("1E+308")},
      {QVariant(-1e308), QStringLiteral("-1E+308")},
      {QVariant(99999999999999999999.0), QStringLiteral("1E+20")},
      {QVariant(qlonglong(10000000000001)), QStringLiteral("10000000000001")},
      {QVariant(std::numeric_limits<qlonglong>::min()), QStringLiteral("-9.22337203685478E+18")},
      {QVariant(float(1e20)), QStringLiteral("1.00000002004088E+20")}};
  const auto refusedNaming = [](const QString& figure, const auto& write) {
    try {
      write();
      ADD_FAILURE() << "written";
    } catch (const Error& e) {
      EXPECT_EQ(e.number(), SQLITE_MISMATCH);
      const QString message = QStringLiteral("數值「") + figure + QStringLiteral("」超出可存入的範圍，未能寫入資料庫。");
      EXPECT_EQ(e.description().toStdString(), message.toStdString());
    }
  };
  for (const auto& [figure, named] : beyond) {
    SCOPED_TRACE(named.toStdString());
    refusedNaming(named, [&] { c_->execute(QStringLiteral("INSERT INTO 產品 VALUES ('P1', 'x', ?)"), {figure}); });
    db::Statement insert = c_->prepare(QStringLiteral("INSERT INTO 產品 VALUES ('P2', 'x', ?)"));
    if (figure.typeId() == QMetaType::LongLong)
      refusedNaming(named, [&] { insert.bind(1, figure.toLongLong()); });
    else
      refusedNaming(named, [&] { insert.bind(1, figure.toDouble()); });
    refusedNaming(named, [&] {
      db::SaveTransaction save(*c_);
      save.execute(QStringLiteral("INSERT INTO 產品 VALUES ('P3', 'x', 1)"));
      save.execute(QStringLiteral("UPDATE 產品 SET 單價 = 單價 + ? WHERE 品號 = 'P3'"), {figure});
      save.commit();
    });
    EXPECT_EQ(c_->scalar(QStringLiteral("SELECT COUNT(*) FROM 產品")).toInt(), 0);
  }
}

// The bound is for what is written: a query compares with any finite figure, however large.
TEST_F(DbStatement, AQueryComparesWithAFigureBeyondTheLargest) {
  c_->execute(QStringLiteral("INSERT INTO 產品 VALUES ('P1', 'x', 5), ('P2', 'y', -5)"));
  EXPECT_EQ(
      c_->scalar(QStringLiteral("SELECT COUNT(*) FROM 產品 WHERE 單價 < ? AND 單價 > ?"), {1e308, -1e20}).toInt(), 2);
  EXPECT_EQ(c_->query(QStringLiteral("SELECT 品號 FROM 產品 WHERE 單價 >= ?"),
                      {QVariant(std::numeric_limits<qlonglong>::max())})
                .rowCount(),
            0);
  db::Statement select = c_->prepare(QStringLiteral("SELECT 品號 FROM 產品 WHERE 單價 > ? ORDER BY 品號"));
  select.bind(1, -99999999999999999999.0);
  ASSERT_TRUE(select.step());
  EXPECT_EQ(select.text(0), QStringLiteral("P1"));
  select.reset();
}

class DbRecordset : public DbStatement {};

TEST_F(DbRecordset, ColumnsAreFoundWithoutRegardToCaseAndReadRowByRow) {
  c_->execute(QStringLiteral("INSERT INTO 產品 VALUES ('A', '甲', 2), ('B', '乙', 3.5)"));
  db::Recordset rs = c_->query(QStringLiteral("SELECT 品號 AS Code, 品名, 單價 FROM 產品 ORDER BY 品號"));
  EXPECT_EQ(rs.columnIndex(QStringLiteral("code")), 0);
  EXPECT_EQ(rs.columnIndex(QStringLiteral("CODE")), 0);
  EXPECT_EQ(rs.columnIndex(QStringLiteral("品名")), 1);
  EXPECT_EQ(rs.columnIndex(QStringLiteral("品")), -1);

  double total = 0;
  QString names;
  for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
    total += rs[QStringLiteral("單價")].toDouble();
    names += rs[1].toString();
  }
  EXPECT_EQ(total, 5.5);
  EXPECT_EQ(names, QStringLiteral("甲乙"));

  try {
    rs.value(0, QStringLiteral("品名X"));
    FAIL() << "unknown column read";
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), db::ErrUnknownColumn);
    EXPECT_TRUE(e.description().contains(QStringLiteral("品名X")));
  }
  EXPECT_THROW(rs[0], Error);  // at EOF there is no current row

  const db::Recordset none = c_->query(QStringLiteral("SELECT * FROM 產品 WHERE 品號 = ?"), {QStringLiteral("Z")});
  EXPECT_TRUE(none.isEmpty());
  EXPECT_TRUE(none.eof());
  EXPECT_EQ(none.columnNames(), QStringList({QStringLiteral("品號"), QStringLiteral("品名"), QStringLiteral("單價")}));
}

}  // namespace
