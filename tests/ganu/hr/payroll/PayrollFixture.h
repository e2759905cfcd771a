#pragma once
#include <QString>
#include <QStringList>

#include "ganu/core/Session.h"
#include "ganu/hr/payroll/PayrollRun.h"
#include "platform/db/Connection.h"
#include "tests/support/RecordFixture.h"

namespace ganu::payroll::test {

// The company's files open with 王小明 signed in (today 2024-01-15, ROC 113/01), and helpers for employees, their
// pay items, the bracket tables, attendance sheets and the stored payslips.
class PayrollTest : public ganu::test::DocumentTest {
 protected:
  db::Connection& master() const { return *session.gConnMaster; }
  db::Connection& other() const { return *session.gConnOther; }
  db::Connection& payroll() const { return *session.gConnPayroll; }

  // The first run of January (ROC 113/01): 22 working days, the period ending on the 30th; all employees or one.
  static RunRequest january(const QString& employee = {}) {
    RunRequest r;
    r.rocYear = 113;
    r.month = 1;
    r.run = 1;
    r.workDays = 22;
    r.endDay = 30;
    r.employee = employee;
    return r;
  }

  void setParameter(const QString& name, const QString& value) {
    other().execute(QStringLiteral("UPDATE Reg SET 數值 = ? WHERE 名稱 = ?"), {value, name});
  }
  struct Hire {
    QString code, name;
    qint32 hired = 20200301, left = 0;
    double base = 0, daily = 0, labour = 0, health = 0, dependants = 0;
    bool bonus = false;
  };
  void addEmployee(const Hire& h) {
    master().execute(QStringLiteral("INSERT INTO 員工 (編號, 姓名, 到職日, 離職日, 本薪, 日薪, 勞保金額, 健保金額, 眷口數, 全勤獎金, "
                                    "銀行帳號) VALUES (?,?,?,?,?,?,?,?,?,?,?)"),
                     {h.code, h.name, h.hired, h.left, h.base, h.daily, h.labour, h.health, h.dependants,
                      h.bonus ? -1 : 0, QString(QStringLiteral("帳") + h.code)});
  }
  void addPayItem(const QString& code, const QString& item, const QString& sign, double amount) {
    master().execute(QStringLiteral("INSERT INTO 員工薪資 (編號, 薪資科目, 類別, 計稅, 加扣, 金額) VALUES (?,?,'薪資',0,?,?)"),
                     {code, item, sign, amount});
  }
  void addBracket(const QString& table, double amount, double own) {
    other().execute(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (等級, 月投保金額, 本人負擔) VALUES ('1', ?, ?)"),
                    {amount, own});
  }
  // One day of the employee's sheet of ROC 113/01.
  void addDay(const QString& code, int day, const QString& overtime, const QString& leave = {},
              const QString& absence = {}, const QString& absenceTime = {}) {
    payroll().execute(QStringLiteral("INSERT INTO 出勤明細 (編號, 日, 加班, 請假別, 曠職別, 時數2) VALUES (?,?,?,?,?,?)"),
                      {QString(QStringLiteral("11301-") + code), day, overtime, leave, absence, absenceTime});
  }
  // "item amount" of each earning and of each deduction, and the totals, of a stored payslip.
  QString payslip(const QString& number) const {
    QStringList out;
    const db::Recordset h = payroll().query(
        QStringLiteral("SELECT 姓名, 類別, 年資, 上班天數, 應領合計, 應扣合計, 實領金額, 人工修改 FROM 薪資單 WHERE 編號 = ?"), {number});
    if (h.isEmpty()) return QStringLiteral("<none>");
    for (int c = 0; c < 8; ++c) out << h.value(0, c).toString();
    const db::Recordset l = payroll().query(
        QStringLiteral("SELECT 項次, 應領項目, 應領金額, 應扣項目, 應扣金額 FROM 薪資單明細 WHERE 編號 = ? ORDER BY 項次"), {number});
    for (int i = 0; i < l.rowCount(); ++i)
      out << QStringLiteral("%1:%2 %3/%4 %5")
                 .arg(l.value(i, 0).toString(), l.value(i, 1).toString(), l.value(i, 2).toString(),
                      l.value(i, 3).toString(), l.value(i, 4).toString());
    return out.join(u'|');
  }
  // Every row of the three payslip tables, for "nothing changed".
  std::string payrollState() const {
    return rows(&Session::gConnPayroll, "SELECT 編號, 本旬天數, 上班天數 FROM 薪資主檔 ORDER BY 編號") + "\n" +
           rows(&Session::gConnPayroll,
                "SELECT 編號, 姓名, 應領合計, 應扣合計, 實領金額, 備註, 人工修改 FROM 薪資單 ORDER BY 編號") + "\n" +
           rows(&Session::gConnPayroll, "SELECT 編號, 項次, 應領項目, 應領金額, 應扣項目, 應扣金額 FROM 薪資單明細 ORDER BY 編號, 項次");
  }
};

}  // namespace ganu::payroll::test
