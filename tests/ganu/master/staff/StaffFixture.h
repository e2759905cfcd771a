#pragma once
#include <QString>
#include <QStringList>
#include <functional>

#include "ganu/core/Session.h"
#include "platform/db/Connection.h"
#include "tests/support/PrintToPdf.h"
#include "tests/support/RecordFixture.h"

namespace ganu::staff::test {

// The company's files open with 王小明 signed in, a picture folder of its own, and helpers for the staff tables.
class StaffTest : public ganu::test::RecordTest {
 protected:
  StaffTest() { session.gPicDir = tempPath(QStringLiteral("Pic/")); }

  db::Connection& master() const { return *session.gConnMaster; }
  db::Connection& other() const { return *session.gConnOther; }

  void addPayType(const QString& code, const QString& name, const QString& category = QStringLiteral("薪資"),
                  bool taxable = false) {
    other().execute(QStringLiteral("INSERT INTO 薪資科目 (代碼, 薪資科目, 類別, 計稅) VALUES (?, ?, ?, ?)"),
                    {code, name, category, taxable ? -1 : 0});
  }
  void addEmployee(const QString& code, const QString& name, const QString& department = {}) {
    master().execute(QStringLiteral("INSERT INTO 員工 (編號, 姓名, 工作部門, 職稱) VALUES (?, ?, ?, '')"),
                     {code, name, department});
  }
  void addDepartment(const QString& code, const QString& name) {
    master().execute(QStringLiteral("INSERT INTO 部門 (編號, 名稱, 對應倉庫, 備註) VALUES (?, ?, '', '')"), {code, name});
  }
  int count(const QString& table, const QString& where = QStringLiteral("1"), const db::Params& params = {}) const {
    return master().scalar(QStringLiteral("SELECT count(*) FROM ") + table + QStringLiteral(" WHERE ") + where, params)
        .toInt();
  }
  // "name:category:taxable:sign:amount" of the employee's stored pay items, by name.
  QStringList storedPayItems(const QString& code) const {
    QStringList rows;
    const db::Recordset r = master().query(
        QStringLiteral("SELECT 薪資科目, 類別, 計稅, 加扣, 金額 FROM 員工薪資 WHERE 編號 = ? ORDER BY 薪資科目"), {code});
    for (int i = 0; i < r.rowCount(); ++i)
      rows << QStringLiteral("%1:%2:%3:%4:%5")
                  .arg(r.value(i, 0).toString(), r.value(i, 1).toString(), r.value(i, 2).toString(),
                       r.value(i, 3).toString(), r.value(i, 4).toString());
    return rows;
  }
  // A write to the table fails with a real SQLite error from then on.
  void failWritesTo(const QString& table, const QString& when = QStringLiteral("INSERT")) {
    master().execute(QStringLiteral("CREATE TRIGGER fail_%1 BEFORE %2 ON %1 BEGIN SELECT RAISE(ABORT, '注入的寫入失敗'); END")
                         .arg(table, when));
  }
  // Runs a print with the print options confirmed in `mode` and the PDF entry as the printer; the text of the
  // written PDF without blanks.
  QString printToPdf(int mode, const std::function<void()>& print) {
    return ganu::test::printToPdf(session, tempPath(QStringLiteral("out/print%1").arg(++prints_)), mode, print,
                                  [](const records::PrintRequest& r) { EXPECT_EQ(r.defaultPage, 2); });
  }
  void stopFailing(const QString& table) { master().execute(QStringLiteral("DROP TRIGGER fail_%1").arg(table)); }

 private:
  int prints_ = 0;
};

}  // namespace ganu::staff::test
