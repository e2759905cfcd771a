/*
 * Prepares a database, keeps one connection open on it, and lets tests write and read the remnant
 * tables with plain SQL, past the store's own checks. Text snapshots of the four tables show
 * whether a refused write left anything behind. Injected failures rest on the one-row table 注入,
 * which triggers count in, so installWriteCounters must run before failAt or failEachWriteInTurn.
 */
#include "tests/polt/remnants/RemnantFixture.h"

#include <QStringList>

namespace polt::remnants::test {

RemnantTest::RemnantTest() {
  prepareDatabase();
  connection = open();
}

void RemnantTest::addMaterialRow(const QString& code, const QString& name, const QVariant& factor) {
  connection->execute(QStringLiteral("INSERT INTO 材質 (編號, 名稱, 係數) VALUES (?, ?, ?)"), {code, name, factor});
}

void RemnantTest::addThicknessRow(const QString& code, const QString& name) {
  connection->execute(QStringLiteral("INSERT INTO 板厚 (編號, 名稱) VALUES (?, ?)"), {code, name});
}

// The fixed 建檔日期 1130101 differs from the tests' today, 1130115, so a rewritten date shows.
void RemnantTest::addRemnantRow(const QString& no, const QString& material, const QString& thickness, double width,
                                double length, double quantity, const QVariant& note) {
  connection->execute(QStringLiteral("INSERT INTO 餘料 VALUES (?, ?, ?, ?, ?, ?, 1130101, ?)"),
                      {no, material, thickness, width, length, quantity, note});
}

std::string RemnantTest::state() const {
  QStringList out;
  for (const char* table : {"材質", "板厚", "餘料", "進貨"}) {
    const db::Recordset rs = connection->query(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(QString::fromUtf8(table)));
    for (const auto& row : rs.rows()) {
      QStringList cells;
      // Null gets its own mark, or it would look like an empty text in comparisons.
      for (const QVariant& v : row) cells << (v.isNull() ? QStringLiteral("<null>") : v.toString());
      out << QString::fromUtf8(table) + QLatin1Char(':') + cells.join(QLatin1Char(' '));
    }
  }
  return out.join(QLatin1Char('|')).toStdString();
}

double RemnantTest::quantityOf(const QString& no) const {
  const QVariant v = connection->scalar(QStringLiteral("SELECT 數量 FROM 餘料 WHERE 編號 = ?"), {no});
  // -1 stands for a missing row, which keeps it apart from a stored 0.
  return v.isNull() ? -1 : v.toDouble();
}

void RemnantTest::installWriteCounters() {
  // With limit 0 nothing fails yet: n is already 1 at the first comparison.
  connection->executeScript(QStringLiteral("CREATE TABLE 注入 (n INTEGER, 上限 INTEGER); INSERT INTO 注入 VALUES (0, 0);"));
  for (const char* table : {"材質", "板厚", "餘料", "進貨"})
    for (const char* op : {"INSERT", "UPDATE", "DELETE"})
      connection->executeScript(QStringLiteral("CREATE TRIGGER \"注入_%1_%2\" BEFORE %2 ON \"%1\" BEGIN "
                                               "UPDATE 注入 SET n = n + 1; "
                                               "SELECT RAISE(ABORT, '注入的寫入失敗') WHERE (SELECT n = 上限 FROM 注入); "
                                               "END;")
                                    .arg(QString::fromUtf8(table), QString::fromUtf8(op)));
}

void RemnantTest::failAt(int n) { connection->execute(QStringLiteral("UPDATE 注入 SET n = 0, 上限 = ?"), {n}); }

// An attempt of two writes fails at n = 1 and n = 2 and passes at 3, so the result is the number
// of writes plus one.
int RemnantTest::failEachWriteInTurn(const std::function<bool()>& attempt) {
  const std::string before = state();
  constexpr int kMostWrites = 20;
  for (int n = 1; n <= kMostWrites; ++n) {
    failAt(n);
    if (attempt()) return n;
    EXPECT_EQ(state(), before) << "write " << n;
  }
  ADD_FAILURE() << "still refused after " << kMostWrites << " writes";
  return kMostWrites;
}

}  // namespace polt::remnants::test
